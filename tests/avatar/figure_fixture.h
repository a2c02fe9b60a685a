#pragma once
// A wrestler's figure built from plain views, as the scene builds it: every
// head, body, wrapper, gear piece and belt present and named after its field
// (gear pieces after their keys), wired into a RenderWrestlerAvatar.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "avatar/render_wrestler_avatar.h"
#include "models/gear.h"
#include "models/wrestler.h"
#include "platform/animator.h"
#include "platform/view.h"

inline constexpr int kFixtureHeads = 12;

struct FigureFixture {
  View* root = nullptr;
  RenderWrestlerAvatar* figure = nullptr;

  // The named parts seen on screen (active in the hierarchy), sorted.
  std::vector<std::string> Seen() const {
    std::vector<std::string> out;
    Collect(*root, out);
    std::sort(out.begin(), out.end());
    return out;
  }
  // A part by name anywhere in the figure (the first found, depth first).
  View* Part(const std::string& name) const { return FindDeep(*root, name); }

 private:
  static bool IsPart(const View& v) { return v.ChildCount() == 0; }
  static void Collect(const View& v, std::vector<std::string>& out) {
    for (View* c : v.Children()) {
      if (!c->ActiveInHierarchy()) continue;
      if (IsPart(*c)) out.push_back(c->Name());
      Collect(*c, out);
    }
  }
  static View* FindDeep(const View& v, const std::string& name) {
    for (View* c : v.Children()) {
      if (c->Name() == name) return c;
      if (View* found = FindDeep(*c, name)) return found;
    }
    return nullptr;
  }
};

// Gear pieces of each family's "Gear" group. "HF-B-SASH" passes two family
// tests, so both groups hold a piece of that name.
inline const std::vector<std::string> kPowerGear = {"P-STRAPS", "P-BOOTS", "Avalanche", "Cecil"};
inline const std::vector<std::string> kHighFlyerGear = {"HF-MANTLE", "HF-TIGHTS", "HF-WRAPS", "HF-B-SASH"};
inline const std::vector<std::string> kBrawlerGear = {"B-VEST", "B-TAPE", "B-BOOTS", "HF-B-SASH"};
inline const std::vector<std::string> kTechnicalGear = {"T-KNEEPADS", "T-ELBOWPADS", "T-JACKET"};

inline FigureFixture BuildFigure(View& parent, const std::string& name = "WrestlerAvatar") {
  FigureFixture f;
  View& root = parent.CreateChild(name);
  f.root = &root;
  root.AddComponent<Animator>();
  auto& fig = root.AddComponent<RenderWrestlerAvatar>();
  f.figure = &fig;
  auto family = [&root](const std::string& wrapperName, Ref<View>& wrapper,
                        std::vector<std::pair<std::string, Ref<View>*>> bodies, const std::vector<std::string>& gear) {
    View& w = root.CreateChild(wrapperName);
    wrapper = w;
    for (auto& [bodyName, slot] : bodies) {
      *slot = w.CreateChild(bodyName);
      (*slot)->SetActive(false);
    }
    View& group = w.CreateChild("Gear");
    for (const auto& key : gear) group.CreateChild(key).SetActive(false);
    w.SetActive(false);
  };
  family("powerhouseWrapper", fig.powerhouseWrapper,
         {{"powerBodyA", &fig.powerBodyA}, {"powerBodyB", &fig.powerBodyB}, {"powerBodyC", &fig.powerBodyC}}, kPowerGear);
  family("technicalWrapper", fig.technicalWrapper, {{"techBody", &fig.techBody}, {"techBodyB", &fig.techBodyB}},
         kTechnicalGear);
  family("hfWrapper", fig.hfWrapper, {{"hfBody", &fig.hfBody}, {"hfBodyB", &fig.hfBodyB}}, kHighFlyerGear);
  family("brawlerWrapper", fig.brawlerWrapper, {{"brawlerBody", &fig.brawlerBody}, {"brawlerBodyB", &fig.brawlerBodyB}},
         kBrawlerGear);
  for (auto [beltName, slot] : {std::pair{"BattleBeltAll", &fig.BattleBeltAll}, std::pair{"BattleBeltPow", &fig.BattleBeltPow},
                                std::pair{"WorldChampAll", &fig.WorldChampAll}, std::pair{"WorldChampPow", &fig.WorldChampPow}}) {
    *slot = root.CreateChild(beltName);
    (*slot)->SetActive(false);
  }
  View& heads = root.CreateChild("heads");
  for (int i = 1; i <= kFixtureHeads; ++i) {
    View& head = heads.CreateChild("Head" + std::to_string(i));
    head.SetActive(false);
    fig.heads.push_back(head);
  }
  return f;
}

// An avatar from its keys; a head id of 0 means no head, an empty key no body or gear.
inline Ptr<Models::WrestlerAvatar> MakeAvatar(const std::string& body, const std::string& gear, int head = 0) {
  auto a = std::make_shared<Models::WrestlerAvatar>();
  if (head != 0) {
    a->avatarHead = std::make_shared<Models::AvatarHead>();
    a->avatarHead->id = head;
  }
  if (!body.empty()) {
    a->avatarBody = std::make_shared<Models::AvatarBody>();
    a->avatarBody->keyName = body;
  }
  if (!gear.empty()) {
    a->gear = std::make_shared<Models::Gear>();
    a->gear->keyName = gear;
  }
  return a;
}
