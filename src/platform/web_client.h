#pragma once
// WebClient: HTTP requests run by libcurl's multi interface on the main
// thread. Nothing blocks: Poll() moves every transfer along once per frame
// (the App's poll phase calls it) and hands out the ones that have finished.
//
// libcurl itself is opened on a thread of its own once the first frame with
// a request to send has been drawn (curl_library.h); requests made before it
// is open wait for it and go out at the first poll after.
//
// A finished request is handed out (Done() turns true) only in a poll of a
// later frame than the one that started it, so whoever starts a request in
// a frame always gets to run the rest of that frame first.
//
// Every request shares one cookie store for the whole run, so a cookie that
// one reply sets goes back with later requests to the same server. TLS
// certificates are verified; plain http is allowed only to loopback hosts
// (127.0.0.0/8, localhost, [::1]) and refused for anything else; neither
// those nor plain http ever go through a proxy.
//
// A request is sent at most once. When the connection it went out on closes
// before the reply, it ends as a connection error; it is never sent again on
// a fresh connection, since the server may already have acted on it.
//
// Request and reply bodies and cookies are never logged: they carry the
// player's token.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/curl_library.h"

class App;
class Settings;

enum class WebResult {
  InProgress,
  Success,
  ConnectionError,      // no reply: refused, unreachable, timed out, too large, aborted
  ProtocolError,        // the server answered with an HTTP status of 400 or above
  DataProcessingError,  // a reply arrived but its body is not valid UTF-8 text
};
std::string_view WebResultName(WebResult result);

// Text fields of a form post, in order.
struct WebForm {
  std::vector<std::pair<std::string, std::string>> fields;
  WebForm& Add(std::string name, std::string value) {
    fields.emplace_back(std::move(name), std::move(value));
    return *this;
  }
};

struct WebOptions {
  int64_t connectTimeoutMs = 10'000;
  int64_t timeoutMs = 30'000;                  // the whole exchange
  int64_t maxReplyBytes = 16 * 1024 * 1024;  // larger replies are abandoned
  // Reads the values stored under the keys below, keeping these defaults for
  // keys that are absent or not positive.
  static WebOptions FromSettings(const Settings& settings);
  static constexpr std::string_view kConnectTimeoutKey = "webConnectTimeoutMs";
  static constexpr std::string_view kTimeoutKey = "webTimeoutMs";
  static constexpr std::string_view kMaxReplyKey = "webMaxReplyBytes";
};

class WebClient;

// One request. The caller holds it by shared_ptr; letting go of it while it
// is in flight aborts it.
class WebRequest {
 public:
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // True once the request has been handed out (see WebClient) or aborted.
  bool Done() const { return delivered_; }
  WebResult Result() const { return delivered_ ? result_ : WebResult::InProgress; }
  // The HTTP status of the reply, 0 when no reply came.
  long ResponseCode() const { return delivered_ ? responseCode_ : 0; }
  // The reply body, whole; empty until Done().
  const std::string& Body() const { return delivered_ ? body_ : Empty(); }
  // A description of what went wrong, for the log; empty on success.
  const std::string& Error() const { return delivered_ ? error_ : Empty(); }
  const std::string& Url() const { return url_; }

  // Stops the transfer and frees its connection. Done() turns true with a
  // connection error at once; no later poll changes it.
  void Abort();

 private:
  friend class WebClient;
  struct Private {};

 public:
  WebRequest(Private, WebClient& client, std::string url);

 private:
  static const std::string& Empty();
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static int OnAboutToSend(void* self, char* peerIp, char* localIp, int peerPort, int localPort);
  void Finish(WebResult result, long code, std::string error);

  WebClient* client_;
  std::string url_;
  void* easy_ = nullptr;       // the CURL easy handle while in flight
  void* headers_ = nullptr;    // its curl_slist of extra headers
  std::string body_;
  std::string error_;
  char errorBuffer_[256] = {};
  WebResult result_ = WebResult::InProgress;
  long responseCode_ = 0;
  int64_t maxReplyBytes_ = 0;
  uint64_t startFrame_ = 0;
  uint64_t startEpoch_ = 0;
  bool finished_ = false;   // the transfer is over, maybe not yet handed out
  bool delivered_ = false;  // handed out to the caller
  bool oversize_ = false;
  // Made before libcurl was open: what to send once it is.
  bool waiting_ = false;
  std::string method_, payload_;
  const char* contentType_ = nullptr;
  int sends_ = 0;               // times libcurl was about to send the request
  bool resendRefused_ = false;  // it tried to send it a second time
};

class WebClient {
 public:
  // The client of the whole run: one cookie store, one connection cache.
  static WebClient& Instance();

  WebClient();
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // POST of a form, application/x-www-form-urlencoded; every name and value
  // is percent-escaped as UTF-8 bytes.
  std::shared_ptr<WebRequest> PostForm(std::string url, const WebForm& form);
  // POST of `json` as is, Content-Type: application/json.
  std::shared_ptr<WebRequest> PostJson(std::string url, std::string json);
  // GET, with Content-Type: application/json as the request runner sends it.
  std::shared_ptr<WebRequest> Get(std::string url);

  // Moves every transfer along and hands out finished ones. Called once per
  // frame from the App's poll phase (the client hooks itself into the
  // current App when a request starts); tests without an App call it
  // themselves, and each call then counts as a frame of its own.
  void Poll();
  size_t InFlight() const { return active_.size(); }

  // Options apply to requests started afterwards.
  void SetOptions(const WebOptions& options) { options_ = options; }
  const WebOptions& Options() const { return options_; }

  // Replaces where the frame number comes from (by default the current
  // App's frame, or a count of polls when there is no App).
  void SetFrameSource(std::function<uint64_t()> source) { frameSource_ = std::move(source); }

  // Replaces where the client learns whether libcurl is open and how it has it
  // opened (by default CurlLibrary::Check and CurlLibrary::LoadInBackground), so
  // a test can hold requests back as a slow load would; null puts them back.
  void SetLibrarySource(std::function<CurlLibrary::Status()> status, std::function<void()> open = nullptr) {
    libraryStatus_ = std::move(status);
    libraryOpen_ = std::move(open);
  }

  // Forgets every cookie (a new session against the same server).
  void ClearCookies();
  // Closes the connections kept open for reuse, so a server that is stopping
  // need not wait for them to time out. Only while nothing is in flight (a
  // transfer is never moved to another connection); false otherwise.
  bool CloseIdleConnections();

  // Whether plain http to `url` is allowed and the scheme is one we speak;
  // false with a reason for anything else.
  static bool UrlAllowed(std::string_view url, std::string* reason);
  // Whether a request to `url` may go through the proxy the environment
  // names (https_proxy and the like): only https to a host that is not
  // loopback. A loopback server and plain http are always reached directly,
  // so a proxy never sees the session cookie or a token in the clear.
  static bool MayUseProxy(std::string_view url);

 private:
  friend class WebRequest;
  std::shared_ptr<WebRequest> Start(std::string url, std::string method, std::string body,
                                    const char* contentType);
  // Hands a request to libcurl; refused or failed ones finish at once.
  void Send(WebRequest& r);
  // Sends the requests that waited for libcurl, once it is open (or fails).
  void SendWaiting();
  // Starts opening libcurl at the end of the frame being run (at once outside one).
  void OpenLibraryAfterThisFrame();
  CurlLibrary::Status LibraryStatus() const;
  void Detach(WebRequest& request);
  void HookIntoApp();
  uint64_t CurrentFrame() const;
  void Deliver(uint64_t frame);
  // Makes the multi and share handles at the first request sent; false
  // with the reason when libcurl cannot be opened.
  bool OpenCurl(std::string& error);

  void* multi_ = nullptr;  // CURLM, from the first request on
  void* share_ = nullptr;  // CURLSH, the cookie store
  WebOptions options_;
  std::function<uint64_t()> frameSource_;
  std::function<CurlLibrary::Status()> libraryStatus_;
  std::function<void()> libraryOpen_;
  uint64_t pollCount_ = 0;
  // The App whose poll phase drives us: set while our hook is installed
  // there. The hook's lease clears it when the App drops the hook.
  App* hookedApp_ = nullptr;
  int hookId_ = 0;
  bool inPoll_ = false;
  uint64_t epoch_ = 1;  // bumped whenever the driving App goes away
  std::vector<WebRequest*> active_;   // in flight or finished, not handed out
};
