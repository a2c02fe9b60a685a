#pragma once
// Move cards: the move as the game defines it, a player's copy, and a copy
// assigned to a wrestler.
#include <cstdint>
#include <string>

#include "models/base_model.h"

namespace Models {

class MoveCard : public BaseModel {
 public:
  int32_t id = 0;  // match scripts name moves by it
  std::string name;
  int32_t pin = 0;     // carried, not read
  int32_t submit = 0;  // carried, not read
  int32_t moveCardTypeID = 0;  // "move_card_type_id": 1 regular, 2 finisher
  int32_t minDamage = 0;       // "min_damage"
  int32_t maxDamage = 0;       // "max_damage": shown on the card
  Ptr<MoveCardType> type;      // "type"
  Ptr<MoveCardWrestlerType> moveCardWrestlerType;  // "move_card_wrestler_type": its style picks the colour

  static JsonFields<MoveCard> JsonFieldTable();
  bool Init(const Json& node) override;
};

class MoveCardType : public BaseModel {
 public:
  int32_t id = 0;
  std::string name;

  static JsonFields<MoveCardType> JsonFieldTable();
};

class MoveCardWrestlerType : public BaseModel {
 public:
  int32_t id = 0;
  Ptr<WrestlerType> wrestlerType;  // "wrestler_type"

  static JsonFields<MoveCardWrestlerType> JsonFieldTable();
  bool Init(const Json& node) override;
};

// A card a player owns; `id` is sent as "user_move_card_id" and the like.
class UserMoveCard : public BaseModel {
 public:
  int32_t id = 0;
  int32_t damage = 0;
  Ptr<MoveCard> moveCard;  // "move_card"
  bool assigned = false;   // given to one of the player's wrestlers

  static JsonFields<UserMoveCard> JsonFieldTable();
  bool Init(const Json& node) override;
};

// An owned card as assigned to a wrestler; `id` is sent as "wrestler_move_card_id".
class WrestlerMoveCard : public BaseModel {
 public:
  int32_t id = 0;
  int32_t isSignature = 0;         // "is_signature"; carried, not read
  Ptr<UserMoveCard> userMoveCard;  // "user_move_card"

  static JsonFields<WrestlerMoveCard> JsonFieldTable();
  bool Init(const Json& node) override;
};

}  // namespace Models
