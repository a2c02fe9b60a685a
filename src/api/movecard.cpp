#include "api/movecard.h"

#include "api/reply_init.h"
#include "models/card.h"
#include "models/coin.h"

// Each reply is built here once, where the models are complete types.
namespace API {
template class Reply<MoveCard::GetUserMoveCards::Response>;
template class Reply<MoveCard::GetWrestlerMoveCards::Response>;
template class Reply<MoveCard::AssignMoveCard::Response>;
template class Reply<MoveCard::RemoveMoveCard::Response>;
template class Reply<MoveCard::CardSlot::Response>;
template class Reply<MoveCard::MergeMoveCards::Response>;
template class Reply<MoveCard::SellMoveCard::Response>;
template class Reply<MoveCard::BuyMoveCardPack::Response>;
}  // namespace API
