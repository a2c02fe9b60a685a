#pragma once
// One POST as it came off the wire, to its reply: the Host header is checked, the form
// body read, and the call dispatched. The HTTP server and the server fuzzer both come in
// here, so what is fuzzed is what serves.
#include <string>

#include "gameserver/http/dispatch.h"

namespace GameServer {

struct PostedCall {
  std::string path;
  std::string host;  // the Host header's value
  std::string body;  // the form, application/x-www-form-urlencoded
  std::string cookieHeader;
};

// A request whose Host is not a loopback name or address is refused with 403 and a plain
// text: a web page in the player's browser that rebinds its own name to 127.0.0.1 still
// sends its own name, so it cannot drive the local server. A body that is not a form is
// refused with 400.
CallOutput AnswerPost(World& world, const Router& router, const PostedCall& call);

}  // namespace GameServer
