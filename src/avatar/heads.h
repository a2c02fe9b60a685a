#pragma once
// Heads are shared by the figure and the head thumbnail: an array of views
// in which head n (the server's head id) is element n - 1.
#include <cstdint>
#include <vector>

#include "platform/ref.h"
#include "platform/view.h"

namespace Avatar {
void HideAllHeads(const std::vector<Ref<View>>& heads);
// Hides every head, then shows head `id`. An id without a picture shows none
// and says so in the log.
void ShowHead(const std::vector<Ref<View>>& heads, int32_t id);
}  // namespace Avatar
