#pragma once
// How both standings lists render: the empty view for an empty list, else
// one row per element in the order received, each given its element, the
// list's filter and its place (1, 2, 3, ...). Rows are added to what the
// content holds.
#include <string>

#include "core/openers/parent_rule.h"
#include "core/view_helpers.h"

template <class Row, class Model>
void RenderStandingRows(const Template& rowTemplate, const Ref<View>& content, const Ref<View>& emptyView,
                        const Array<Model>& list, const std::string& filter, Ptr<Model> Row::*element) {
  SetShown(emptyView, false);
  if (!list || list->empty()) {
    SetShown(emptyView, true);
    return;
  }
  int32_t rank = 0;
  CloneRows<Row>(rowTemplate, content, list, [&](Row& row, const Ptr<Model>& model) {
    row.*element = model;
    row.filter = filter;
    row.rank = ++rank;
    row.Render();
  });
}
