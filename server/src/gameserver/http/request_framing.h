#pragma once
// Whether the bytes read so far from a connection hold one whole HTTP/1.1 request, so
// that a worker is given it only when it can answer without waiting on the client.
#include <cstddef>
#include <string_view>

namespace GameServer {

enum class Framing {
  Incomplete,      // wait for more bytes
  Whole,           // the request line, its headers and its whole body are here
  ExpectsContinue, // the headers are here and the client waits for "100 Continue"
  TooLarge,        // its declared body is over the limit
  Malformed,       // headers too long, or a length that cannot be read
};

struct Frame {
  Framing kind = Framing::Incomplete;
  size_t length = 0;  // Whole: the request's bytes, from the start of the buffer
  // ExpectsContinue: where its Expect header line stands (with its line end), to be
  // taken out once the front has answered it.
  size_t expectAt = 0, expectLength = 0;
};

// `maxBody`: a declared body longer than this is TooLarge.
Frame FrameRequest(std::string_view buffered, size_t maxBody);

}  // namespace GameServer
