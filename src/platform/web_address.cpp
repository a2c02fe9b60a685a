/*
 * Splits addresses with libcurl's URL functions, using a handle that lives for one call, to report
 * scheme and host or rebuild the address without its user-info.
 */
#include "platform/web_address.h"

#include <algorithm>
#include <cctype>

#include "platform/curl_api.h"
#include "platform/curl_library.h"

namespace {
// One parsed URL, freed when it goes.
class ParsedUrl {
 public:
  // Without libcurl no address can be read.
  explicit ParsedUrl(std::string_view url) : curl_(CurlLibrary::Get()) {
    if (!curl_) return;
    handle_ = curl_->url();
    // The copy adds the terminating NUL a string_view may lack; with flags 0, an address without a
    // scheme, such as "example.com/a", is rejected.
    std::string text(url);
    ok_ = handle_ && curl_->url_set(handle_, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
  }
  ~ParsedUrl() {
    if (handle_) curl_->url_cleanup(handle_);
  }
  ParsedUrl(const ParsedUrl&) = delete;
  ParsedUrl& operator=(const ParsedUrl&) = delete;

  bool Ok() const { return ok_; }
  // Call only when Ok(), since curl_ may be null; a part the URL lacks comes back empty.
  std::string Get(CURLUPart part) const {
    char* value = nullptr;
    if (curl_->url_get(handle_, part, &value, 0) != CURLUE_OK) return {};
    std::string text = value ? value : "";
    // libcurl allocated the string, so its own free must release it.
    curl_->free(value);
    return text;
  }
  void Clear(CURLUPart part) { curl_->url_set(handle_, part, nullptr, 0); }

 private:
  const CurlApi* curl_;
  CURLU* handle_ = nullptr;
  bool ok_ = false;
};
}  // namespace

bool ParseWebAddress(std::string_view url, std::string& scheme, std::string& host) {
  ParsedUrl parsed(url);
  if (!parsed.Ok()) return false;
  scheme = parsed.Get(CURLUPART_SCHEME);
  host = parsed.Get(CURLUPART_HOST);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return true;
}

std::string WebAddressForLog(std::string_view url) {
  ParsedUrl parsed(url);
  if (!parsed.Ok()) return "(an address that is not a valid URL)";
  parsed.Clear(CURLUPART_USER);
  parsed.Clear(CURLUPART_PASSWORD);
  parsed.Clear(CURLUPART_OPTIONS);
  return parsed.Get(CURLUPART_URL);
}
