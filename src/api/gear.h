/*
 * Declares four calls, each as a Payload, a Response and a Request in its own namespace. Execute
 * on a Request fills the Payload in the order of Arguments(), Form() gives each value its form
 * name, and Fields() ties the reply's members to the Response. Each Response also needs its
 * explicit instantiation in gear.cpp, where the models are complete types.
 */
#pragma once
// Gear calls: the store's gear packs, buying one, the gear a wrestler can
// wear, and changing it.
#include <cstdint>

#include "api/call.h"
#include "models/fwd.h"

namespace API::Gear {

namespace GetGearPacks {
struct Payload : FormPayload<Payload> {};
struct Response : Reply<Response> {
  Array<Models::GearPack> gearPacks;
  static constexpr auto Fields() { return std::tuple{API_MODEL_ARRAY("gear_packs", gearPacks)}; }
};
struct Request : CallRequest<"/api/gear/getGearPacks", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetGearPacks

namespace BuyGearPack {
struct Payload : FormPayload<Payload> {
  int32_t gear_pack_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::gear_pack_id}; }
  static constexpr auto Form() { return std::tuple{FormField("gear_pack_id", &Payload::gear_pack_id)}; }
};
struct Response : Reply<Response> {
  // Can be incomplete in onParsed although the status is 0, since a reply with unreadable models
  // is still handed on.
  Array<Models::Gear> gears;
  static constexpr auto Fields() { return std::tuple{API_MODEL_ARRAY("gears", gears)}; }
};
struct Request : CallRequest<"/api/gear/buyGearPack", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace BuyGearPack

namespace GetMyGear {
struct Payload : FormPayload<Payload> {
  int32_t wrestler_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::wrestler_id}; }
  static constexpr auto Form() { return std::tuple{FormField("wrestler_id", &Payload::wrestler_id)}; }
};
struct Response : Reply<Response> {
  Array<Models::UserGear> userGears;
  static constexpr auto Fields() { return std::tuple{API_MODEL_ARRAY("user_gears", userGears)}; }
};
struct Request : CallRequest<"/api/gear/getMyGear", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetMyGear

// Takes wrestler, gear; sends the gear before the wrestler.
namespace UpdateWrestlerGear {
struct Payload : FormPayload<Payload> {
  int32_t gear_id = 0;
  int32_t wrestler_id = 0;
  // Both ids are int32_t, so swapping them compiles. Execute(7, 31, ...) sets wrestler_id to 7 and
  // gear_id to 31, whatever order the fields are declared in.
  static constexpr auto Arguments() { return std::tuple{&Payload::wrestler_id, &Payload::gear_id}; }
  static constexpr auto Form() {
    return std::tuple{FormField("gear_id", &Payload::gear_id), FormField("wrestler_id", &Payload::wrestler_id)};
  }
};
// Has no fields beyond the envelope; reaching onParsed with status 0 is the confirmation.
struct Response : Reply<Response> {};
struct Request : CallRequest<"/api/gear/updateWrestlerGear", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace UpdateWrestlerGear

}  // namespace API::Gear
