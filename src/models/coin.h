#pragma once
// Coin transactions: every change of a player's balance.
#include <cstdint>
#include <string>

#include "models/base_model.h"

namespace Models {

class CoinTransaction : public BaseModel {
 public:
  int32_t id = 0;
  int32_t oldBalance = 0;  // "old_balance"; carried, not read
  int32_t amount = 0;      // the change
  int32_t newBalance = 0;  // "new_balance": the balance shown everywhere
  Ptr<CoinTransactionType> coinTransactionType;  // "type"
  std::string transactionDate;  // "transaction_date"; screens append " GMT"

  static JsonFields<CoinTransaction> JsonFieldTable();
  bool Init(const Json& node) override;
};

class CoinTransactionType : public BaseModel {
 public:
  int32_t id = 0;
  std::string name;

  static JsonFields<CoinTransactionType> JsonFieldTable();
};

}  // namespace Models
