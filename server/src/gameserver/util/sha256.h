#pragma once
// SHA-256 (FIPS 180-4), used to store session tokens and log-in tokens hashed.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace GameServer {

std::array<uint8_t, 32> Sha256(std::string_view data);
// The digest as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view data);

}  // namespace GameServer
