/*
 * Ties the JSON of a wrestler and its related records to their members. Each type lists its plain
 * values in a static table of key and member pointer; those that also hold nested objects read
 * them in an Init that runs BaseModel::Init first and stops at the first failure. Wrestler is the
 * hub: it nests its stats, avatar, style, owner, next show, season records and results, while
 * several of those records can nest a wrestler in turn.
 */
#include "models/wrestler.h"

#include "models/build.h"
#include "models/gear.h"
#include "models/show.h"
#include "models/user.h"

namespace Models {

JsonFields<Wrestler> Wrestler::JsonFieldTable() {
  // Keys must match the JSON exactly, and they don't share one style: "findIndex" is camel case
  // while the other compound keys use underscores. Nested members are left out here because Init
  // reads them.
  static const JsonField<Wrestler> fields[] = {
      {"id", &Wrestler::id},
      {"name", &Wrestler::name},
      {"type", &Wrestler::type},
      {"career_damage", &Wrestler::careerDamage},
      {"popularity", &Wrestler::popularity},
      {"retired", &Wrestler::retired},
      {"is_public", &Wrestler::isPublic},
      {"training_fee", &Wrestler::trainingFee},
      {"is_champion", &Wrestler::isChampion},
      {"max_brawling", &Wrestler::maxBrawling},
      {"max_technical", &Wrestler::maxTechnical},
      {"max_powerhouse", &Wrestler::maxPowerhouse},
      {"max_highflying", &Wrestler::maxHighflying},
      {"health", &Wrestler::health},
      {"momentum", &Wrestler::momentum},
      {"findIndex", &Wrestler::findIndex},
      {"eliminated", &Wrestler::eliminated},
      {"is_trainer", &Wrestler::isTrainer},
  };
  return fields;
}

bool Wrestler::Init(const Json& node) {
  // The steps run left to right, and a failure leaves the wrestler partly filled. If "avatar"
  // fails, user and wrestlerStats have had their turn, but the type, upcoming show, season stats
  // and match results are skipped, so a false result means the object is incomplete. Two keys
  // differ from their members: "current_stats" fills wrestlerStats and "avatar" fills
  // wrestlerAvatar.
  return BaseModel::Init(node) && InitSingle(user, node, "user") &&
         InitSingle(wrestlerStats, node, "current_stats") && InitSingle(wrestlerAvatar, node, "avatar") &&
         InitSingle(wrestlerType, node, "wrestler_type") && InitSingle(upcomingShow, node, "upcoming_show") &&
         InitArray(seasonStats, node, "season_stats") && InitArray(matchResults, node, "match_results");
}

JsonFields<WrestlerStats> WrestlerStats::JsonFieldTable() {
  static const JsonField<WrestlerStats> fields[] = {
      {"id", &WrestlerStats::id},
      {"highflying", &WrestlerStats::highflying},
      {"powerhouse", &WrestlerStats::powerhouse},
      {"brawling", &WrestlerStats::brawling},
      {"technical", &WrestlerStats::technical},
  };
  return fields;
}

bool WrestlerStats::Init(const Json& node) {
  return BaseModel::Init(node) && InitSingle(wrestler, node, "wrestler");
}

// With no nested objects to read, this type has no Init of its own and uses the inherited one;
// AvatarHead and AvatarBody do the same. A nested member added to any of them would need an
// override.
JsonFields<WrestlerType> WrestlerType::JsonFieldTable() {
  static const JsonField<WrestlerType> fields[] = {{"id", &WrestlerType::id}, {"name", &WrestlerType::name}};
  return fields;
}

JsonFields<WrestlerAvatar> WrestlerAvatar::JsonFieldTable() {
  static const JsonField<WrestlerAvatar> fields[] = {{"id", &WrestlerAvatar::id}};
  return fields;
}

bool WrestlerAvatar::Init(const Json& node) {
  // The head and body are read before the gear, so a failure in the gear still leaves both figure
  // parts as read.
  return BaseModel::Init(node) && InitSingle(avatarHead, node, "head") && InitSingle(avatarBody, node, "body") &&
         InitSingle(gear, node, "gear");
}

JsonFields<AvatarHead> AvatarHead::JsonFieldTable() {
  static const JsonField<AvatarHead> fields[] = {{"id", &AvatarHead::id}};
  return fields;
}

JsonFields<AvatarBody> AvatarBody::JsonFieldTable() {
  static const JsonField<AvatarBody> fields[] = {{"id", &AvatarBody::id}, {"key_name", &AvatarBody::keyName}};
  return fields;
}

JsonFields<UserWrestler> UserWrestler::JsonFieldTable() {
  static const JsonField<UserWrestler> fields[] = {{"id", &UserWrestler::id}};
  return fields;
}

bool UserWrestler::Init(const Json& node) { return BaseModel::Init(node) && InitSingle(wrestler, node, "wrestler"); }

JsonFields<WrestlerOffer> WrestlerOffer::JsonFieldTable() {
  static const JsonField<WrestlerOffer> fields[] = {{"id", &WrestlerOffer::id}, {"price", &WrestlerOffer::price}};
  return fields;
}

bool WrestlerOffer::Init(const Json& node) { return BaseModel::Init(node) && InitSingle(wrestler, node, "wrestler"); }

JsonFields<WrestlerSeasonStats> WrestlerSeasonStats::JsonFieldTable() {
  // Same keys as the table of UserSeasonStats, but the record belongs to a wrestler, which Init
  // reads, instead of a user.
  static const JsonField<WrestlerSeasonStats> fields[] = {
      {"id", &WrestlerSeasonStats::id},       {"season", &WrestlerSeasonStats::season},
      {"matches", &WrestlerSeasonStats::matches}, {"wins", &WrestlerSeasonStats::wins},
      {"loss", &WrestlerSeasonStats::loss},   {"earnings", &WrestlerSeasonStats::earnings},
  };
  return fields;
}

bool WrestlerSeasonStats::Init(const Json& node) {
  return BaseModel::Init(node) && InitSingle(wrestler, node, "wrestler");
}

JsonFields<ChampionshipHistory> ChampionshipHistory::JsonFieldTable() {
  // The match is held only as a number, so no Match is built with the reign, and both dates stay
  // as text.
  static const JsonField<ChampionshipHistory> fields[] = {
      {"id", &ChampionshipHistory::id},
      {"defense_total", &ChampionshipHistory::defenseTotal},
      {"start_date", &ChampionshipHistory::startDate},
      {"end_date", &ChampionshipHistory::endDate},
      {"match_id", &ChampionshipHistory::matchID},
  };
  return fields;
}

bool ChampionshipHistory::Init(const Json& node) {
  return BaseModel::Init(node) && InitSingle(wrestler, node, "wrestler");
}

}  // namespace Models
