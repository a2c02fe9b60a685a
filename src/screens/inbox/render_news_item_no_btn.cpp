/*
 * Fills a plain news row from its item; without one, the flag is hidden and the texts stay as they
 * were.
 */
#include "screens/inbox/render_news_item_no_btn.h"

#include "core/view_helpers.h"
#include "screens/inbox/news_row_texts.h"

void RenderNewsItemNoBtn::Render() {
  SetShown(globalFlag, false);
  if (!newsItem) return;
  ShowNewsTexts(*newsItem, newsItemTitle, newsDescription);
  SetShown(globalFlag, IsGlobalNews(*newsItem));
}
