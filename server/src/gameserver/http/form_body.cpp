/*
 * Splits a form body into pairs and decodes each name and value into a multimap. Splitting comes
 * before decoding, so an encoded "%26" or "%3D" stays part of the text instead of acting as a
 * separator.
 */
#include "gameserver/http/form_body.h"

namespace GameServer {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Decode(std::string_view in, std::string& out) {
  out.clear();
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // Both digits must lie inside the input: "%4" has size 2 and fails at i = 0, while "%41"
      // passes and gives 4 * 16 + 1 = 65, 'A'.
      if (i + 2 >= in.size()) return false;
      int hi = HexValue(in[i + 1]), lo = HexValue(in[i + 2]);
      if (hi < 0 || lo < 0) return false;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += c;
    }
  }
  return true;
}

}  // namespace

bool ParseFormBody(std::string_view body, std::multimap<std::string, std::string>& fields) {
  std::multimap<std::string, std::string> read;
  while (!body.empty()) {
    size_t end = body.find('&');
    std::string_view pair = body.substr(0, end);
    body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
    if (pair.empty()) continue;
    // Only the first '=' separates, so "a=b=c" gives "a" the value "b=c".
    size_t eq = pair.find('=');
    std::string name, value;
    if (!Decode(pair.substr(0, eq), name)) return false;
    if (eq != std::string_view::npos && !Decode(pair.substr(eq + 1), value)) return false;
    read.emplace(std::move(name), std::move(value));
  }
  // Merged only once every pair has decoded, so a failure leaves the caller's fields untouched.
  fields.merge(read);
  return true;
}

}  // namespace GameServer
