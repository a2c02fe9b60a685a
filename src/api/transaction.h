/*
 * Defines one call that sends an empty form and reads an array of coin transactions; a missing or
 * null "coin_transactions" leaves the array empty, just like a history without entries.
 */
#pragma once
// Transaction calls: the player's coin history.
#include "api/call.h"
#include "models/fwd.h"

namespace API::Transaction::GetMyCoinTransactionHistory {
struct Payload : FormPayload<Payload> {};
struct Response : Reply<Response> {
  Array<Models::CoinTransaction> coinTransactions;
  static constexpr auto Fields() {
    return std::tuple{API_MODEL_ARRAY("coin_transactions", coinTransactions)};
  }
};
struct Request : CallRequest<"/api/transaction/getMyCoinTransactionHistory", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace API::Transaction::GetMyCoinTransactionHistory
