#pragma once
// Ring gear, gear packs of the store and gear a player owns.
#include <cstdint>
#include <string>

#include "models/base_model.h"

namespace Models {

class Gear : public BaseModel {
 public:
  int32_t id = 0;  // sent as "gear_id"
  std::string keyName;      // "key_name": its prefix picks the avatar's gear views
  std::string description;  // shown as the gear's hint
  int32_t wrestlerTypeID = 0;  // "wrestler_type_id"; carried, not read

  static JsonFields<Gear> JsonFieldTable();
};

class GearPack : public BaseModel {
 public:
  int32_t id = 0;  // sent as "gear_pack_id"
  std::string title;
  std::string description;
  Array<GearPackGear> gearPackGears;  // "gear_pack_gear"

  static JsonFields<GearPack> JsonFieldTable();
  bool Init(const Json& node) override;
};

class GearPackGear : public BaseModel {
 public:
  int32_t id = 0;
  Ptr<Gear> gear;

  static JsonFields<GearPackGear> JsonFieldTable();
  bool Init(const Json& node) override;
};

class UserGear : public BaseModel {
 public:
  int32_t id = 0;
  Ptr<Gear> gear;

  static JsonFields<UserGear> JsonFieldTable();
  bool Init(const Json& node) override;
};

}  // namespace Models
