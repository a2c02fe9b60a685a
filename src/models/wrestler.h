#pragma once
// A wrestler and the records around it: statistics, fighting style, figure
// parts, roster and offer records, season records and title reigns.
#include <cstdint>
#include <optional>
#include <string>

#include "models/base_model.h"

namespace Models {

class Wrestler : public BaseModel {
 public:
  int32_t id = 0;
  std::string name;
  std::string type;  // carried, not read
  float careerDamage = 0;  // "career_damage", 0..100
  int32_t popularity = 0;
  int32_t retired = 0;         // 1 = retired
  int32_t isPublic = 0;        // "is_public": 1 = a public trainer
  int32_t trainingFee = 0;     // "training_fee"
  int32_t isChampion = 0;      // "is_champion": 0 none, 1 world, 2 battle
  int32_t maxBrawling = 0;     // "max_brawling"
  int32_t maxTechnical = 0;    // "max_technical"
  int32_t maxPowerhouse = 0;   // "max_powerhouse"
  int32_t maxHighflying = 0;   // "max_highflying"
  Ptr<WrestlerAvatar> wrestlerAvatar;     // "avatar"
  Ptr<WrestlerStats> wrestlerStats;       // "current_stats"
  Ptr<WrestlerType> wrestlerType;         // "wrestler_type"
  Array<WrestlerSeasonStats> seasonStats; // "season_stats"; the first is the current season
  Ptr<ShowEntry> upcomingShow;            // "upcoming_show"
  Array<MatchResult> matchResults;        // "match_results"
  // Match-replay state.
  std::optional<float> health;
  std::optional<float> momentum;
  int32_t findIndex = 0;  // "findIndex": position among the replay's wrestler views
  bool eliminated = false;
  Ptr<User> user;         // "user": the owner
  int32_t isTrainer = 0;  // "is_trainer"

  static JsonFields<Wrestler> JsonFieldTable();
  bool Init(const Json& node) override;
};

class WrestlerStats : public BaseModel {
 public:
  int32_t id = 0;
  Ptr<Wrestler> wrestler;  // "wrestler", when the server nests it
  int32_t highflying = 0;
  int32_t powerhouse = 0;
  int32_t brawling = 0;
  int32_t technical = 0;

  static JsonFields<WrestlerStats> JsonFieldTable();
  bool Init(const Json& node) override;
};

// A fighting style: 1 high-flyer, 2 powerhouse, 3 brawler, 4 technical.
class WrestlerType : public BaseModel {
 public:
  int32_t id = 0;
  std::string name;

  static JsonFields<WrestlerType> JsonFieldTable();
};

class WrestlerAvatar : public BaseModel {
 public:
  int32_t id = 0;
  Ptr<AvatarHead> avatarHead;  // "head"
  Ptr<AvatarBody> avatarBody;  // "body"
  Ptr<Gear> gear;              // "gear": the ring gear it wears

  static JsonFields<WrestlerAvatar> JsonFieldTable();
  bool Init(const Json& node) override;
};

class AvatarHead : public BaseModel {
 public:
  int32_t id = 0;  // counted from 1

  static JsonFields<AvatarHead> JsonFieldTable();
};

class AvatarBody : public BaseModel {
 public:
  int32_t id = 0;
  std::string keyName;  // "key_name"

  static JsonFields<AvatarBody> JsonFieldTable();
};

// A wrestler on a player's roster.
class UserWrestler : public BaseModel {
 public:
  int32_t id = 0;
  Ptr<Wrestler> wrestler;

  static JsonFields<UserWrestler> JsonFieldTable();
  bool Init(const Json& node) override;
};

// A wrestler offered for hire; `id` is sent as "wrestler_offer_id".
class WrestlerOffer : public BaseModel {
 public:
  int32_t id = 0;
  Ptr<Wrestler> wrestler;
  int32_t price = 0;

  static JsonFields<WrestlerOffer> JsonFieldTable();
  bool Init(const Json& node) override;
};

class WrestlerSeasonStats : public BaseModel {
 public:
  int32_t id = 0;
  int32_t season = 0;
  int32_t matches = 0;
  int32_t wins = 0;
  int32_t loss = 0;
  int32_t earnings = 0;
  Ptr<Wrestler> wrestler;

  static JsonFields<WrestlerSeasonStats> JsonFieldTable();
  bool Init(const Json& node) override;
};

// One title reign.
class ChampionshipHistory : public BaseModel {
 public:
  int32_t id = 0;
  Ptr<Wrestler> wrestler;
  int32_t defenseTotal = 0;  // "defense_total"
  std::string startDate;     // "start_date"; screens append " GMT"
  std::string endDate;       // "end_date"; empty while the reign lasts
  int32_t matchID = 0;       // "match_id": a replayable match when above 0

  static JsonFields<ChampionshipHistory> JsonFieldTable();
  bool Init(const Json& node) override;
};

}  // namespace Models
