#pragma once
// Small helpers for fields that refer to views which may be unset.
#include "platform/ref.h"
#include "platform/view.h"

// Shows or hides `view` if it is set; an unset view is left alone.
inline void SetShown(const Ref<View>& view, bool shown) {
  if (view) view->SetActive(shown);
}
