#pragma once
// A player's account and season record.
#include <cstdint>
#include <string>

#include "models/base_model.h"

namespace Models {

class User : public BaseModel {
 public:
  int32_t id = 0;
  std::string name;   // roster name
  std::string token;  // the log-in token; only the session replies carry it
  Ptr<CoinTransaction> currentBalance;   // "current_balance": the latest transaction
  Ptr<UserSeasonStats> userSeasonStats;  // "user_season_stats"

  static JsonFields<User> JsonFieldTable();
  bool Init(const Json& node) override;

  // Takes id, name, currentBalance and userSeasonStats from `user`, sharing
  // the two nested objects; token and the dates stay as they are.
  void DeepClone(const User& user);
  // currentBalance, or a fresh transaction with every number 0 (not stored).
  Ptr<CoinTransaction> GetCurrentBalance() const;
};

class UserSeasonStats : public BaseModel {
 public:
  int32_t id = 0;
  int32_t season = 0;
  int32_t matches = 0;
  int32_t wins = 0;
  int32_t loss = 0;
  int32_t earnings = 0;
  Ptr<User> user;

  static JsonFields<UserSeasonStats> JsonFieldTable();
  bool Init(const Json& node) override;
};

}  // namespace Models
