/*
 * Reads accounts and season records from JSON, plain values through the tables and nested objects
 * through Init, and lets one user take over another's profile.
 */
#include "models/user.h"

#include "models/build.h"
#include "models/coin.h"

namespace Models {

JsonFields<User> User::JsonFieldTable() {
  static const JsonField<User> fields[] = {{"id", &User::id}, {"name", &User::name}, {"token", &User::token}};
  return fields;
}

bool User::Init(const Json& node) {
  return BaseModel::Init(node) && InitSingle(currentBalance, node, "current_balance") &&
         InitSingle(userSeasonStats, node, "user_season_stats");
}

// An empty balance or season record in the source also replaces the one held here;
// GetCurrentBalance then falls back to its zero transaction.
void User::DeepClone(const User& user) {
  id = user.id;
  name = user.name;
  currentBalance = user.currentBalance;
  userSeasonStats = user.userSeasonStats;
}

// Callers get an object even when no balance is stored, but a new one on each such call, so
// changes made to it are lost.
Ptr<CoinTransaction> User::GetCurrentBalance() const {
  return currentBalance ? currentBalance : MakePtr<CoinTransaction>();
}

JsonFields<UserSeasonStats> UserSeasonStats::JsonFieldTable() {
  static const JsonField<UserSeasonStats> fields[] = {
      {"id", &UserSeasonStats::id},           {"season", &UserSeasonStats::season},
      {"matches", &UserSeasonStats::matches}, {"wins", &UserSeasonStats::wins},
      {"loss", &UserSeasonStats::loss},       {"earnings", &UserSeasonStats::earnings},
  };
  return fields;
}

bool UserSeasonStats::Init(const Json& node) { return BaseModel::Init(node) && InitSingle(user, node, "user"); }

}  // namespace Models
