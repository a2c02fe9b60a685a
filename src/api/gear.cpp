#include "api/gear.h"

#include "api/reply_init.h"
#include "models/gear.h"

// Each reply is built here once, where the models are complete types.
namespace API {
template class Reply<Gear::GetGearPacks::Response>;
template class Reply<Gear::BuyGearPack::Response>;
template class Reply<Gear::GetMyGear::Response>;
template class Reply<Gear::UpdateWrestlerGear::Response>;
}  // namespace API
