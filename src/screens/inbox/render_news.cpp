/*
 * Turns a list of news items into rows under the scroll content, picking a template per item.
 * HasLinks makes that choice, and the row gets its item before its own Render runs. A null or
 * empty list shows the empty view instead and adds no rows.
 */
#include "screens/inbox/render_news.h"

#include "core/openers/parent_rule.h"
#include "core/view_helpers.h"
#include "models/news.h"
#include "screens/inbox/render_news_item.h"
#include "screens/inbox/render_news_item_no_btn.h"

// An id counts as a link only above zero, the same test RenderNewsItem uses for its buttons: match
// 0, promo 7 and show card 0 give a button row showing just the promo button.
bool RenderNews::HasLinks(const Models::NewsItem& item) {
  return item.matchID > 0 || item.promoID > 0 || item.showCardID > 0;
}

void RenderNews::Render(const Array<Models::NewsItem>& newsItems) {
  SetShown(noNewsWrap, false);
  if (!RequestParentOrRemove(*this, OnRequestParentEvent, ParentUIContainer)) return;
  if (!newsItems || newsItems->empty()) {
    SetShown(noNewsWrap, true);
    return;
  }
  for (const Ptr<Models::NewsItem>& item : *newsItems) {
    if (!scrollListContent) return;
    // One row at a time, so the rows keep the order received whatever their kind.
    auto one = MakeArray<Models::NewsItem>();
    one->push_back(item);
    // A null item falls to the plain row, whose Render stops before reading it.
    if (item && HasLinks(*item))
      CloneRows<RenderNewsItem>(newsItemTemplate, scrollListContent, one, [](RenderNewsItem& row, const Ptr<Models::NewsItem>& n) {
        row.newsItem = n;
        row.Render();
      });
    else
      CloneRows<RenderNewsItemNoBtn>(newsItemNoBtnTemplate, scrollListContent, one,
                                     [](RenderNewsItemNoBtn& row, const Ptr<Models::NewsItem>& n) {
                                       row.newsItem = n;
                                       row.Render();
                                     });
  }
}

void RenderNews::ClearContainer() {
  if (scrollListContent) scrollListContent->DestroyChildren();
}
