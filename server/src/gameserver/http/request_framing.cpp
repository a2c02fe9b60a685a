#include "gameserver/http/request_framing.h"

#include <cctype>
#include <charconv>
#include <string>

namespace GameServer {

namespace {

constexpr size_t kMaxHeaderBytes = 16 * 1024;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

std::string_view Trim(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r')) v.remove_suffix(1);
  return v;
}

bool ContainsNoCase(std::string_view text, std::string_view lowerNeedle) {
  for (size_t i = 0; i + lowerNeedle.size() <= text.size(); ++i)
    if (StartsWithNoCase(text.substr(i), lowerNeedle)) return true;
  return false;
}

}  // namespace

Framing FrameRequest(std::string_view buffered, size_t maxBody) {
  // Blank lines before the request line are allowed and skipped.
  size_t start = 0;
  while (start + 1 < buffered.size() && buffered[start] == '\r' && buffered[start + 1] == '\n') start += 2;
  size_t headerEnd = buffered.find("\r\n\r\n", start);
  if (headerEnd == std::string_view::npos)
    return buffered.size() - start > kMaxHeaderBytes ? Framing::HandOver : Framing::Incomplete;
  const size_t bodyStart = headerEnd + 4;
  std::string_view head = buffered.substr(start, headerEnd - start);

  size_t contentLength = 0;
  bool chunked = false, expectContinue = false;
  size_t lineStart = head.find("\r\n");
  while (lineStart != std::string_view::npos) {
    lineStart += 2;
    size_t lineEnd = head.find("\r\n", lineStart);
    std::string_view line = head.substr(lineStart, lineEnd == std::string_view::npos ? head.npos : lineEnd - lineStart);
    if (StartsWithNoCase(line, "content-length:")) {
      std::string_view value = Trim(line.substr(15));
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), contentLength);
      // A length that cannot be read is the worker's to refuse.
      if (ec != std::errc() || end != value.data() + value.size()) return Framing::HandOver;
    } else if (StartsWithNoCase(line, "transfer-encoding:")) {
      chunked = ContainsNoCase(line.substr(18), "chunked");
    } else if (StartsWithNoCase(line, "expect:")) {
      expectContinue = ContainsNoCase(line.substr(7), "100-continue");
    }
    lineStart = lineEnd;
  }

  std::string_view body = buffered.substr(bodyStart);
  if (chunked) {
    // Whole once the last, empty chunk has come. A body that only looks like it ends
    // there is read on by the worker within the same deadline.
    if (body.substr(0, 5) == "0\r\n\r\n" || body.find("\r\n0\r\n\r\n") != std::string_view::npos) return Framing::Whole;
    if (body.size() > maxBody) return Framing::HandOver;
    return expectContinue && body.empty() ? Framing::HandOver : Framing::Incomplete;
  }
  if (contentLength > maxBody) return Framing::HandOver;
  if (body.size() >= contentLength) return Framing::Whole;
  return expectContinue && body.empty() ? Framing::HandOver : Framing::Incomplete;
}

}  // namespace GameServer
