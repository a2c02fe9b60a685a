#pragma once
// The ring as the viewer holds it, built by the scene's own ring builder,
// and replays made the way a reply makes them: JSON read through the models.
//
//   RingFixture ring;
//   ring.Play(Replay().Script({Start(), Move(11, 12, 3, 12.7f, 187.3f, 1.2f, 1.1f), End(11)}));
//   ring.At(0.5);                       // half a second after Render()
//   EXPECT_EQ(ring.State(), "card:B msg atk:A def:B ind:B");
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "models/build.h"
#include "models/match.h"
#include "platform/app.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/text.h"
#include "platform/view.h"
#include "replay/render_match.h"
#include "scenes/replay/match_ring.h"

namespace RingTest {

// --- steps, written as the server writes them ---------------------------------

inline std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

inline std::string Start(bool elimination = false) {
  return std::string(R"({"type":"start_match","isElimination":)") + (elimination ? "true" : "false") + "}";
}
inline std::string End(int32_t winner) { return R"({"type":"end_match","winner":)" + std::to_string(winner) + "}"; }
inline std::string Move(int32_t from, int32_t to, int32_t card, float damage, float health, float fromMom, float toMom,
                        int32_t printed = 9) {
  return R"({"type":"move","from_wrestler":)" + std::to_string(from) + R"(,"to_wrestler":)" + std::to_string(to) +
         R"(,"move_card_id":)" + std::to_string(card) + R"(,"move_card_damage":)" + std::to_string(printed) +
         R"(,"damage":)" + Num(damage) + R"(,"to_wrestler_health":)" + Num(health) + R"(,"from_wrestler_mom":)" +
         Num(fromMom) + R"(,"to_wrestler_mom":)" + Num(toMom) + "}";
}
inline std::string Gimmick(int32_t from, int32_t to, int32_t picture, float damage, float health, float fromMom,
                           float toMom) {
  return R"({"type":"gimmick_move","from_wrestler":)" + std::to_string(from) + R"(,"to_wrestler":)" +
         std::to_string(to) + R"(,"gimmick_move_card_id":)" + std::to_string(picture) +
         R"(,"move_card_damage":7,"damage":)" + Num(damage) + R"(,"to_wrestler_health":)" + Num(health) +
         R"(,"from_wrestler_mom":)" + Num(fromMom) + R"(,"to_wrestler_mom":)" + Num(toMom) + "}";
}
inline std::string Ruin(std::optional<int32_t> ruin) {
  return ruin ? R"(,"ruin_wrestler":)" + std::to_string(*ruin) : "";
}
inline std::string Pin(int32_t from, int32_t to, bool pinned, std::optional<int32_t> ruin = {}) {
  return R"({"type":"pin","from_wrestler":)" + std::to_string(from) + R"(,"to_wrestler":)" + std::to_string(to) +
         R"(,"pinned":)" + (pinned ? "true" : "false") + R"(,"broke_pin":)" + (pinned ? "false" : "true") + Ruin(ruin) +
         "}";
}
inline std::string Escape(int32_t from, int32_t to, bool escaped, std::optional<int32_t> ruin = {}) {
  return R"({"type":"escape","from_wrestler":)" + std::to_string(from) + R"(,"to_wrestler":)" + std::to_string(to) +
         R"(,"escaped":)" + (escaped ? "true" : "false") + Ruin(ruin) + "}";
}
inline std::string Eliminate(int32_t from, int32_t to, bool out) {
  return R"({"type":"elimination","from_wrestler":)" + std::to_string(from) + R"(,"to_wrestler":)" +
         std::to_string(to) + R"(,"out":)" + (out ? "true" : "false") + "}";
}

// --- a replay -------------------------------------------------------------------

// The entrants are wrestlers 11, 12, 13, ... named Ace, Blaze, Cruz, ...;
// move cards 1..5 are named "Card 1".."Card 5". The script is a JSON array
// text (or, with RawScript, any text at all).
class Replay {
 public:
  static inline const char* kNames[] = {"Ace", "Blaze", "Cruz", "Duke", "Echo", "Flint", "Gale", "Hawk", "Ivy", "Jinx"};

  Replay& Entrants(int n) {
    entrants_ = n;
    return *this;
  }
  Replay& Cage(bool cage = true) {
    gimmick_ = cage ? 2 : 0;
    return *this;
  }
  Replay& Background(int id) {
    background_ = id;
    return *this;
  }
  // The show slot's win condition (1 unless set).
  Replay& WinCondition(int condition) {
    winCondition_ = condition;
    return *this;
  }
  Replay& Script(std::initializer_list<std::string> steps) {
    std::string text = "[";
    for (const std::string& s : steps) text += (text.size() > 1 ? "," : "") + s;
    script_ = text + "]";
    hasScript_ = true;
    return *this;
  }
  Replay& RawScript(std::string text) {
    script_ = std::move(text);
    hasScript_ = true;
    return *this;
  }
  Replay& NoScript() {
    hasScript_ = false;
    return *this;
  }
  // Entry `index` comes without its wrestler.
  Replay& WithoutWrestler(int index) {
    withoutWrestler_ = index;
    return *this;
  }
  // The replay's move cards, by id (1..5 unless set).
  Replay& Cards(std::vector<int> ids) {
    cards_ = std::move(ids);
    return *this;
  }
  Replay& NoMatch() {
    noMatch_ = true;
    return *this;
  }
  // The whole "match_replay" object as the server sends it.
  std::string Json() const;
  // Read through the models as a reply is; `strict` expects every member to
  // read (broken replies are read as far as they go).
  Ptr<Models::MatchReplay> Build(bool strict = true) const;

 private:
  int entrants_ = 2;
  int gimmick_ = 0;
  int background_ = 1;
  int winCondition_ = 1;
  std::string script_ = "[]";
  bool hasScript_ = true;
  int withoutWrestler_ = -1;
  std::vector<int> cards_ = {1, 2, 3, 4, 5};
  bool noMatch_ = false;
};

inline std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

inline std::string WrestlerJson(int i) {
  static const char* kBodies[] = {"powera", "technical", "highflyer", "brawler", "powerb",
                                  "technicalb", "highflyerb", "brawlerb", "powerc", "powera"};
  static const char* kGear[] = {"P-BOOTS", "T-JACKET", "HF-MANTLE", "B-VEST", "P-STRAPS",
                                "T-KNEEPADS", "HF-TIGHTS", "B-TAPE", "Avalanche", "Cecil"};
  std::string id = std::to_string(11 + i);
  return R"({"id":)" + id + R"(,"name":")" + Replay::kNames[i % 10] + R"(","is_champion":1,"avatar":{"id":)" + id +
         R"(,"head":{"id":)" + std::to_string(i % 12 + 1) + R"(},"body":{"id":1,"key_name":")" + kBodies[i % 10] +
         R"("},"gear":{"id":1,"key_name":")" + kGear[i % 10] + R"("}},"current_stats":{"id":)" + id +
         R"(,"highflying":42,"powerhouse":73,"brawling":55,"technical":61}})";
}

inline std::string Replay::Json() const {
  std::string entries = "[";
  for (int i = 0; i < entrants_; ++i)
    entries += std::string(i ? "," : "") + R"({"id":)" + std::to_string(100 + i) + R"(,"wrestler":)" +
               (i == withoutWrestler_ ? "null" : WrestlerJson(i)) + "}";
  entries += "]";
  std::string cards = "[";
  for (int id : cards_)
    cards += std::string(cards.size() > 1 ? "," : "") + R"({"id":)" + std::to_string(id) + R"(,"name":"Card )" +
             std::to_string(id) + R"(","move_card_type_id":)" + (id == 5 ? "2" : "1") +
             R"(,"max_damage":20,"move_card_wrestler_type":{"id":1,"wrestler_type":{"id":)" + std::to_string(id % 4 + 1) +
             "}}}";
  cards += "]";
  std::string type = R"({"id":4,"name":"Match","gimmick_match_type_id":)" + std::to_string(gimmick_) + "}";
  std::string match = R"({"id":77,"completed":1,"type":)" + type +
                      R"(,"show_card":{"id":5,"show":{"id":2,"name":"Show","show_bg_id":)" +
                      std::to_string(background_) + R"(}},"entries":)" + entries +
                      (hasScript_ ? R"(,"script":)" + Quoted(script_) : std::string()) + "}";
  return R"({"match":)" + (noMatch_ ? "null" : match) + R"(,"show_match_type":{"id":3,"win_condition":)" + std::to_string(winCondition_) + R"(,"match_type":)" + type +
         R"(},"move_cards":)" + cards + "}";
}

inline Ptr<Models::MatchReplay> Replay::Build(bool strict) const {
  JsonDocument document;
  std::string text = Json();
  EXPECT_TRUE(document.Parse(text)) << text;
  auto replay = MakePtr<Models::MatchReplay>();
  bool read = Models::Fill(*replay, document.Root());
  if (strict) {
    EXPECT_TRUE(read) << text;
  }
  return replay;
}

// --- the ring ---------------------------------------------------------------------

struct RingFixture {
  App app;
  // The ring sits in the viewer, which is hidden when the match ends; the
  // message timer sits outside it, on the scene root.
  View& viewer = app.SceneRoot().CreateChild("matchViewerView");
  RenderMatch& player = MatchRing::Build(viewer, app.SceneRoot());
  View& ring = player.GetView();
  LogCapture log;
  int finished = 0;
  Ticks startedAt = 0;

  RingFixture() {
    // Frames of a tenth of a second: every wait of the player ends on a frame.
    app.targetFrameRate = 10;
    Log::SetEchoToStderr(false);
    player.OnFinishedMatchReplay.AddListener([this] { ++finished; });
  }

  void Play(const Replay& replay) { Play(replay.Build()); }
  void Play(Ptr<Models::MatchReplay> replay) {
    player.matchReplay = std::move(replay);
    startedAt = app.Now();
    player.Render();
  }

  // Runs the game until `seconds` after the last Render().
  void At(double seconds) {
    Ticks end = startedAt + SecondsToTicks(seconds);
    if (app.Now() < end) app.Advance(TicksToSeconds(end - app.Now()));
  }

  View* Find(const std::string& path) const { return ring.Find(path); }
  View& Figure(int i) const { return *player.wrestlerObjects.at(static_cast<size_t>(i)); }
  bool Shown(const std::string& path) const {
    View* v = Find(path);
    return v && v->ActiveSelf();
  }
  std::string TextAt(View& root, const std::string& path) const {
    View* v = root.Find(path);
    Text* t = v ? v->GetComponent<Text>() : nullptr;
    return t ? t->GetText() : "<none>";
  }
  std::string Message() const { return TextAt(ring, "eliminationTextWrap/eliminationText"); }
  float Fill(int figure, const std::string& path) const {
    View* v = Figure(figure).Find(path);
    Image* image = v ? v->GetComponent<Image>() : nullptr;
    return image ? image->Fill() : -1;
  }
  int Warnings() const { return static_cast<int>(log.Messages(LogLevel::Warning).size()); }

  // What the ring shows of a step, as short words in a fixed order: the
  // start banner, the message panel, the count and escape displays, and for
  // each figure of the match (A, B, C, ...) its card, move marker, damage
  // number, attack and defence dots, or "out" once it has left the ring; the
  // winner plate; "norow" once the figures' row is hidden.
  std::string State(int entrants = 2) const {
    std::vector<std::string> words;
    auto add = [&](bool on, const std::string& word) {
      if (on) words.push_back(word);
    };
    add(Shown("startTextWrap"), "start");
    add(Shown("eliminationTextWrap"), "msg");
    add(Shown("PinWrap"), "pin");
    add(Shown("PinWrap/Count1"), "1");
    add(Shown("PinWrap/Count2"), "2");
    add(Shown("PinWrap/Count3"), "3");
    add(Shown("PinWrap/CountNo"), "kick");
    add(Shown("EscapeWrap"), "esc");
    add(Shown("EscapeWrap/EscapeAttemptText"), "try");
    add(Shown("EscapeWrap/EscapeSuccess"), "ok");
    add(Shown("EscapeWrap/EscapeNo"), "no");
    for (int i = 0; i < entrants; ++i) {
      View& f = Figure(i);
      std::string who(1, static_cast<char>('A' + i));
      if (!f.ActiveSelf()) {
        words.push_back("out:" + who);
        continue;
      }
      auto on = [&](const char* path) { return f.Find(path) && f.Find(path)->ActiveSelf(); };
      add(on("MoveCard"), "card:" + who);
      add(on("DamageIndicator"), "ind:" + who);
      add(on("Damage"), "dmg:" + who);
      add(on("NamePlate/AttackDot"), "atk:" + who);
      add(on("NamePlate/DefendDot"), "def:" + who);
    }
    add(Shown("winnerScreen"), "winner");
    add(!Shown("wrestlersWrap"), "norow");
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
  }
};

}  // namespace RingTest
