/*
 * Describes show calls as data: for each one a Payload, a Response and a Request that ties both to
 * a server path. Arguments given to Execute are copied into the payload through Arguments(), then
 * sent in Form() order; the reply's envelope and scalars are populated, and Init reads the models
 * listed in Fields(). The models are only forward-declared here, so a new Response also needs its
 * instantiation line in show.cpp, or code using it fails to link.
 */
#pragma once
// Show calls: shows and show cards, entering a wrestler and withdrawing the
// entry, a card's details, a show's match types and the recent cards.
#include <cstdint>

#include "api/call.h"
#include "models/fwd.h"

namespace API::Show {

// Every show, for the all-shows pop-up (a scene component there makes the call).
namespace GetShows {
struct Payload : FormPayload<Payload> {};
struct Response : Reply<Response> {
  // Stays empty when "shows" is missing or null; a null element keeps its position, so loops must
  // test each entry.
  Array<Models::Show> shows;
  static constexpr auto Fields() { return std::tuple{API_MODEL_ARRAY("shows", shows)}; }
};
struct Request : CallRequest<"/api/show/getShows", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetShows

namespace GetShowsToEnter {
struct Payload : FormPayload<Payload> {};
struct Response : Reply<Response> {
  Array<Models::ShowCard> showCards;
  static constexpr auto Fields() { return std::tuple{API_MODEL_ARRAY("show_cards", showCards)}; }
};
struct Request : CallRequest<"/api/show/getShowsToEnter", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetShowsToEnter

// Takes card, wrestler, fee; sends wrestler, card, fee.
namespace EnterShow {
// Both tables must be kept in step by hand. Arguments 7, 42, 100 set show_card_id to 7,
// wrestler_id to 42 and entry_fee to 100, and the form then carries wrestler_id=42,
// show_card_id=7, entry_fee=100. All three are int32_t, so swapped ids still compile.
struct Payload : FormPayload<Payload> {
  int32_t wrestler_id = 0;
  int32_t show_card_id = 0;
  int32_t entry_fee = 0;
  static constexpr auto Arguments() {
    return std::tuple{&Payload::show_card_id, &Payload::wrestler_id, &Payload::entry_fee};
  }
  static constexpr auto Form() {
    return std::tuple{FormField("wrestler_id", &Payload::wrestler_id),
                      FormField("show_card_id", &Payload::show_card_id),
                      FormField("entry_fee", &Payload::entry_fee)};
  }
};
struct Response : Reply<Response> {
  Ptr<Models::ShowEntry> showEntry;
  static constexpr auto Fields() { return std::tuple{API_SINGLE_MODEL("show_entry", showEntry)}; }
};
struct Request : CallRequest<"/api/show/enterShow", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace EnterShow

namespace WithdrawFromShow {
struct Payload : FormPayload<Payload> {
  int32_t show_entry_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::show_entry_id}; }
  static constexpr auto Form() { return std::tuple{FormField("show_entry_id", &Payload::show_entry_id)}; }
};
// With no tables of its own, only the envelope is filled, and InitFrom returns true because a fold
// over no entries is true.
struct Response : Reply<Response> {};
struct Request : CallRequest<"/api/show/withdrawFromShow", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace WithdrawFromShow

namespace GetShowCardDetails {
struct Payload : FormPayload<Payload> {
  int32_t show_card_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::show_card_id}; }
  static constexpr auto Form() { return std::tuple{FormField("show_card_id", &Payload::show_card_id)}; }
};
struct Response : Reply<Response> {
  // Unset when the key is missing or null. The card is stored before it is filled, so after a
  // failed Init it can be present but incomplete.
  Ptr<Models::ShowCard> showCard;
  static constexpr auto Fields() { return std::tuple{API_SINGLE_MODEL("show_card", showCard)}; }
};
struct Request : CallRequest<"/api/show/getShowCardDetails", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetShowCardDetails

namespace GetShowMatchTypes {
struct Payload : FormPayload<Payload> {
  // A show's id, not a show card's as in GetShowCardDetails; both are plain int32_t, so the
  // compiler can't catch a mix-up.
  int32_t show_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::show_id}; }
  static constexpr auto Form() { return std::tuple{FormField("show_id", &Payload::show_id)}; }
};
struct Response : Reply<Response> {
  Array<Models::ShowMatchType> showMatchTypes;
  static constexpr auto Fields() {
    return std::tuple{API_MODEL_ARRAY("show_match_types", showMatchTypes)};
  }
};
struct Request : CallRequest<"/api/show/getShowMatchTypes", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetShowMatchTypes

namespace GetRecentShows {
struct Payload : FormPayload<Payload> {};
struct Response : Reply<Response> {
  // Read from the same key as in GetShowsToEnter, but the two Response types stay distinct.
  Array<Models::ShowCard> showCards;
  static constexpr auto Fields() { return std::tuple{API_MODEL_ARRAY("show_cards", showCards)}; }
};
struct Request : CallRequest<"/api/show/getRecentShows", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetRecentShows

}  // namespace API::Show
