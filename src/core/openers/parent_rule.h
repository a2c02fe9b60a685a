#pragma once
// How openers and list renderers find the container they place views in.
// An unset container falls back to the shell's Panel (with a warning, once:
// the container is kept for later calls); without a shell nothing is placed.
//
// List renderers and their rows share the rest of this file: a renderer asks
// for its container, removes itself when it finds none, and clones one row per
// model into its own list content; a row asks again when it starts.
#include <cstddef>
#include <utility>

#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/template.h"

class View;

// Applies the rule to `parentUIContainer`; returns whether a container is set.
bool ApplyParentRule(Ref<View>& parentUIContainer);

// For list renderers and rows: raises `onRequestParentEvent` with a setter
// that stores the answer in `parentUIContainer` (a listener answers before
// the raise returns), then applies the rule. Returns whether a container is set.
bool RequestParentContainer(Events::RequestParent& onRequestParentEvent, Ref<View>& parentUIContainer);

// A list renderer's first step: requests its container and, when none is
// found, removes `renderer`'s view. Returns whether the renderer may go on.
bool RequestParentOrRemove(Component& renderer, Events::RequestParent& onRequestParentEvent,
                           Ref<View>& parentUIContainer);

// A list row's start: a row whose request event nobody listens to removes
// its view; otherwise it requests its container like a renderer.
void RequestRowParent(Component& row, Events::RequestParent& onRequestParentEvent, Ref<View>& parentUIContainer);

// Clones `rowTemplate` into `content` once per element of `models`, in array
// order, and hands each clone's `Row` component with its element (which may
// be unset) to `setUp(Row&, const Ptr<Model>&)`. A clone without a `Row`, or
// one that removed itself while waking, is not set up. Clones nothing into an
// unset content or for an unset array. Returns the number of rows set up.
template <class Row, class Model, class SetUp>
size_t CloneRows(const Template& rowTemplate, const Ref<View>& content, const Array<Model>& models, SetUp&& setUp) {
  if (!content || !models) return 0;
  size_t made = 0;
  for (const Ptr<Model>& model : *models) {
    Ref<View> clone = Instantiate(rowTemplate, *content);
    if (!clone) continue;
    if (Row* row = clone->GetComponent<Row>()) {
      setUp(*row, model);
      ++made;
    }
    if (!content) break;  // a row's setUp may close the whole list
  }
  return made;
}
