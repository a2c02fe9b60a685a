#pragma once
// Whether a host name or address stays on this machine: "localhost", a dotted IPv4
// address in 127.0.0.0/8, or "[::1]". Both the client (which never sends plain http or a
// proxy request for anything else) and the local server (which answers only requests
// addressed to such a name) ask the same question.
#include <cctype>
#include <string_view>

inline bool IsLoopbackHost(std::string_view host) {
  auto equalsNoCase = [&](std::string_view word) {
    if (host.size() != word.size()) return false;
    for (size_t i = 0; i < host.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(host[i])) != word[i]) return false;
    return true;
  };
  if (equalsNoCase("localhost") || host == "[::1]") return true;
  // Dotted IPv4 with 127 as the first octet: four decimal parts of at most three digits.
  int first = -1;
  size_t pos = 0;
  for (int k = 0; k < 4; ++k) {
    if (k > 0) {
      if (pos >= host.size() || host[pos] != '.') return false;
      ++pos;
    }
    size_t start = pos;
    int value = 0;
    while (pos < host.size() && std::isdigit(static_cast<unsigned char>(host[pos])) && pos - start < 3)
      value = value * 10 + (host[pos++] - '0');
    if (pos == start || value > 255) return false;
    if (k == 0) first = value;
  }
  return pos == host.size() && first == 127;
}

// The same question for the value of an HTTP Host header: the name, then an optional
// ":port" of digits. An empty or malformed header is not loopback.
inline bool IsLoopbackHostHeader(std::string_view header) {
  while (!header.empty() && (header.front() == ' ' || header.front() == '\t')) header.remove_prefix(1);
  while (!header.empty() && (header.back() == ' ' || header.back() == '\t')) header.remove_suffix(1);
  std::string_view name = header;
  size_t portStart = std::string_view::npos;
  if (!header.empty() && header.front() == '[') {
    size_t close = header.find(']');
    if (close == std::string_view::npos) return false;
    name = header.substr(0, close + 1);
    if (close + 1 < header.size()) {
      if (header[close + 1] != ':') return false;
      portStart = close + 2;
    }
  } else if (size_t colon = header.find(':'); colon != std::string_view::npos) {
    name = header.substr(0, colon);
    portStart = colon + 1;
  }
  if (portStart != std::string_view::npos) {
    std::string_view port = header.substr(portStart);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return IsLoopbackHost(name);
}
