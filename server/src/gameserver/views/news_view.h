#pragma once
// News items and promos as the client reads them.
#include <cstdint>

#include "gameserver/util/json.h"

namespace GameServer {

class Db;
class Query;

Json NewsItemJson(const Query& row);  // a row of NewsColumns()
const char* NewsColumns();
Json PromoJson(Db& db, int season, int64_t promoId);

}  // namespace GameServer
