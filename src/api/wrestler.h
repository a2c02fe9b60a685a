/*
 * Declares the wrestler calls as tables that shared templates walk, so there is no code per call.
 * A Payload's Arguments() maps the values passed to Execute onto members, and Form() gives the
 * names and order they are sent in. A Response's Fields() pairs JSON keys with members, read in
 * the listed order until one fails. The string literals are the contract with the server: renaming
 * a member is harmless there, while changing a literal changes what is sent or looked up.
 */
#pragma once
// Wrestler calls: the roster, hiring, naming, retiring and firing, trainers
// and training, and promos.
#include <cstdint>
#include <string>

#include "api/call.h"
#include "models/fwd.h"

namespace API::Wrestler {

// `retired` 1 lists retired wrestlers, 0 active ones; `keyword` filters by
// name (empty for all). The reply's key is "wrestlers".
namespace GetMyWrestlers {
// Both fields are sent every time, because AttachToForm skips nothing: arguments 1 and an empty
// text give retired=1 and an empty keyword.
struct Payload : FormPayload<Payload> {
  int32_t retired = 0;
  std::string keyword;
  static constexpr auto Arguments() { return std::tuple{&Payload::retired, &Payload::keyword}; }
  static constexpr auto Form() {
    return std::tuple{FormField("retired", &Payload::retired), FormField("keyword", &Payload::keyword)};
  }
};
struct Response : Reply<Response> {
  Array<Models::UserWrestler> userWrestlers;
  // The member is named differently from its key; the entry keeps both names, so a contract check
  // can still match them.
  static constexpr auto Fields() { return std::tuple{API_MODEL_ARRAY("wrestlers", userWrestlers)}; }
};
struct Request : CallRequest<"/api/wrestler/getMyWrestlers", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetMyWrestlers

namespace GetWrestlerOffers {
struct Payload : FormPayload<Payload> {};
struct Response : Reply<Response> {
  // Null elements in the reply leave empty slots here, so the length can exceed the number of
  // usable offers.
  Array<Models::WrestlerOffer> offers;
  static constexpr auto Fields() { return std::tuple{API_MODEL_ARRAY("offers", offers)}; }
};
struct Request : CallRequest<"/api/wrestler/getWrestlerOffers", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetWrestlerOffers

// The one reply key of this group in camel case: "userWrestler".
namespace HireWrestler {
struct Payload : FormPayload<Payload> {
  // Identifies the offer, not the wrestler; the hired wrestler comes back in the reply.
  int32_t wrestler_offer_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::wrestler_offer_id}; }
  static constexpr auto Form() { return std::tuple{FormField("wrestler_offer_id", &Payload::wrestler_offer_id)}; }
};
struct Response : Reply<Response> {
  Ptr<Models::UserWrestler> userWrestler;
  // The key is looked up as spelled here. Changing it to snake case like its neighbours would
  // leave userWrestler unset when the server sends "userWrestler".
  static constexpr auto Fields() { return std::tuple{API_SINGLE_MODEL("userWrestler", userWrestler)}; }
};
struct Request : CallRequest<"/api/wrestler/hireWrestler", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace HireWrestler

// The payload field is wrestlerID; the form sends it as "wrestler_id".
namespace NameWrestler {
// Arguments 12 and "Ace" are sent as wrestler_id=12 and name=Ace. The text goes into the form
// unchanged, with no trimming or length check at this level.
struct Payload : FormPayload<Payload> {
  int32_t wrestlerID = 0;
  std::string name;
  static constexpr auto Arguments() { return std::tuple{&Payload::wrestlerID, &Payload::name}; }
  static constexpr auto Form() {
    return std::tuple{FormField("wrestler_id", &Payload::wrestlerID), FormField("name", &Payload::name)};
  }
};
// No model comes back, so the new name is not echoed here; the outcome is in the envelope's
// successStatus, status and message.
struct Response : Reply<Response> {};
struct Request : CallRequest<"/api/wrestler/nameWrestler", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace NameWrestler

namespace RetireWrestler {
// The form is identical to FireWrestler's, so the path in Request is all that tells the two calls
// apart on the wire.
struct Payload : FormPayload<Payload> {
  int32_t wrestler_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::wrestler_id}; }
  static constexpr auto Form() { return std::tuple{FormField("wrestler_id", &Payload::wrestler_id)}; }
};
struct Response : Reply<Response> {};
struct Request : CallRequest<"/api/wrestler/retireWrestler", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace RetireWrestler

namespace FireWrestler {
struct Payload : FormPayload<Payload> {
  int32_t wrestler_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::wrestler_id}; }
  static constexpr auto Form() { return std::tuple{FormField("wrestler_id", &Payload::wrestler_id)}; }
};
// InitFrom has nothing to read and returns true whatever the envelope says, so its result alone
// does not mean the wrestler was fired.
struct Response : Reply<Response> {};
struct Request : CallRequest<"/api/wrestler/fireWrestler", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace FireWrestler

namespace SetWrestlerAsTrainer {
struct Payload : FormPayload<Payload> {
  int32_t wrestler_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::wrestler_id}; }
  static constexpr auto Form() { return std::tuple{FormField("wrestler_id", &Payload::wrestler_id)}; }
};
struct Response : Reply<Response> {
  // Stays unset when the reply has no "wrestler" or holds null there, so test it before use.
  Ptr<Models::Wrestler> wrestler;
  static constexpr auto Fields() { return std::tuple{API_SINGLE_MODEL("wrestler", wrestler)}; }
};
struct Request : CallRequest<"/api/wrestler/setWrestlerAsTrainer", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace SetWrestlerAsTrainer

namespace GetTrainers {
struct Payload : FormPayload<Payload> {};
// The arrays are read in the order of Fields(), stopping at the first failure: if "my_trainers"
// fails, myWrestlers keeps its content and allTrainers stays empty. All three have the same type,
// so swapping two keys would compile and quietly exchange the lists.
struct Response : Reply<Response> {
  Array<Models::Wrestler> myWrestlers;
  Array<Models::Wrestler> myTrainers;
  Array<Models::Wrestler> allTrainers;
  static constexpr auto Fields() {
    return std::tuple{API_MODEL_ARRAY("my_wrestlers", myWrestlers),
                      API_MODEL_ARRAY("my_trainers", myTrainers),
                      API_MODEL_ARRAY("all_trainers", allTrainers)};
  }
};
struct Request : CallRequest<"/api/wrestler/getTrainers", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetTrainers

// `card` is set only when the training found a move card.
namespace TrainWrestler {
// Wrestler first, then trainer, in both tables. Arguments 4 and 9 send wrestler_id=4 and
// trainer_id=9; reversed arguments would still compile, as both are int32_t.
struct Payload : FormPayload<Payload> {
  int32_t wrestler_id = 0;
  int32_t trainer_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::wrestler_id, &Payload::trainer_id}; }
  static constexpr auto Form() {
    return std::tuple{FormField("wrestler_id", &Payload::wrestler_id),
                      FormField("trainer_id", &Payload::trainer_id)};
  }
};
struct Response : Reply<Response> {
  Ptr<Models::WrestlerStats> newStats;
  Ptr<Models::UserMoveCard> card;
  // The card is read after the stats, and a failure in "new_stats" ends the reading. An unset card
  // therefore means that no card was found only if InitFrom returned true.
  static constexpr auto Fields() {
    return std::tuple{API_SINGLE_MODEL("new_stats", newStats), API_SINGLE_MODEL("card", card)};
  }
};
struct Request : CallRequest<"/api/wrestler/trainWrestler", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace TrainWrestler

namespace SetTrainer {
struct Payload : FormPayload<Payload> {
  int32_t trainer_id = 0;
  // An integer rather than a bool because FormField accepts only int32_t and std::string members;
  // a bool member would not compile. The value 1 is sent as the text "1".
  int32_t is_public = 0;
  int32_t training_fee = 0;
  static constexpr auto Arguments() {
    return std::tuple{&Payload::trainer_id, &Payload::is_public, &Payload::training_fee};
  }
  static constexpr auto Form() {
    return std::tuple{FormField("trainer_id", &Payload::trainer_id), FormField("is_public", &Payload::is_public),
                      FormField("training_fee", &Payload::training_fee)};
  }
};
struct Response : Reply<Response> {};
struct Request : CallRequest<"/api/wrestler/setTrainer", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace SetTrainer

namespace GetWrestlersToCutPromoOn {
struct Payload : FormPayload<Payload> {
  // Sent even when empty, as the keyword of GetMyWrestlers is.
  std::string keyword;
  static constexpr auto Arguments() { return std::tuple{&Payload::keyword}; }
  static constexpr auto Form() { return std::tuple{FormField("keyword", &Payload::keyword)}; }
};
struct Response : Reply<Response> {
  Array<Models::Wrestler> wrestlers;
  static constexpr auto Fields() { return std::tuple{API_MODEL_ARRAY("wrestlers", wrestlers)}; }
};
struct Request : CallRequest<"/api/wrestler/getWrestlersToCutPromoOn", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetWrestlersToCutPromoOn

namespace CutPromo {
// Direction matters: arguments 3, 8, 2 send from_wrestler_id=3, to_wrestler_id=8 and
// promo_type_id=2. Swapping the first two reverses who cuts the promo on whom, and the types would
// not reveal it.
struct Payload : FormPayload<Payload> {
  int32_t from_wrestler_id = 0;
  int32_t to_wrestler_id = 0;
  int32_t promo_type_id = 0;
  static constexpr auto Arguments() {
    return std::tuple{&Payload::from_wrestler_id, &Payload::to_wrestler_id, &Payload::promo_type_id};
  }
  static constexpr auto Form() {
    return std::tuple{FormField("from_wrestler_id", &Payload::from_wrestler_id),
                      FormField("to_wrestler_id", &Payload::to_wrestler_id),
                      FormField("promo_type_id", &Payload::promo_type_id)};
  }
};
// The reply has no entry for a promo or its id, so callers learn only what the envelope reports.
struct Response : Reply<Response> {};
struct Request : CallRequest<"/api/wrestler/cutPromo", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace CutPromo

namespace GetPromo {
struct Payload : FormPayload<Payload> {
  int32_t promo_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::promo_id}; }
  static constexpr auto Form() { return std::tuple{FormField("promo_id", &Payload::promo_id)}; }
};
struct Response : Reply<Response> {
  // Stored before its own fields are read, so a promo that fails half-way is non-null but
  // incomplete; check the Init result as well as the pointer.
  Ptr<Models::Promo> promo;
  static constexpr auto Fields() { return std::tuple{API_SINGLE_MODEL("promo", promo)}; }
};
struct Request : CallRequest<"/api/wrestler/getPromo", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetPromo

}  // namespace API::Wrestler
