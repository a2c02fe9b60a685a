#include "api/transaction.h"

#include "api/reply_init.h"
#include "models/coin.h"

// Each reply is built here once, where the models are complete types.
namespace API {
template class Reply<Transaction::GetMyCoinTransactionHistory::Response>;
}  // namespace API
