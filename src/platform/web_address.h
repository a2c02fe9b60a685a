#pragma once
// Web addresses read with libcurl's URL parser, the same one that sends the
// requests, so what is checked or shown is what would be used.
#include <string>
#include <string_view>

// The scheme (in lower case) and the host of `url`; false when it is not a
// URL the parser accepts.
bool ParseWebAddress(std::string_view url, std::string& scheme, std::string& host);

// `url` as it may be written to a log: the whole user-info ("user:password@")
// taken out. An address the parser cannot read is not shown at all, since
// nobody can tell which part of it is a secret.
std::string WebAddressForLog(std::string_view url);
