#pragma once
// RenderNews: a news list. Items that link a match, a promo or a show card get
// a row with buttons; the others a plain row. An empty list shows the empty
// view. Render adds rows; the scene empties the list first (ClearContainer).
#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/template.h"

class RenderNews : public Component {
 public:
  Ref<View> ParentUIContainer;
  Template newsItemTemplate;       // a row carrying a RenderNewsItem
  Template newsItemNoBtnTemplate;  // a row carrying a RenderNewsItemNoBtn
  Ref<View> scrollListContent;
  Ref<View> noNewsWrap;
  Events::RequestParent OnRequestParentEvent;

  void Render(const Array<Models::NewsItem>& newsItems);
  void ClearContainer();
  void Destroy() { GetView().Destroy(); }

  // Whether an item links anything a row's button can open.
  static bool HasLinks(const Models::NewsItem& item);
};
