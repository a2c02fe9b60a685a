#include "platform/web_address.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace {
// One parsed URL, freed when it goes.
class ParsedUrl {
 public:
  explicit ParsedUrl(std::string_view url) : handle_(curl_url()) {
    std::string text(url);
    ok_ = handle_ && curl_url_set(handle_, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
  }
  ~ParsedUrl() { curl_url_cleanup(handle_); }
  ParsedUrl(const ParsedUrl&) = delete;
  ParsedUrl& operator=(const ParsedUrl&) = delete;

  bool Ok() const { return ok_; }
  std::string Get(CURLUPart part) const {
    char* value = nullptr;
    if (curl_url_get(handle_, part, &value, 0) != CURLUE_OK) return {};
    std::string text = value ? value : "";
    curl_free(value);
    return text;
  }
  void Clear(CURLUPart part) { curl_url_set(handle_, part, nullptr, 0); }

 private:
  CURLU* handle_;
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
