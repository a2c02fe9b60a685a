#pragma once
// The records the match player builds from one script step and hands to the
// step's sequence. They are not read from JSON; the view fields refer to the
// player's ring views and go dead with them. Each lives as long as the
// sequence that plays its step.
#include <cstdint>
#include <optional>

#include "models/base_model.h"
#include "platform/ref.h"

class View;

namespace Models {

// For "move" and "gimmick_move".
class MatchScriptMove : public BaseModel {
 public:
  Ptr<Wrestler> attacker;  // from_wrestler
  Ptr<Wrestler> defender;  // to_wrestler
  Ref<View> attackView;
  Ref<View> defenderView;
  Ptr<MoveCard> moveCard;  // the replay's card of move_card_id; unset for a gimmick move
  int32_t moveCardDamage = 0;
  bool isGimmick = false;
  int32_t gimmickMoveCardID = 0;
  std::optional<float> totalMoveDamage;      // damage
  std::optional<float> newDefenderHealth;    // to_wrestler_health
  std::optional<float> newAttackMomentum;    // from_wrestler_mom
  std::optional<float> newDefenderMomentum;  // to_wrestler_mom
};

class MatchScriptPin : public BaseModel {
 public:
  Ptr<Wrestler> attacker;
  Ptr<Wrestler> defender;
  Ref<View> attackView;
  Ref<View> defenderView;
  bool brokePin = false;
  Ptr<Wrestler> ruinWrestler;  // who breaks the pin up, if anyone
  Ref<View> ruinWrestlerView;
  bool pinned = false;
};

class MatchScriptEscape : public BaseModel {
 public:
  Ptr<Wrestler> attacker;
  Ptr<Wrestler> defender;
  Ref<View> attackView;
  Ref<View> defenderView;
  bool brokeEscape = false;
  Ptr<Wrestler> ruinWrestler;  // who stops the escape, if anyone
  Ref<View> ruinWrestlerView;
  bool escaped = false;
};

class MatchScriptElimination : public BaseModel {
 public:
  Ptr<Wrestler> attacker;
  Ptr<Wrestler> defender;
  Ref<View> attackView;
  Ref<View> defenderView;
  bool isOut = false;
};

}  // namespace Models
