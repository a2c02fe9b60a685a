/*
 * Binds coin transactions and their types to JSON. The populator takes the scalars from the field
 * tables, and Init then adds the dates and the nested type.
 */
#include "models/coin.h"

#include "models/build.h"

namespace Models {

JsonFields<CoinTransaction> CoinTransaction::JsonFieldTable() {
  static const JsonField<CoinTransaction> fields[] = {
      {"id", &CoinTransaction::id},
      {"old_balance", &CoinTransaction::oldBalance},
      {"amount", &CoinTransaction::amount},
      {"new_balance", &CoinTransaction::newBalance},
      {"transaction_date", &CoinTransaction::transactionDate},
  };
  return fields;
}

// The key is plain "type", unlike the field's name; when it is missing or null,
// coinTransactionType stays unset and Init succeeds.
bool CoinTransaction::Init(const Json& node) {
  return BaseModel::Init(node) && InitSingle(coinTransactionType, node, "type");
}

JsonFields<CoinTransactionType> CoinTransactionType::JsonFieldTable() {
  static const JsonField<CoinTransactionType> fields[] = {{"id", &CoinTransactionType::id},
                                                          {"name", &CoinTransactionType::name}};
  return fields;
}

}  // namespace Models
