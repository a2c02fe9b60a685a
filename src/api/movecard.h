/*
 * Declares the collection and deck calls on the pattern of api/call.h: Execute hands its arguments
 * to the Payload in the order of Arguments(), the form is built from Form(), and a reply with
 * status 0 fills the Response through Fields(). The calls keep no state here, so the caller has to
 * carry an id from one reply into the next call. Each Response type is instantiated once in
 * movecard.cpp, including the CardSlot one that two calls share.
 */
#pragma once
// Move card calls: the player's collection and a wrestler's deck, assigning
// and removing cards, signature and finisher, merging, selling and buying.
// `userMoveCardID` is the id of a UserMoveCard; `wrestlerMoveCardID` that of
// a WrestlerMoveCard.
#include <cstdint>

#include "api/call.h"
#include "models/fwd.h"

namespace API::MoveCard {

namespace GetUserMoveCards {
// Sends no fields, so Execute takes the three callbacks and nothing else.
struct Payload : FormPayload<Payload> {};
struct Response : Reply<Response> {
  Array<Models::UserMoveCard> cards;
  static constexpr auto Fields() { return std::tuple{API_MODEL_ARRAY("cards", cards)}; }
};
struct Request : CallRequest<"/api/movecard/getUserMoveCards", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetUserMoveCards

// An unset signature or finisher card means the wrestler has none.
namespace GetWrestlerMoveCards {
struct Payload : FormPayload<Payload> {
  int32_t wrestler_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::wrestler_id}; }
  static constexpr auto Form() { return std::tuple{FormField("wrestler_id", &Payload::wrestler_id)}; }
};
// The signature and finisher are read from members of their own, separate from the cards array.
struct Response : Reply<Response> {
  Array<Models::WrestlerMoveCard> cards;
  Ptr<Models::WrestlerMoveCard> signatureCard;
  Ptr<Models::WrestlerMoveCard> finisherCard;
  static constexpr auto Fields() {
    return std::tuple{API_MODEL_ARRAY("cards", cards),
                      API_SINGLE_MODEL("signature_card", signatureCard),
                      API_SINGLE_MODEL("finisher_card", finisherCard)};
  }
};
struct Request : CallRequest<"/api/movecard/getWrestlerMoveCards", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetWrestlerMoveCards

namespace AssignMoveCard {
struct Payload : FormPayload<Payload> {
  int32_t wrestler_id = 0;
  int32_t user_move_card_id = 0;
  // Wrestler first, then card. Both are int32_t, so swapped arguments compile: Execute(7, 42, ...)
  // means wrestler 7 and user card 42.
  static constexpr auto Arguments() { return std::tuple{&Payload::wrestler_id, &Payload::user_move_card_id}; }
  static constexpr auto Form() {
    return std::tuple{FormField("wrestler_id", &Payload::wrestler_id),
                      FormField("user_move_card_id", &Payload::user_move_card_id)};
  }
};
struct Response : Reply<Response> {
  Array<Models::WrestlerMoveCard> cards;
  static constexpr auto Fields() { return std::tuple{API_MODEL_ARRAY("cards", cards)}; }
};
struct Request : CallRequest<"/api/movecard/assignMoveCard", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace AssignMoveCard

namespace RemoveMoveCard {
struct Payload : FormPayload<Payload> {
  // The id of a WrestlerMoveCard, not of the card in the player's collection; a UserMoveCard id
  // would compile here just as well.
  int32_t wrestler_move_card_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::wrestler_move_card_id}; }
  static constexpr auto Form() {
    return std::tuple{FormField("wrestler_move_card_id", &Payload::wrestler_move_card_id)};
  }
};
struct Response : Reply<Response> {
  Array<Models::WrestlerMoveCard> cards;
  static constexpr auto Fields() { return std::tuple{API_MODEL_ARRAY("cards", cards)}; }
};
struct Request : CallRequest<"/api/movecard/removeMoveCard", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace RemoveMoveCard

// SetSignature and SetFinisher fill one of a wrestler's two card slots with
// the same form and reply. Both take wrestler, card and send card, wrestler.
namespace CardSlot {
// The fields follow the form order while Arguments() follows the callers' order. Execute(7, 42,
// ...) stores 7 in wrestler_id and 42 in user_move_card_id, and Form() lists card 42 before
// wrestler 7.
struct Payload : FormPayload<Payload> {
  int32_t user_move_card_id = 0;
  int32_t wrestler_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::wrestler_id, &Payload::user_move_card_id}; }
  static constexpr auto Form() {
    return std::tuple{FormField("user_move_card_id", &Payload::user_move_card_id),
                      FormField("wrestler_id", &Payload::wrestler_id)};
  }
};
// One type serves both slots, so movecard.cpp instantiates it once, under CardSlot. It holds just
// the card, so a listener tells the slot from the request it made.
struct Response : Reply<Response> {
  Ptr<Models::WrestlerMoveCard> card;
  static constexpr auto Fields() { return std::tuple{API_SINGLE_MODEL("card", card)}; }
};
}  // namespace CardSlot

namespace SetSignature {
using Payload = CardSlot::Payload;
using Response = CardSlot::Response;
// A struct of its own rather than an alias, because screens find a request on their view by type;
// the path is what sets it apart from SetFinisher.
struct Request : CallRequest<"/api/movecard/setSignature", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace SetSignature

namespace SetFinisher {
using Payload = CardSlot::Payload;
using Response = CardSlot::Response;
struct Request : CallRequest<"/api/movecard/setFinisher", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace SetFinisher

namespace MergeMoveCards {
// Takes two collection card ids, a before b, and lists them in the form in that same order, unlike
// CardSlot, where the two orders differ.
struct Payload : FormPayload<Payload> {
  int32_t user_move_card_a_id = 0;
  int32_t user_move_card_b_id = 0;
  static constexpr auto Arguments() {
    return std::tuple{&Payload::user_move_card_a_id, &Payload::user_move_card_b_id};
  }
  static constexpr auto Form() {
    return std::tuple{FormField("user_move_card_a_id", &Payload::user_move_card_a_id),
                      FormField("user_move_card_b_id", &Payload::user_move_card_b_id)};
  }
};
// Fields() reads the cards list before the new card. A reply is handed on even when a model could
// not be read, so test newCard before using it.
struct Response : Reply<Response> {
  Array<Models::UserMoveCard> cards;
  Ptr<Models::UserMoveCard> newCard;
  static constexpr auto Fields() {
    return std::tuple{API_MODEL_ARRAY("cards", cards), API_SINGLE_MODEL("new_card", newCard)};
  }
};
struct Request : CallRequest<"/api/movecard/mergeMoveCards", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace MergeMoveCards

// Offered by the server; no screen makes this call.
namespace SellMoveCard {
struct Payload : FormPayload<Payload> {
  int32_t user_move_card_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::user_move_card_id}; }
  static constexpr auto Form() { return std::tuple{FormField("user_move_card_id", &Payload::user_move_card_id)}; }
};
struct Response : Reply<Response> {
  Array<Models::UserMoveCard> cards;
  // Comes in the same reply as the cards, so a listener can update the coins and the collection
  // together.
  Ptr<Models::CoinTransaction> coinTransaction;
  static constexpr auto Fields() {
    return std::tuple{API_MODEL_ARRAY("cards", cards),
                      API_SINGLE_MODEL("coin_transaction", coinTransaction)};
  }
};
struct Request : CallRequest<"/api/movecard/sellMoveCard", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace SellMoveCard

namespace BuyMoveCardPack {
struct Payload : FormPayload<Payload> {};
// A refusal does not fill this: with any status but 0, such as -7 for too few coins, the envelope
// goes to onLogicFailure and no Response is made.
struct Response : Reply<Response> {
  Array<Models::UserMoveCard> cards;
  Ptr<Models::CoinTransaction> coinTransaction;
  static constexpr auto Fields() {
    return std::tuple{API_MODEL_ARRAY("cards", cards),
                      API_SINGLE_MODEL("coin_transaction", coinTransaction)};
  }
};
struct Request : CallRequest<"/api/movecard/buyMoveCardPack", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace BuyMoveCardPack

}  // namespace API::MoveCard
