#pragma once
// A promo that one wrestler cut on another (or on everyone).
#include <cstdint>

#include "models/base_model.h"

namespace Models {

class Promo : public BaseModel {
 public:
  int32_t id = 0;           // sent as "promo_id"
  int32_t promoTypeID = 0;  // "promo_type_id": picks the promo's text
  Ptr<Wrestler> fromWrestler;  // "from_wrestler": the speaker
  Ptr<Wrestler> toWrestler;    // "to_wrestler": the target; may be absent

  static JsonFields<Promo> JsonFieldTable();
  bool Init(const Json& node) override;
};

}  // namespace Models
