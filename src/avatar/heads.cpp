/*
 * Keeps at most one head visible by hiding the whole list before the requested id is looked up.
 */
#include "avatar/heads.h"

#include <string>

#include "core/view_helpers.h"
#include "platform/log.h"

namespace Avatar {

void HideAllHeads(const std::vector<Ref<View>>& heads) {
  for (const auto& head : heads) SetShown(head, false);
}

void ShowHead(const std::vector<Ref<View>>& heads, int32_t id) {
  HideAllHeads(heads);
  // Testing for ids below 1 first keeps a negative id from turning into a huge index in the cast.
  if (id < 1 || static_cast<size_t>(id) > heads.size()) {
    Log::Warning("Head " + std::to_string(id) + " has no picture (there are " + std::to_string(heads.size()) +
                 "): no head shown.");
    return;
  }
  SetShown(heads[static_cast<size_t>(id) - 1], true);
}

}  // namespace Avatar
