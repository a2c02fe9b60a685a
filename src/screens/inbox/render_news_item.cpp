/*
 * Shows one news item with a button for each id above zero and acts on the taps. The item must be
 * assigned before Render, and the tap handlers read their ids from that same item. Two handlers
 * hand an id to an opener and then open it; the match goes through the GameManager instead.
 */
#include "screens/inbox/render_news_item.h"

#include "core/game_manager.h"
#include "core/openers/open_promo_modal.h"
#include "core/openers/open_show_card_details_modal.h"
#include "core/view_helpers.h"
#include "models/news.h"
#include "platform/text.h"
#include "screens/inbox/news_row_texts.h"

void RenderNewsItem::Render() {
  // Hidden before the null check, so a row without an item offers no button.
  for (const Ref<View>* v : {&watchMatchBtn, &watchPromoBtn, &previewShowCardBtn, &globalFlag}) SetShown(*v, false);
  if (!newsItem) return;
  ShowNewsTexts(*newsItem, newsItemTitle, newsDescription);
  SetShown(watchMatchBtn, newsItem->matchID > 0);
  SetShown(watchPromoBtn, newsItem->promoID > 0);
  SetShown(previewShowCardBtn, newsItem->showCardID > 0);
  SetShown(globalFlag, IsGlobalNews(*newsItem));
}

void RenderNewsItem::CallMatchViewer() {
  GameManager* shell = GameManager::Instance();
  if (!shell || !newsItem) return;
  // Copied out first, so the viewer call after the clearing needs nothing from the row.
  const int32_t matchID = newsItem->matchID;
  // Closing the clones closes the inbox and this row with it; both are freed after the frame.
  shell->ClearAllClones();
  shell->CallMatchViewer(matchID);
}

void RenderNewsItem::CallPromoModal() {
  if (!openPromoModal || !newsItem) return;
  openPromoModal->promoID = newsItem->promoID;
  openPromoModal->Open();
}

void RenderNewsItem::CallShowCardDetailsModal() {
  if (!openShowCardDetailsModal || !newsItem) return;
  openShowCardDetailsModal->showCardID = newsItem->showCardID;
  openShowCardDetailsModal->Open();
}
