#include "platform/web_client.h"

#include <algorithm>
#include <cctype>

#include "platform/app.h"
#include "platform/curl_api.h"
#include "platform/curl_library.h"
#include "platform/settings.h"
#include "platform/web_address.h"
#include "shared/form_encoding.h"
#include "shared/loopback_host.h"

namespace {
CURL* Easy(void* p) { return static_cast<CURL*>(p); }
CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

// libcurl's functions, once a handle exists (so the library is open).
const CurlApi& Curl() { return *CurlLibrary::Get(); }

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool ValidUtf8(std::string_view s) {
  size_t i = 0, n = s.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t len;
    uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) len = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) len = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) len = 4, cp = c & 0x07;
    else return false;
    if (i + len > n) return false;
    for (size_t k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

}  // namespace

std::string_view WebResultName(WebResult result) {
  switch (result) {
    case WebResult::InProgress: return "in progress";
    case WebResult::Success: return "success";
    case WebResult::ConnectionError: return "connection error";
    case WebResult::ProtocolError: return "protocol error";
    case WebResult::DataProcessingError: return "data processing error";
  }
  return "?";
}

WebOptions WebOptions::FromSettings(const Settings& settings) {
  WebOptions o;
  auto read = [&](std::string_view key, int64_t& field) {
    int32_t v = settings.GetInt(key, 0);
    if (v > 0) field = v;
  };
  read(kConnectTimeoutKey, o.connectTimeoutMs);
  read(kTimeoutKey, o.timeoutMs);
  read(kMaxReplyKey, o.maxReplyBytes);
  return o;
}

// ---------------------------------------------------------------- WebRequest

WebRequest::WebRequest(Private, WebClient& client, std::string url) : client_(&client), url_(std::move(url)) {}

WebRequest::~WebRequest() {
  if (easy_) {
    if (client_) Curl().multi_remove_handle(Multi(client_->multi_), Easy(easy_));
    Curl().easy_cleanup(Easy(easy_));
  }
  if (headers_) Curl().slist_free_all(static_cast<curl_slist*>(headers_));
  if (client_) client_->Detach(*this);
}

const std::string& WebRequest::Empty() {
  static const std::string empty;
  return empty;
}

void WebRequest::Finish(WebResult result, long code, std::string error) {
  result_ = result;
  responseCode_ = code;
  error_ = std::move(error);
  finished_ = true;
  if (result != WebResult::Success && result != WebResult::DataProcessingError &&
      result != WebResult::ProtocolError)
    body_.clear();  // never hand on part of a body
}

void WebRequest::Abort() {
  if (delivered_) return;
  if (easy_) {
    if (client_) Curl().multi_remove_handle(Multi(client_->multi_), Easy(easy_));
    Curl().easy_cleanup(Easy(easy_));
    easy_ = nullptr;
  }
  if (headers_) Curl().slist_free_all(static_cast<curl_slist*>(headers_));
  headers_ = nullptr;
  Finish(WebResult::ConnectionError, 0, "Request aborted");
  delivered_ = true;
  if (client_) client_->Detach(*this);
}

int WebRequest::OnAboutToSend(void* self, char*, char*, int, int) {
  // libcurl sends a request again by itself when a reused connection closes
  // before any of the reply came, and it asks here before every send. By then
  // the server may have acted on the first one; every call here changes the
  // world, so the request goes out once, and a second send ends the transfer.
  auto* r = static_cast<WebRequest*>(self);
  if (r->sends_++ == 0) return CURL_PREREQFUNC_OK;
  r->resendRefused_ = true;
  return CURL_PREREQFUNC_ABORT;
}

size_t WebRequest::OnBody(char* data, size_t size, size_t count, void* self) {
  auto* r = static_cast<WebRequest*>(self);
  size_t bytes = size * count;
  if (static_cast<int64_t>(r->body_.size() + bytes) > r->maxReplyBytes_) {
    r->oversize_ = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  r->body_.append(data, bytes);
  return bytes;
}

// ----------------------------------------------------------------- WebClient

WebClient& WebClient::Instance() {
  static WebClient client;
  return client;
}

WebClient::WebClient() = default;

bool WebClient::OpenCurl(std::string& error) {
  if (multi_) return true;
  const CurlApi* curl = CurlLibrary::Get(&error);
  if (!curl) return false;
  multi_ = curl->multi_init();
  if (!share_) {
    share_ = curl->share_init();
    // Single-threaded use: the share needs no lock functions.
    if (share_) curl->share_setopt(static_cast<CURLSH*>(share_), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  }
  if (multi_ && share_) return true;
  error = "the web library could not start";
  return false;
}

WebClient::~WebClient() {
  if (hookedApp_ && App::Current() == hookedApp_) hookedApp_->RemoveHook(hookId_);
  for (WebRequest* r : active_) {
    if (r->easy_) {
      Curl().multi_remove_handle(Multi(multi_), Easy(r->easy_));
      Curl().easy_cleanup(Easy(r->easy_));
      r->easy_ = nullptr;
    }
    r->client_ = nullptr;
  }
  active_.clear();
  if (multi_) Curl().multi_cleanup(Multi(multi_));
  if (share_) Curl().share_cleanup(static_cast<CURLSH*>(share_));
}

bool WebClient::UrlAllowed(std::string_view url, std::string* reason) {
  auto fail = [&](const char* why) {
    if (reason) *reason = why;
    return false;
  };
  std::string s, h;
  if (!ParseWebAddress(url, s, h)) return fail("The address is not a valid URL");
  if (s == "https") return true;
  if (s != "http") return fail("Only http and https addresses are supported");
  if (!IsLoopbackHost(h)) return fail("Plain http is allowed only to loopback addresses; use https");
  return true;
}

bool WebClient::MayUseProxy(std::string_view url) {
  std::string s, h;
  return ParseWebAddress(url, s, h) && s == "https" && !IsLoopbackHost(h);
}

std::shared_ptr<WebRequest> WebClient::PostForm(std::string url, const WebForm& form) {
  std::string body;
  for (const auto& [name, value] : form.fields) {
    if (!body.empty()) body += '&';
    body += FormEscape(name);
    body += '=';
    body += FormEscape(value);
  }
  return Start(std::move(url), "POST", std::move(body), "application/x-www-form-urlencoded");
}

std::shared_ptr<WebRequest> WebClient::PostJson(std::string url, std::string json) {
  return Start(std::move(url), "POST", std::move(json), "application/json");
}

std::shared_ptr<WebRequest> WebClient::Get(std::string url) {
  return Start(std::move(url), "GET", {}, "application/json");
}

std::shared_ptr<WebRequest> WebClient::Start(std::string url, std::string method, std::string body,
                                             const char* contentType) {
  HookIntoApp();
  auto request = std::make_shared<WebRequest>(WebRequest::Private{}, *this, std::move(url));
  WebRequest& r = *request;
  r.startFrame_ = CurrentFrame();
  r.startEpoch_ = epoch_;
  r.maxReplyBytes_ = options_.maxReplyBytes;
  r.method_ = std::move(method);
  r.payload_ = std::move(body);
  r.contentType_ = contentType;
  active_.push_back(&r);
  switch (LibraryStatus()) {
    case CurlLibrary::Status::NotLoaded:
    case CurlLibrary::Status::Loading:
      // The next poll has the library opened once its frame is drawn: a
      // scene's first requests come before its window is made, and opening it
      // beside the window's making or the frame's drawing would slow them.
      r.waiting_ = true;
      break;
    case CurlLibrary::Status::Ready:
    case CurlLibrary::Status::Failed:
      Send(r);
      break;
  }
  return request;
}

CurlLibrary::Status WebClient::LibraryStatus() const {
  return libraryStatus_ ? libraryStatus_() : CurlLibrary::Check();
}

void WebClient::SendWaiting() {
  std::vector<WebRequest*> waiting;
  for (WebRequest* r : active_)
    if (r->waiting_) waiting.push_back(r);
  if (waiting.empty()) return;
  CurlLibrary::Status status = LibraryStatus();
  if (status == CurlLibrary::Status::NotLoaded) OpenLibraryAfterThisFrame();
  if (status != CurlLibrary::Status::Ready && status != CurlLibrary::Status::Failed) return;
  for (WebRequest* r : waiting) {
    r->waiting_ = false;
    Send(*r);
  }
}

void WebClient::OpenLibraryAfterThisFrame() {
  std::function<void()> open = libraryOpen_ ? libraryOpen_ : [] { CurlLibrary::LoadInBackground(); };
  App* app = App::Current();
  if (!app || !app->InFrame()) {
    open();
    return;
  }
  // Once this frame is on the screen: the window's drawing hook was added before
  // this one, and opening the library beside the frame's drawing would slow it.
  // (By the next poll the opening has begun, so this is asked once.)
  auto id = std::make_shared<int>(0);
  *id = app->AddHook(FramePhase::Draw, [app, id, open] {
    open();
    app->RemoveHook(*id);
  });
}

void WebClient::Send(WebRequest& r) {
  const std::string& method = r.method_;
  const std::string& body = r.payload_;
  const char* contentType = r.contentType_;
  std::string reason;
  if (!OpenCurl(reason)) {
    r.Finish(WebResult::ConnectionError, 0, "Could not make a web request: " + reason);
    return;
  }
  if (!UrlAllowed(r.url_, &reason)) {
    r.Finish(WebResult::ConnectionError, 0, reason);  // refused before any connection
    return;
  }
  const CurlApi& curl = Curl();
  CURL* easy = curl.easy_init();
  if (!easy) {
    r.Finish(WebResult::ConnectionError, 0, "Could not create a web request");
    return;
  }
  r.easy_ = easy;
  curl.easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
  curl.easy_setopt(easy, CURLOPT_PRIVATE, &r);
  curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, r.errorBuffer_);
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, &r);
  curl.easy_setopt(easy, CURLOPT_PREREQFUNCTION, &WebRequest::OnAboutToSend);
  curl.easy_setopt(easy, CURLOPT_PREREQDATA, &r);
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);  // a redirect could leave loopback over http
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // The environment's proxy is for https to other machines only; "" turns it off.
  if (!WebClient::MayUseProxy(r.url_)) curl.easy_setopt(easy, CURLOPT_PROXY, "");
  curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeoutMs));
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeoutMs));
  curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxReplyBytes));
  // The shared cookie store; "" turns the cookie engine on without a file.
  curl.easy_setopt(easy, CURLOPT_SHARE, share_);
  curl.easy_setopt(easy, CURLOPT_COOKIEFILE, "");

  curl_slist* headers = nullptr;
  headers = curl.slist_append(headers, (std::string("Content-Type: ") + contentType).c_str());
  if (method == "POST") {
    // No "Expect: 100-continue" round trip before large bodies.
    headers = curl.slist_append(headers, "Expect:");
    curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl.easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
  } else {
    curl.easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  r.headers_ = headers;
  curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

  if (curl.multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
    curl.easy_cleanup(easy);
    r.easy_ = nullptr;
    r.Finish(WebResult::ConnectionError, 0, "Could not start the web request");
  }
  r.payload_.clear();  // libcurl keeps its own copy
  r.payload_.shrink_to_fit();
}

void WebClient::Detach(WebRequest& request) { std::erase(active_, &request); }

namespace {
// Held by the poll hook we install in an App: when the App drops the hook
// (it is removed, or the App is destroyed) the lease tells the client.
struct HookLease {
  std::function<void()> onGone;
  ~HookLease() { onGone(); }
};
}  // namespace

void WebClient::HookIntoApp() {
  App* app = App::Current();
  if (!app || app == hookedApp_) return;
  if (hookedApp_) hookedApp_->RemoveHook(hookId_);
  auto lease = std::make_shared<HookLease>();
  lease->onGone = [this, app] {
    if (hookedApp_ == app) {
      hookedApp_ = nullptr;
      ++epoch_;  // frame numbers of the next App are not comparable
    }
  };
  hookedApp_ = app;
  hookId_ = app->AddHook(FramePhase::Poll, [this, lease] { Poll(); });
}

uint64_t WebClient::CurrentFrame() const {
  if (frameSource_) return frameSource_();
  if (App* app = App::Current()) return app->Frame();
  // Without an App each Poll is a frame; between polls we are in the frame
  // that the next poll ends.
  return inPoll_ ? pollCount_ : pollCount_ + 1;
}

void WebClient::Poll() {
  if (!frameSource_ && !App::Current()) ++pollCount_;
  inPoll_ = true;
  uint64_t frame = CurrentFrame();
  SendWaiting();
  if (!active_.empty() && multi_) {
    const CurlApi& curl = Curl();
    int running = 0;
    curl.multi_perform(Multi(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl.multi_info_read(Multi(multi_), &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      CURLcode code = msg->data.result;
      WebRequest* r = nullptr;
      curl.easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&r));
      long status = 0;
      curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      curl.multi_remove_handle(Multi(multi_), easy);
      curl.easy_cleanup(easy);
      if (!r) continue;
      r->easy_ = nullptr;
      if (r->oversize_ || code == CURLE_FILESIZE_EXCEEDED) {
        r->Finish(WebResult::ConnectionError, status,
                  "The reply is larger than " + std::to_string(r->maxReplyBytes_) + " bytes");
      } else if (r->resendRefused_) {
        r->Finish(WebResult::ConnectionError, 0,
                  "The connection closed after the request was sent and before the reply came; "
                  "it is not sent again");
      } else if (code != CURLE_OK) {
        std::string error = r->errorBuffer_[0] ? r->errorBuffer_ : curl.easy_strerror(code);
        r->Finish(WebResult::ConnectionError, status, std::move(error));
      } else if (status >= 400) {
        r->Finish(WebResult::ProtocolError, status, "HTTP status " + std::to_string(status));
      } else if (!ValidUtf8(r->body_)) {
        r->Finish(WebResult::DataProcessingError, status, "The reply is not valid UTF-8 text");
      } else {
        r->Finish(WebResult::Success, status, {});
      }
    }
  }
  if (!active_.empty()) Deliver(frame);
  inPoll_ = false;
}

void WebClient::Deliver(uint64_t frame) {
  // Snapshot: handing out never changes the list, but stay safe.
  std::vector<WebRequest*> ready;
  for (WebRequest* r : active_)
    if (r->finished_ && (r->startEpoch_ != epoch_ || frame > r->startFrame_)) ready.push_back(r);
  for (WebRequest* r : ready) {
    r->delivered_ = true;
    std::erase(active_, r);
  }
}

void WebClient::ClearCookies() {
  if (!share_) return;  // no request has been made, so no cookie is kept
  const CurlApi& curl = Curl();
  CURL* easy = curl.easy_init();
  if (!easy) return;
  curl.easy_setopt(easy, CURLOPT_SHARE, share_);
  curl.easy_setopt(easy, CURLOPT_COOKIEFILE, "");
  curl.easy_setopt(easy, CURLOPT_COOKIELIST, "ALL");
  curl.easy_cleanup(easy);
}

bool WebClient::CloseIdleConnections() {
  if (!active_.empty()) return false;
  // The connection cache belongs to the multi handle: a new handle starts
  // with none, and cleaning up the old one closes every connection it kept.
  if (!multi_) return true;
  Curl().multi_cleanup(Multi(multi_));
  multi_ = Curl().multi_init();
  return true;
}
