/*
 * Builds the two card screens in memory and writes the JSON that answers their calls. A test
 * describes cards as CardSpec values, turns them into a collection or deck reply, and lets one of
 * the screen builders fill a root view with the component, its request components and the views
 * its fields point to. Item templates and fixed slots share the same small builders, so a card is
 * put together the same way in each place. Parts a screen has to reveal start hidden, which lets a
 * test tell a deliberate reveal from the starting state. The caller owns the event vector, which
 * must outlive the screen that records into it.
 */
#pragma once
// The card screens as the tests build them: every view their fields name,
// items carrying their components over a plain move-card view, and canned
// replies of the card calls. Every event the screens raise is recorded in
// order ("server failure", "logic <message>", "coins").
#include <string>
#include <vector>

#include "api/movecard.h"
#include "avatar/render_wrestler_stats.h"
#include "models/card.h"
#include "replay/move_card_fixture.h"
#include "screen_fixture.h"
#include "screens/cards/manage_move_cards_component.h"
#include "screens/cards/move_cards_component.h"
#include "screens/cards/render_all_move_card.h"
#include "screens/cards/render_assigned_move_card.h"
#include "screens/cards/render_manage_move_card.h"

namespace CardCalls {
inline constexpr const char* kDeck = "/api/movecard/getWrestlerMoveCards";
inline constexpr const char* kCollection = "/api/movecard/getUserMoveCards";
inline constexpr const char* kAssign = "/api/movecard/assignMoveCard";
inline constexpr const char* kRemove = "/api/movecard/removeMoveCard";
inline constexpr const char* kSignature = "/api/movecard/setSignature";
inline constexpr const char* kFinisher = "/api/movecard/setFinisher";
inline constexpr const char* kMerge = "/api/movecard/mergeMoveCards";
}  // namespace CardCalls

// One owned card: `id` of the copy, `move` of the move (which names it
// "Move <move>"), `type` 1 regular or 2 finisher.
struct CardSpec {
  int id;
  int move;
  int type = 1;
  bool assigned = false;
  int damage = 10;
};

// The copy and its move keep separate ids: {5, 2} gives copy 5 of move 2, named "Move 2". The
// maximum damage is fixed at 30, so a spec with damage 30 describes a card already at its limit.
inline std::string UserCardJson(const CardSpec& c) {
  return R"({"id":)" + std::to_string(c.id) + R"(,"damage":)" + std::to_string(c.damage) +
         R"(,"assigned":)" + (c.assigned ? "true" : "false") + R"(,"move_card":{"id":)" + std::to_string(c.move) +
         R"(,"name":"Move )" + std::to_string(c.move) + R"(","move_card_type_id":)" + std::to_string(c.type) +
         R"(,"max_damage":30}})";
}
// A card in a deck: the deck entry `100 + id` holding the owned card.
inline std::string DeckCardJson(const CardSpec& c) {
  // The offset keeps entry ids apart from card ids while card ids stay at 100 or below: card 5
  // sits in entry 105. A screen that sent one id in place of the other would then be noticed.
  return R"({"id":)" + std::to_string(100 + c.id) + R"(,"user_move_card":)" + UserCardJson(c) + "}";
}
// `item` turns one spec into its JSON object, which lets the collection and the deck share this
// loop. The comma goes in front of each object but the first, and no cards at all give "[]".
template <class F>
std::string JsonList(const std::vector<CardSpec>& cards, F item) {
  std::string out;
  for (const CardSpec& c : cards) out += (out.empty() ? "" : ",") + item(c);
  return "[" + out + "]";
}
inline std::string CollectionReply(const std::vector<CardSpec>& cards) {
  return R"({"status":0,"cards":)" + JsonList(cards, UserCardJson) + "}";
}
inline std::string DeckListReply(const std::vector<CardSpec>& cards) {
  return R"({"status":0,"cards":)" + JsonList(cards, DeckCardJson) + "}";
}
// `n` regular cards, ids 1..n, each a move of its own.
inline std::vector<CardSpec> Cards(int n) {
  std::vector<CardSpec> out;
  // Only id and move are given, so the defaults make each card regular, unassigned and of damage
  // 10.
  for (int i = 1; i <= n; ++i) out.push_back({i, i});
  return out;
}

// An item's move-card view: a plain view carrying the card with its parts.
inline Ref<View> CardObj(View& parent) {
  View& v = parent.CreateChild("moveCardObj");
  BuildMoveCardInto(v, false);
  // The view starts inactive, so ShownMove gives "" until the screen under test shows the card.
  v.SetActive(false);
  return v;
}
// The move name a card view shows ("" when none).
inline std::string ShownMove(const Ref<View>& cardObj) {
  // A missing view, a view without a card component, an inactive card and an inactive name text
  // all give "". Callers can compare the result without checking first, and text left on a hidden
  // card is not taken for a shown move.
  auto* card = cardObj ? cardObj->GetComponent<RenderMoveCard>() : nullptr;
  if (!card || !cardObj->ActiveSelf() || !card->moveNameText->GetView().ActiveSelf()) return "";
  return card->moveNameText->text;
}

// Both buttons and the card start hidden, so whichever of them is visible later was chosen by the
// screen. The signature view, the finisher view and the rows of the move list are all built from
// this.
inline void BuildAssignedSlotInto(View& v) {
  RenderAssignedMoveCard& slot = v.AddComponent<RenderAssignedMoveCard>();
  slot.moveCardObj = CardObj(v);
  slot.removeBtn = HiddenChild(v, "removeBtn");
  slot.addMoveBtn = HiddenChild(v, "addMoveBtn");
}

inline void BuildMoveCardsScreen(View& root, std::vector<std::string>& events) {
  MoveCardsComponent& s = root.AddComponent<MoveCardsComponent>();
  // The request components sit on the same view as the screen, one for each call that can be
  // answered here.
  root.AddComponent<API::MoveCard::GetWrestlerMoveCards::Request>();
  root.AddComponent<API::MoveCard::GetUserMoveCards::Request>();
  root.AddComponent<API::MoveCard::AssignMoveCard::Request>();
  root.AddComponent<API::MoveCard::RemoveMoveCard::Request>();
  root.AddComponent<API::MoveCard::SetSignature::Request>();
  root.AddComponent<API::MoveCard::SetFinisher::Request>();
  s.wrestlerName = root.CreateChild("wrestlerName").AddComponent<Text>();
  s.wrestlerStatsView = root.CreateChild("wrestlerStatsView").AddComponent<RenderWrestlerStats>();
  s.signatureCardView = HiddenChild(root, "signatureCardView");
  // The slot is built into the view just stored in the field, so the field has to be assigned
  // before it is dereferenced here.
  BuildAssignedSlotInto(*s.signatureCardView);
  s.finisherCardView = HiddenChild(root, "finisherCardView");
  BuildAssignedSlotInto(*s.finisherCardView);
  s.noSignatureText = HiddenChild(root, "noSignatureText");
  s.noFinisherText = HiddenChild(root, "noFinisherText");
  s.moveListContent = root.CreateChild("moveListContent");
  // Rows of the assigned list use the same builder as the two fixed slots, so a change to
  // BuildAssignedSlotInto reaches all three.
  s.assignedMoveCardTemplate = Template("AssignedMoveCard", BuildAssignedSlotInto);
  s.allCardsModal = HiddenChild(root, "allCardsModal");
  s.allMovesModalTitle = s.allCardsModal->CreateChild("allMovesModalTitle").AddComponent<Text>();
  s.allCardListContent = s.allCardsModal->CreateChild("allCardListContent");
  // Both fields name one view, so entries placed through either of them land in the same list.
  s.allMovesTransform = s.allCardListContent;
  s.allNoFinishersFoundText = HiddenChild(*s.allCardsModal, "allNoFinishersFoundText");
  // Use button and in-use mark both start hidden, so an entry shows neither until the screen
  // decides between them.
  s.allMoveCardTemplate = Template("AllMoveCard", [](View& v) {
    RenderAllMoveCard& entry = v.AddComponent<RenderAllMoveCard>();
    entry.moveCardObj = CardObj(v);
    entry.useBtn = HiddenChild(v, "useBtn");
    entry.inUseWrapper = HiddenChild(v, "inUseWrapper");
  });
  RecordFailuresAndCoins(s, events);
}

inline void BuildManageCardsScreen(View& root, std::vector<std::string>& events) {
  ManageMoveCardsComponent& s = root.AddComponent<ManageMoveCardsComponent>();
  root.AddComponent<API::MoveCard::GetUserMoveCards::Request>();
  root.AddComponent<API::MoveCard::MergeMoveCards::Request>();
  s.cardListContent = root.CreateChild("cardListContent");
  // As in the other screen, two fields share one list view.
  s.movesTransform = s.cardListContent;
  s.moveCardTemplate = Template("ManageMoveCard", [](View& v) {
    RenderManageMoveCard& item = v.AddComponent<RenderManageMoveCard>();
    item.moveCardObj = CardObj(v);
    item.chooseBtn = HiddenChild(v, "chooseBtn");
    item.chosenWrap = HiddenChild(v, "chosenWrap");
    item.viewBtn = HiddenChild(v, "viewBtn");
    item.unChooseBtn = HiddenChild(v, "unChooseBtn");
  });
  // Fills the wrap field through the reference and returns the card built inside it. The wrap has
  // to be assigned first because the card is built into it. `root` is captured by reference, which
  // is fine only because the lambda is used within this function.
  auto bigCard = [&root](const char* wrapName, Ref<View>& wrap) {
    wrap = HiddenChild(root, wrapName);
    return Ref<RenderMoveCard>(*BuildMoveCard(*wrap, false).card);
  };
  s.fullviewMoveCard = bigCard("fullviewWrap", s.fullviewWrap);
  s.newMergeviewMoveCard = bigCard("newMergeviewWrap", s.newMergeviewWrap);
  // The off button starts visible and the on button hidden, which is the state before any cards
  // are chosen for a merge.
  s.mergeButtonOff = root.CreateChild("mergeButtonOff");
  s.mergeButtonOn = HiddenChild(root, "mergeButtonOn");
  s.mergeTutorial = HiddenChild(root, "mergeTutorial");
  s.mergeHelper = HiddenChild(root, "mergeHelper");
  // These three are not hidden one by one; they sit under the hidden helper and appear together
  // with it.
  s.mergeHelperText = s.mergeHelper->CreateChild("mergeHelperText");
  s.mergeCostText = s.mergeHelper->CreateChild("mergeCostText");
  s.mergeBtn = s.mergeHelper->CreateChild("mergeBtn");
  s.wrestlerMoveCardWarning = HiddenChild(root, "wrestlerMoveCardWarning");
  s.noCardsWrap = HiddenChild(root, "noCardsWrap");
  RecordFailuresAndCoins(s, events);
}
