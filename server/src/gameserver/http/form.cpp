/*
 * Checked reads of a call's fields: Int and Text fetch the string through Raw and throw a Refusal
 * at the first check that fails, which Dispatch turns into the reply envelope.
 */
#include "gameserver/http/form.h"

#include <charconv>

#include "gameserver/http/refusal.h"
#include "gameserver/util/utf8.h"

namespace GameServer {

const std::string& Form::Raw(const std::string& name) const {
  auto it = fields_.find(name);
  if (it == fields_.end()) throw Refusal("Missing field \"" + name + "\".");
  return it->second;
}

int32_t Form::Int(const std::string& name) const {
  const std::string& raw = Raw(name);
  int32_t value = 0;
  const char* begin = raw.data();
  const char* end = raw.data() + raw.size();
  // from_chars takes a leading '-' but not a '+', so "+7" is read from the '7'.
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // "12a" stops short of end, and 2147483648 sets ec as out of range.
  if (raw.empty() || ec != std::errc() || ptr != end)
    throw Refusal("Field \"" + name + "\" must be a whole number.");
  return value;
}

std::string Form::Text(const std::string& name, size_t maxChars) const {
  const std::string& raw = Raw(name);
  auto length = Utf8Length(raw);
  if (!length || HasControlCharacters(raw)) throw Refusal("Field \"" + name + "\" holds characters we cannot use.");
  if (*length > maxChars)
    throw Refusal("Field \"" + name + "\" is too long (at most " + std::to_string(maxChars) + " characters).");
  return raw;
}

}  // namespace GameServer
