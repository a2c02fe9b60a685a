#pragma once
// Unguessable tokens for log-ins and sessions, from the kernel's random source.
#include <cstddef>
#include <string>

namespace GameServer {

// `bytes` random bytes as lower-case hex (twice as many characters). Throws when the
// kernel's random source cannot be read, rather than falling back to weak values.
std::string RandomHexToken(size_t bytes);

}  // namespace GameServer
