/*
 * Gives the virtual functions of each wrestler reply their compiled definitions, which other
 * sources then link against. A Response added to the header needs a line here too, or code using
 * it fails to link.
 */
#include "api/wrestler.h"

#include "api/reply_init.h"
#include "models/card.h"
#include "models/promo.h"
#include "models/wrestler.h"

// Each reply is built here once, where the models are complete types.
namespace API {
template class Reply<Wrestler::GetMyWrestlers::Response>;
template class Reply<Wrestler::GetWrestlerOffers::Response>;
template class Reply<Wrestler::HireWrestler::Response>;
// Needed even without model fields, since the bodies of InitFrom and PopulateFrom come only from
// reply_init.h.
template class Reply<Wrestler::NameWrestler::Response>;
template class Reply<Wrestler::RetireWrestler::Response>;
template class Reply<Wrestler::FireWrestler::Response>;
template class Reply<Wrestler::SetWrestlerAsTrainer::Response>;
template class Reply<Wrestler::GetTrainers::Response>;
template class Reply<Wrestler::TrainWrestler::Response>;
template class Reply<Wrestler::SetTrainer::Response>;
template class Reply<Wrestler::GetWrestlersToCutPromoOn::Response>;
template class Reply<Wrestler::CutPromo::Response>;
template class Reply<Wrestler::GetPromo::Response>;
}  // namespace API
