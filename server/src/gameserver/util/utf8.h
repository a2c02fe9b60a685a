#pragma once
// Checks on player-typed texts: valid UTF-8, their length in characters, no control
// or invisible characters, and surrounding white space trimmed.
#include <optional>
#include <string>
#include <string_view>

namespace GameServer {

// The number of code points, or nothing when the text is not valid UTF-8.
std::optional<size_t> Utf8Length(std::string_view text);
// True when the text holds an ASCII control character (tabs and new lines included).
bool HasControlCharacters(std::string_view text);
// True when valid UTF-8 text holds a character that shows nothing or reorders what is
// shown (zero-width, bidirectional controls, other format characters, spaces other than
// U+0020), so that two different names could look the same. Checked on names only.
bool HasInvisibleCharacters(std::string_view text);
std::string TrimSpaces(std::string_view text);

}  // namespace GameServer
