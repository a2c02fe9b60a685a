#pragma once
// A scripted game server on 127.0.0.1 for the shell's tests: each path
// answers with the body (and HTTP status) set for it, and counts what it got.
// Also the helpers that run the manual clock while a reply is on its way.
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/app.h"
#include "platform/loopback_server.h"
#include "platform/web_client.h"

class ScriptedPeer {
 public:
  ScriptedPeer() {
    server_.server().Post(R"(/api/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      ++hits_[req.path];
      forms_[req.path] = req.body;
      params_[req.path] = req.params;
      auto it = replies_.find(req.path);
      if (it == replies_.end()) {
        res.status = 404;
        return;
      }
      res.status = it->second.status;
      res.set_content(it->second.body, "application/json");
    });
    server_.Start();
  }

  void Reply(const std::string& path, std::string body, int status = 200) {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[path] = {status, std::move(body)};
  }
  int Hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
  }
  std::string LastForm(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = forms_.find(path);
    return it == forms_.end() ? std::string() : it->second;
  }
  // A form field of the last request to `path`, decoded.
  std::string Field(const std::string& path, const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = params_.find(path);
    if (it == params_.end()) return "<no request>";
    auto f = it->second.find(name);
    return f == it->second.end() ? "<no field>" : f->second;
  }
  std::string BaseUrl() const { return server_.Url(""); }

 private:
  struct Canned {
    int status;
    std::string body;
  };
  LoopbackServer server_;
  mutable std::mutex mutex_;
  std::map<std::string, Canned> replies_;
  std::map<std::string, int> hits_;
  std::map<std::string, std::string> forms_;
  std::map<std::string, httplib::Params> params_;
};

// Runs frames without moving the manual clock until no web request is in
// flight, so a reply arrives "at once" in game time. The wall-clock bound
// only keeps a broken test from hanging.
inline bool SettleReplies(App& app, std::chrono::seconds bound = std::chrono::seconds(10)) {
  auto end = std::chrono::steady_clock::now() + bound;
  // One frame first: a reply is never handed out in the frame that started it.
  app.RunFrame(app.Now());
  while (WebClient::Instance().InFlight() > 0) {
    if (std::chrono::steady_clock::now() > end) return false;
    app.RunFrame(app.Now());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  app.RunFrame(app.Now());
  return true;
}
