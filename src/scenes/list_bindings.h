#pragma once
// The bindings every list gets from its templates: the screen's list event
// feeds the renderer (emptied first, since Render only adds rows), and the
// container requests of the renderer and of its rows are answered with the
// list content the rows sit in.
#include "core/events.h"
#include "platform/event.h"
#include "platform/view.h"

template <class List, class Items>
void FeedList(Event<Items>& listEvent, List& list) {
  listEvent.AddListener(list, [&list](Items items) {
    list.ClearContainer();
    list.Render(items);
  });
}

template <class List>
void AnswerWithContent(List& list) {
  list.OnRequestParentEvent.AddListener(list, [&list](Events::ParentSetter set) { set(list.scrollListContent); });
}

// For a row's template: the row, when it starts, is answered with the list
// content it was cloned into.
template <class Row>
void AnswerRowWithItsList(Row& row) {
  row.OnRequestParentEvent.AddListener(row, [&row](Events::ParentSetter set) { set(row.GetView().Parent()); });
}
