#pragma once
// The height the card screens give their card lists: whole rows of `perRow`
// cards, 520 units each, and 100 units more. Only whole rows count (7 cards
// three to a row make two rows); the kit's grid still scrolls to every card
// it places.
#include <cstddef>

#include "platform/ref.h"
#include "platform/view.h"

inline constexpr float kCardRowHeight = 520;
inline constexpr float kCardListFoot = 100;

inline float CardListHeight(size_t cards, size_t perRow) {
  return static_cast<float>(cards / perRow) * kCardRowHeight + kCardListFoot;
}

// Sets the vertical size of `box`, leaving its width and place as they are.
inline void SetListHeight(const Ref<View>& box, float height) {
  if (box) box->rect.size.y = height;
}
