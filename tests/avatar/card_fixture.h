/*
 * Builds small view trees with their components wired by hand, for tests of the wrestler card and
 * its parts. Each builder adds a root under the given parent, attaches the component, creates the
 * child views and puts them in the component's fields, then returns a struct of plain pointers to
 * the same objects. BuildCard reuses the other builders for its nested parts, and MakeWrestler
 * supplies a model to show. The pointers are good only while the view tree lives.
 */
#pragma once
// The stat bars, the type icon and the wrestler card built from plain views.
#include <memory>
#include <string>
#include <vector>

#include "avatar/figure_fixture.h"
#include "avatar/render_wrestler_stats.h"
#include "avatar/render_wrestler_type.h"
#include "avatar/wrestler_card_component.h"
#include "models/wrestler.h"
#include "platform/image.h"
#include "platform/text.h"

// One stat's views, by its name in the bars.
struct StatViews {
  Text* text;
  Image* bar;
  View *good, *warn, *full;
  // "Good", "Warn", "Full", or the shown markers joined when not exactly one.
  std::string Marker() const {
    std::string out;
    // The order is fixed, so Good and Full shown together always read "Good+Full". With no marker
    // shown the text stays empty and becomes "none".
    for (auto [name, v] : {std::pair{"Good", good}, std::pair{"Warn", warn}, std::pair{"Full", full}})
      if (v->ActiveSelf()) out += out.empty() ? name : std::string("+") + name;
    return out.empty() ? "none" : out;
  }
};

struct StatsFixture {
  View* root = nullptr;
  RenderWrestlerStats* stats = nullptr;
  StatViews technical, highflying, brawling, powerhouse;
};

inline StatsFixture BuildStats(View& parent) {
  StatsFixture f;
  View& root = parent.CreateChild("WrestlerStats");
  f.root = &root;
  auto& s = root.AddComponent<RenderWrestlerStats>();
  f.stats = &s;
  // Makes one stat's row and fills the component's own fields through the reference parameters.
  // The three marker views have the same type, so passing them in the wrong order would still
  // compile: keep good, warn, full.
  auto stat = [&root](const std::string& prefix, const std::string& textName, const std::string& barName,
                      const std::string& marker, Ref<Text>& text, Ref<Image>& bar, Ref<View>& good, Ref<View>& warn,
                      Ref<View>& full) {
    View& row = root.CreateChild(prefix);
    text = row.CreateChild(textName).AddComponent<Text>();
    bar = row.CreateChild(barName).AddComponent<Image>();
    good = row.CreateChild(marker + "StatGood");
    warn = row.CreateChild(marker + "StatWarn");
    full = row.CreateChild(marker + "StatFull");
    // Read back from the fields just set, so the test looks at exactly the views the component was
    // given.
    return StatViews{text.Get(), bar.Get(), good.Get(), warn.Get(), full.Get()};
  };
  f.technical = stat("Technical", "technicalText", "technicalBar", "technical", s.technicalText, s.technicalBar,
                     s.technicalStatGood, s.technicalStatWarn, s.technicalStatFull);
  f.highflying = stat("Highflying", "highflyingText", "highflyingBar", "highflying", s.highflyingText, s.highflyingBar,
                      s.highflyingStatGood, s.highflyingStatWarn, s.highflyingStatFull);
  // The marker prefix here is "brawler", not the "brawling" of the text and bar; the component's
  // fields are split the same way.
  f.brawling = stat("Brawling", "brawlingText", "brawlingBar", "brawler", s.brawlingText, s.brawlingBar,
                    s.brawlerStatGood, s.brawlerStatWarn, s.brawlerStatFull);
  // Here the text and bar use the short "power", while the markers use "powerhouse".
  f.powerhouse = stat("Powerhouse", "powerText", "powerBar", "powerhouse", s.powerText, s.powerBar,
                      s.powerhouseStatGood, s.powerhouseStatWarn, s.powerhouseStatFull);
  return f;
}

struct TypeFixture {
  RenderWrestlerType* type = nullptr;
  View* root = nullptr;
  // The names of the icons shown.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    // Each active child counts as an icon, so nothing but icons may be added under this root. The
    // names come in the order of the children.
    for (View* c : root->Children())
      if (c->ActiveSelf()) out.push_back(c->Name());
    return out;
  }
};

inline TypeFixture BuildType(View& parent) {
  TypeFixture f;
  View& root = parent.CreateChild("WrestlerType");
  f.root = &root;
  auto& t = root.AddComponent<RenderWrestlerType>();
  f.type = &t;
  t.technicalIcon = root.CreateChild("technicalIcon");
  t.brawlerIcon = root.CreateChild("brawlerIcon");
  t.highflyerIcon = root.CreateChild("highflyerIcon");
  t.powerhouseIcon = root.CreateChild("powerhouseIcon");
  return f;
}

struct CardFixture {
  View* root = nullptr;
  WrestlerCardComponent* card = nullptr;
  FigureFixture figure;
  StatsFixture stats;
  TypeFixture type;
};

inline CardFixture BuildCard(View& parent) {
  CardFixture f;
  View& root = parent.CreateChild("WrestlerCard");
  f.root = &root;
  auto& card = root.AddComponent<WrestlerCardComponent>();
  f.card = &card;
  card.wrestleName = root.CreateChild("wrestleName").AddComponent<Text>();
  card.popText = root.CreateChild("popText").AddComponent<Text>();
  f.type = BuildType(root);
  // The shared builder names its root "WrestlerType"; inside the card the view takes the name of
  // the field that holds it. The stats root is renamed below for the same reason.
  f.type.root->SetName("wrestlerTypeView");
  card.wrestlerTypeView = f.type.root;
  f.figure = BuildFigure(root, "wrestlerAvatarView");
  card.wrestlerAvatarView = f.figure.root;
  f.stats = BuildStats(root);
  f.stats.root->SetName("wrestlerStatsView");
  card.wrestlerStatsView = f.stats.root;
  card.trainerIcon = root.CreateChild("trainerIcon");
  // These three parts start hidden, so one found shown later was turned on after the build. The
  // trainer icon is left as it was created.
  for (View* v : {card.wrestlerTypeView.Get(), card.wrestlerAvatarView.Get(), card.wrestlerStatsView.Get()})
    v->SetActive(false);
  return f;
}

// A fresh wrestler on each call, nested models included, so a test can change its own without
// touching another's.
inline Ptr<Models::Wrestler> MakeWrestler() {
  auto w = std::make_shared<Models::Wrestler>();
  w->id = 17;
  w->name = "Brick Halloran";
  w->popularity = 12500;
  w->isChampion = 1;
  w->isTrainer = 0;
  // The limits are chosen against the stats below: 73 of 80, 64 of 80, 90 of 90 and 85 of 100, so
  // only brawling stands at its maximum.
  w->maxTechnical = 80, w->maxHighflying = 80, w->maxBrawling = 90, w->maxPowerhouse = 100;
  w->wrestlerStats = std::make_shared<Models::WrestlerStats>();
  w->wrestlerStats->technical = 73;
  w->wrestlerStats->highflying = 64;
  w->wrestlerStats->brawling = 90;
  w->wrestlerStats->powerhouse = 85;
  w->wrestlerType = std::make_shared<Models::WrestlerType>();
  w->wrestlerType->id = 2;
  w->wrestlerAvatar = MakeAvatar("powerb", "P-STRAPS", 6);
  return w;
}
