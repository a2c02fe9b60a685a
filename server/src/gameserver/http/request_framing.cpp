/*
 * Decides from the bytes buffered so far whether one whole HTTP request has come, without
 * consuming any of them. FrameRequest finds the end of the headers, picks out the fields that
 * affect framing, then measures the body by its declared length or its chunked ending. Nothing is
 * kept between calls: each starts again from the front of the buffer, so it can be repeated as
 * more bytes arrive.
 */
#include "gameserver/http/request_framing.h"

#include <cctype>
#include <charconv>

namespace GameServer {

namespace {

constexpr size_t kMaxHeaderBytes = 16 * 1024;

// Only the text is folded, so the prefix must already be lower case. The cast matters because
// tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
  if (text.size() < lowerPrefix.size()) return false;
  for (size_t i = 0; i < lowerPrefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != lowerPrefix[i]) return false;
  return true;
}

bool ContainsNoCase(std::string_view text, std::string_view lowerNeedle) {
  for (size_t i = 0; i + lowerNeedle.size() <= text.size(); ++i)
    if (StartsWithNoCase(text.substr(i), lowerNeedle)) return true;
  return false;
}

std::string_view Trim(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  return v;
}

}  // namespace

Frame FrameRequest(std::string_view buffered, size_t maxBody) {
  Frame frame;
  // Blank lines before the request line are allowed and skipped.
  size_t start = 0;
  while (start + 1 < buffered.size() && buffered[start] == '\r' && buffered[start + 1] == '\n') start += 2;
  size_t headerEnd = buffered.find("\r\n\r\n", start);
  // Without a blank line yet the answer is to wait, unless more than 16 KB has already come.
  if (headerEnd == std::string_view::npos || headerEnd - start > kMaxHeaderBytes) {
    if (buffered.size() - start > kMaxHeaderBytes) frame.kind = Framing::Malformed;
    return frame;
  }
  const size_t bodyStart = headerEnd + 4;

  size_t contentLength = 0;
  bool chunked = false, expectContinue = false;
  size_t lineStart = buffered.find("\r\n", start);
  // lineStart rests on the line end before the next header; the last header's own line end is
  // headerEnd, which stops the loop.
  while (lineStart < headerEnd) {
    lineStart += 2;
    size_t lineEnd = buffered.find("\r\n", lineStart);
    std::string_view line = buffered.substr(lineStart, lineEnd - lineStart);
    if (StartsWithNoCase(line, "content-length:")) {
      std::string_view value = Trim(line.substr(15));
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), contentLength);
      // The whole value must be a number that fits: "12x" stops early and "-1" does not parse.
      if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
        frame.kind = Framing::Malformed;
        return frame;
      }
    } else if (StartsWithNoCase(line, "transfer-encoding:")) {
      chunked = ContainsNoCase(line.substr(18), "chunked");
    } else if (StartsWithNoCase(line, "expect:") && ContainsNoCase(line.substr(7), "100-continue")) {
      expectContinue = true;
      frame.expectAt = lineStart;
      frame.expectLength = lineEnd + 2 - lineStart;
    }
    lineStart = lineEnd;
  }

  std::string_view body = buffered.substr(bodyStart);
  if (!chunked && contentLength > maxBody) {
    frame.kind = Framing::TooLarge;
    return frame;
  }
  size_t bodyLength = std::string_view::npos;
  if (chunked) {
    // Whole once its last, empty chunk has come (trailers are not used by our clients).
    if (body.substr(0, 5) == "0\r\n\r\n") bodyLength = 5;
    else if (size_t end = body.find("\r\n0\r\n\r\n"); end != std::string_view::npos) bodyLength = end + 7;
    else if (body.size() > maxBody + 64 * 1024) frame.kind = Framing::TooLarge;
  } else if (body.size() >= contentLength) {
    bodyLength = contentLength;
  }
  if (bodyLength != std::string_view::npos) {
    frame.kind = Framing::Whole;
    // Counted from the buffer's start, so skipped blank lines are included and bytes after the
    // body are not.
    frame.length = bodyStart + bodyLength;
  } else if (frame.kind == Framing::Incomplete && expectContinue && body.empty()) {
    frame.kind = Framing::ExpectsContinue;
  }
  return frame;
}

}  // namespace GameServer
