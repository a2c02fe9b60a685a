#pragma once
// A move card built from plain views, every part named after its field and
// hidden, the way the scene builds it.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "models/card.h"
#include "models/wrestler.h"
#include "platform/animator.h"
#include "platform/text.h"
#include "platform/view.h"
#include "replay/render_move_card.h"

inline constexpr int kFixtureMoves = 24;
inline constexpr int kFixtureGimmicks = 6;

struct MoveCardFixture {
  View* root = nullptr;
  RenderMoveCard* card = nullptr;
  Animator* anim = nullptr;
  // The parts shown, sorted (pictures as "Move<n>" and "Gimmick<n>").
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (View* c : root->Children())
      if (c->ActiveSelf()) out.push_back(c->Name());
    std::sort(out.begin(), out.end());
    return out;
  }
};

// Builds the parts into `root`, which carries the card (and an animator
// when `withAnimator`), in the order a scene would add them.
inline MoveCardFixture BuildMoveCardInto(View& root, bool withAnimator = true) {
  MoveCardFixture f;
  f.root = &root;
  auto& c = root.AddComponent<RenderMoveCard>();
  f.card = &c;
  if (withAnimator) f.anim = &root.AddComponent<Animator>();
  auto part = [&root](const char* name, Ref<View>& slot) {
    slot = root.CreateChild(name);
    slot->SetActive(false);
  };
  part("regularBG", c.regularBG), part("regularTop", c.regularTop);
  part("finisherBG", c.finisherBG), part("finisherTop", c.finisherTop);
  part("hfBG", c.hfBG), part("powerBG", c.powerBG), part("techBG", c.techBG), part("brawlBG", c.brawlBG);
  part("pinWrap", c.pinWrap), part("pinCard1", c.pinCard1), part("breakPin1", c.breakPin1);
  part("eliminationWrap", c.eliminationWrap), part("eliminationCard1", c.eliminationCard1);
  part("gimmickMoveWrap", c.gimmickMoveWrap);
  part("escapeWrap", c.escapeWrap), part("escapeCard1", c.escapeCard1), part("breakEscape1", c.breakEscape1);
  part("maxDamage", c.maxDamage);
  for (auto [name, slot] : {std::pair{"damageText", &c.damageText}, std::pair{"moveNameText", &c.moveNameText}}) {
    View& v = root.CreateChild(name);
    *slot = v.AddComponent<Text>();
    v.SetActive(false);
  }
  for (int i = 1; i <= kFixtureMoves; ++i) {
    c.regularMoves.push_back(root.CreateChild("Move" + std::to_string(i)));
    c.regularMoves.back()->SetActive(false);
  }
  for (int i = 1; i <= kFixtureGimmicks; ++i) {
    c.gimmickMoveCards.push_back(root.CreateChild("Gimmick" + std::to_string(i)));
    c.gimmickMoveCards.back()->SetActive(false);
  }
  // The maximum-damage number sits in its box.
  c.maxDamageText = c.maxDamage->CreateChild("maxDamageText").AddComponent<Text>();
  return f;
}

inline MoveCardFixture BuildMoveCard(View& parent, bool withAnimator = true) {
  return BuildMoveCardInto(parent.CreateChild("MoveCard"), withAnimator);
}

// A move card: its id picks the picture, its type the frame (2 = finisher),
// `style` the wrestler-type background (0: no type at all).
inline Ptr<Models::MoveCard> MakeMove(int id, int type = 1, int style = 2, const std::string& name = "Spinebuster") {
  auto m = std::make_shared<Models::MoveCard>();
  m->id = id;
  m->name = name;
  m->moveCardTypeID = type;
  m->maxDamage = 40;
  if (style != 0) {
    m->moveCardWrestlerType = std::make_shared<Models::MoveCardWrestlerType>();
    m->moveCardWrestlerType->wrestlerType = std::make_shared<Models::WrestlerType>();
    m->moveCardWrestlerType->wrestlerType->id = style;
  }
  return m;
}
