/*
 * Checks a chosen name's length first and its characters second, throwing a Refusal at the first
 * rule broken.
 */
#include "gameserver/game/names.h"

#include "gameserver/http/refusal.h"
#include "gameserver/util/utf8.h"

namespace GameServer {

void RequireFairName(const std::string& name, int minChars, int maxChars, const std::string& what) {
  // When Utf8Length gives no value the length counts as 0, which is refused whenever minChars is
  // at least 1.
  size_t length = Utf8Length(name).value_or(0);
  if (length < size_t(minChars) || length > size_t(maxChars))
    throw Refusal(what + " has " + std::to_string(minChars) + " to " + std::to_string(maxChars) + " characters.");
  if (HasInvisibleCharacters(name))
    throw Refusal(what + " cannot hold invisible or direction-changing characters (such as zero-width spaces, "
                         "direction marks or non-breaking spaces).");
}

}  // namespace GameServer
