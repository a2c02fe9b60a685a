#pragma once
// The body of a form post (application/x-www-form-urlencoded), read by our own rules
// rather than the HTTP library's, so that the size limit is the one this server states:
// "name=value" pairs joined by '&', '+' for a space and "%XX" for any byte.
#include <map>
#include <string>
#include <string_view>

namespace GameServer {

// Adds every field of `body` to `fields` in order. A pair without '=' is a field with an
// empty value; empty pairs ("a=1&&b=2") are skipped. False when a '%' is not followed by
// two hex digits: such a body is not a form, and nothing of it is used.
bool ParseFormBody(std::string_view body, std::multimap<std::string, std::string>& fields);

}  // namespace GameServer
