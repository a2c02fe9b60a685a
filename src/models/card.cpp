/*
 * Binds the JSON of move cards, owned copies and wrestler assignments to their models. Fill first
 * runs the populator over a class's field table, then calls Init, which reads the dates and builds
 * the nested models. An assigned card thus pulls in its owned card, which in turn pulls in the
 * move itself.
 */
#include "models/card.h"

#include "models/build.h"
#include "models/wrestler.h"

namespace Models {

JsonFields<MoveCard> MoveCard::JsonFieldTable() {
  // Static, so the table is built once, on the first call, and stays in place for later ones.
  static const JsonField<MoveCard> fields[] = {
      {"id", &MoveCard::id},
      {"name", &MoveCard::name},
      {"pin", &MoveCard::pin},
      {"submit", &MoveCard::submit},
      {"move_card_type_id", &MoveCard::moveCardTypeID},
      {"min_damage", &MoveCard::minDamage},
      {"max_damage", &MoveCard::maxDamage},
  };
  return fields;
}

// The chain stops at the first failure: a bad "type" stays partly built in its field and
// moveCardWrestlerType is never attempted.
bool MoveCard::Init(const Json& node) {
  return BaseModel::Init(node) && InitSingle(type, node, "type") &&
         InitSingle(moveCardWrestlerType, node, "move_card_wrestler_type");
}

JsonFields<MoveCardType> MoveCardType::JsonFieldTable() {
  static const JsonField<MoveCardType> fields[] = {{"id", &MoveCardType::id}, {"name", &MoveCardType::name}};
  return fields;
}

JsonFields<MoveCardWrestlerType> MoveCardWrestlerType::JsonFieldTable() {
  static const JsonField<MoveCardWrestlerType> fields[] = {{"id", &MoveCardWrestlerType::id}};
  return fields;
}

// InitSingle constructs a WrestlerType here, so its full definition is needed, not just the
// forward declaration.
bool MoveCardWrestlerType::Init(const Json& node) {
  return BaseModel::Init(node) && InitSingle(wrestlerType, node, "wrestler_type");
}

JsonFields<UserMoveCard> UserMoveCard::JsonFieldTable() {
  static const JsonField<UserMoveCard> fields[] = {
      {"id", &UserMoveCard::id}, {"damage", &UserMoveCard::damage}, {"assigned", &UserMoveCard::assigned}};
  return fields;
}

// A missing or null "move_card" still counts as success, so moveCard can be unset on a model that
// was read without error.
bool UserMoveCard::Init(const Json& node) { return BaseModel::Init(node) && InitSingle(moveCard, node, "move_card"); }

JsonFields<WrestlerMoveCard> WrestlerMoveCard::JsonFieldTable() {
  static const JsonField<WrestlerMoveCard> fields[] = {{"id", &WrestlerMoveCard::id},
                                                       {"is_signature", &WrestlerMoveCard::isSignature}};
  return fields;
}

bool WrestlerMoveCard::Init(const Json& node) {
  return BaseModel::Init(node) && InitSingle(userMoveCard, node, "user_move_card");
}

}  // namespace Models
