#pragma once
// News items: to one player (user id), or global (no user, seen by everyone).
#include <cstdint>
#include <string>

namespace GameServer {

class Db;

struct NewsSpec {
  int64_t userId = 0;  // 0 with global = true: news for everyone
  bool global = false;
  int kind = 0;
  std::string title;
  std::string description;
  int64_t matchId = 0;
  int64_t showCardId = 0;
  int64_t promoId = 0;
  bool notify = true;  // offered as an in-app notification
};

int64_t WriteNews(Db& db, int64_t now, const NewsSpec& news);

}  // namespace GameServer
