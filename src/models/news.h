#pragma once
// A message of the player's inbox or of the global news.
#include <cstdint>
#include <string>

#include "models/base_model.h"

namespace Models {

class NewsItem : public BaseModel {
 public:
  int32_t id = 0;  // the shell sends the last notified one as "last_news_id"
  std::string title;
  std::string description;
  int32_t userID = 0;       // "user_id"; carried, not read
  int32_t newsType = 0;     // "news_type"; carried, not read
  int32_t matchID = 0;      // "match_id": above 0 links a match
  int32_t showCardID = 0;   // "show_card_id": above 0 links a show card
  int32_t promoID = 0;      // "promo_id": above 0 links a promo
  int32_t isGlobal = 0;     // "is_global": 1 = global news
  int32_t inAppNotify = 0;  // "in_app_notify"; carried, not read

  static JsonFields<NewsItem> JsonFieldTable();
};

}  // namespace Models
