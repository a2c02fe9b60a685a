#pragma once
// Whether the bytes read so far from a connection hold one whole HTTP/1.1 request, so
// that a worker is given it only when it can answer without waiting on the client.
#include <cstddef>
#include <string_view>

namespace GameServer {

enum class Framing {
  Incomplete,  // wait for more bytes
  Whole,       // the request line, its headers and its whole body are here
  HandOver,    // not whole, but a worker must take it now: it answers before the rest
               // comes (a body over the limit, a client waiting for "100 Continue"),
               // or the headers are too long to be a request of ours
};

// `maxBody`: a declared body longer than this is handed over at its headers, to be refused.
Framing FrameRequest(std::string_view buffered, size_t maxBody);

}  // namespace GameServer
