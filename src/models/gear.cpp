/*
 * Binds gear, store packs and owned gear to JSON. Scalars go through the field tables; Init then
 * follows the nesting, from a pack through its array of links to the gear each one holds.
 */
#include "models/gear.h"

#include "models/build.h"

namespace Models {

JsonFields<Gear> Gear::JsonFieldTable() {
  static const JsonField<Gear> fields[] = {
      {"id", &Gear::id},
      {"key_name", &Gear::keyName},
      {"description", &Gear::description},
      {"wrestler_type_id", &Gear::wrestlerTypeID},
  };
  return fields;
}

JsonFields<GearPack> GearPack::JsonFieldTable() {
  static const JsonField<GearPack> fields[] = {
      {"id", &GearPack::id}, {"title", &GearPack::title}, {"description", &GearPack::description}};
  return fields;
}

// Without "gear_pack_gear" the array ends up empty, not unset. If the second of three elements
// fails, the first stays and the other two slots are empty.
bool GearPack::Init(const Json& node) {
  return BaseModel::Init(node) && InitArray(gearPackGears, node, "gear_pack_gear");
}

JsonFields<GearPackGear> GearPackGear::JsonFieldTable() {
  static const JsonField<GearPackGear> fields[] = {{"id", &GearPackGear::id}};
  return fields;
}

bool GearPackGear::Init(const Json& node) { return BaseModel::Init(node) && InitSingle(gear, node, "gear"); }

JsonFields<UserGear> UserGear::JsonFieldTable() {
  static const JsonField<UserGear> fields[] = {{"id", &UserGear::id}};
  return fields;
}

bool UserGear::Init(const Json& node) { return BaseModel::Init(node) && InitSingle(gear, node, "gear"); }

}  // namespace Models
