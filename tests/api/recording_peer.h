#pragma once
// A game-server stand-in on 127.0.0.1 for the call tests: it records every
// POST it receives (path, form fields in the order they were sent, cookies)
// and answers each path with a canned reply, {"status":0} unless told
// otherwise. Handlers run on the server's threads; everything shared is
// guarded.
#include <httplib.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/loopback_server.h"

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct RecordedCall {
  std::string path;
  std::string contentType;
  std::string cookie;
  FormFields fields;
};

struct CannedReply {
  int httpStatus = 200;
  std::string body = R"({"status":0})";
  std::string setCookie;  // sent as Set-Cookie when not empty
};

class RecordingPeer {
 public:
  RecordingPeer() {
    peer_.server().Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
      CannedReply reply;
      {
        std::lock_guard lock(mutex_);
        calls_.push_back({req.path, req.get_header_value("Content-Type"), req.get_header_value("Cookie"),
                          DecodeForm(req.body)});
        if (auto it = replies_.find(req.path); it != replies_.end()) reply = it->second;
      }
      res.status = reply.httpStatus;
      if (!reply.setCookie.empty()) res.set_header("Set-Cookie", reply.setCookie);
      res.set_content(reply.body, "application/json");
    });
    peer_.Start();
  }

  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(peer_.Port()); }

  void Answer(const std::string& path, CannedReply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
  }
  void Answer(const std::string& path, std::string body) { Answer(path, CannedReply{200, std::move(body), {}}); }

  std::vector<RecordedCall> Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  std::optional<RecordedCall> Last() const {
    std::lock_guard lock(mutex_);
    if (calls_.empty()) return std::nullopt;
    return calls_.back();
  }

  // application/x-www-form-urlencoded, decoded in order ("+" is a space).
  static FormFields DecodeForm(const std::string& body) {
    FormFields fields;
    if (body.empty()) return fields;
    size_t start = 0;
    while (start <= body.size()) {
      size_t end = body.find('&', start);
      if (end == std::string::npos) end = body.size();
      std::string pair = body.substr(start, end - start);
      size_t eq = pair.find('=');
      fields.emplace_back(Decode(pair.substr(0, eq)), eq == std::string::npos ? "" : Decode(pair.substr(eq + 1)));
      start = end + 1;
    }
    return fields;
  }

 private:
  static std::string Decode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '+') {
        out += ' ';
      } else if (text[i] == '%' && i + 2 < text.size()) {
        out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        out += text[i];
      }
    }
    return out;
  }

  LoopbackServer peer_;
  mutable std::mutex mutex_;
  std::vector<RecordedCall> calls_;
  std::map<std::string, CannedReply> replies_;
};
