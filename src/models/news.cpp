/*
 * Lists the JSON keys of a news message for the populator; with no nested models to build, it
 * needs no Init of its own and the base one adds the dates.
 */
#include "models/news.h"

#include "platform/populator.h"

namespace Models {

JsonFields<NewsItem> NewsItem::JsonFieldTable() {
  static const JsonField<NewsItem> fields[] = {
      {"id", &NewsItem::id},
      {"title", &NewsItem::title},
      {"description", &NewsItem::description},
      {"user_id", &NewsItem::userID},
      {"news_type", &NewsItem::newsType},
      {"match_id", &NewsItem::matchID},
      {"show_card_id", &NewsItem::showCardID},
      {"promo_id", &NewsItem::promoID},
      {"is_global", &NewsItem::isGlobal},
      {"in_app_notify", &NewsItem::inAppNotify},
  };
  return fields;
}

}  // namespace Models
