/*
 * Maps a promo's two plain numbers through a field table, then reads both wrestlers in Init, where
 * the first failed step skips the rest.
 */
#include "models/promo.h"

#include "models/build.h"
#include "models/wrestler.h"

namespace Models {

JsonFields<Promo> Promo::JsonFieldTable() {
  static const JsonField<Promo> fields[] = {{"id", &Promo::id}, {"promo_type_id", &Promo::promoTypeID}};
  return fields;
}

bool Promo::Init(const Json& node) {
  return BaseModel::Init(node) && InitSingle(fromWrestler, node, "from_wrestler") &&
         InitSingle(toWrestler, node, "to_wrestler");
}

}  // namespace Models
