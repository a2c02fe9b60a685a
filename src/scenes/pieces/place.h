#pragma once
// Placing a shared piece: clones its template under `parent`, names the clone
// after the field or part it stands for and puts it at `rect`.
#include <string>

#include "platform/rect.h"
#include "platform/ref.h"
#include "platform/template.h"
#include "platform/view.h"

namespace Pieces {
template <class T>
Ref<T> Place(const Template& tmpl, View& parent, std::string name, const RectTransform& rect) {
  Ref<View> clone = Instantiate(tmpl, parent);
  if (!clone) return {};
  clone->SetName(std::move(name));
  clone->rect = rect;
  return Ref<T>(clone->GetComponent<T>());
}

// A rect given as fractions of the parent (left, top, width, height), so a
// piece keeps its proportions at any size.
inline RectTransform Fraction(float x, float y, float w, float h) {
  RectTransform r;
  r.anchorMin = {x, y};
  r.anchorMax = {x + w, y + h};
  r.pivot = {0, 0};
  r.size = {0, 0};
  return r;
}
}  // namespace Pieces
