#pragma once
// Match scripts made up at random for the player's property tests: valid ones
// that keep every rule the player relies on, with the time the ring needs to
// play them, and broken ones made from those by one fault each.
#include <random>
#include <string>
#include <vector>

#include "ring_fixture.h"

namespace RingTest {

struct GeneratedScript {
  int entrants = 2;
  bool elimination = false;
  std::vector<std::string> steps;  // JSON objects, or "null"
  double seconds = 0;              // from Render() to the winner screen
  int winner = 0;
  std::vector<int> left;           // wrestler ids that left the ring

  std::string Text() const {
    std::string text = "[";
    for (const std::string& s : steps) text += (text.size() > 1 ? "," : "") + s;
    return text + "]";
  }
};

class ScriptGenerator {
 public:
  explicit ScriptGenerator(unsigned seed) : rng_(seed) {}

  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  // A script for 2..8 entrants (wrestlers 11, 12, ...) naming cards 1..5.
  GeneratedScript Valid() {
    GeneratedScript g;
    g.entrants = Between(2, 8);
    g.elimination = Chance(0.4);
    std::vector<int> inRing;
    for (int i = 0; i < g.entrants; ++i) inRing.push_back(11 + i);
    g.steps.push_back(Start(g.elimination));
    g.seconds = 0.5;
    const int count = Between(0, 14);
    for (int k = 0; k < count; ++k) {
      int a = Pick(inRing), d = Pick(inRing);
      auto other = [&]() -> std::optional<int32_t> {
        std::vector<int> rest;
        for (int w : inRing)
          if (w != a && w != d) rest.push_back(w);
        if (rest.empty() || Chance(0.5)) return std::nullopt;
        return Pick(rest);
      };
      switch (Between(0, 6)) {
        case 0:
        case 1:
          g.steps.push_back(Move(a, d, Between(1, 5), Real(0, 30), Real(0, 200), Real(1, 2), Real(1, 2), Between(1, 20)));
          g.seconds += 5.0;
          break;
        case 2:
          g.steps.push_back(Gimmick(a, d, Between(1, 6), Real(0, 30), Real(0, 200), Real(1, 2), Real(1, 2)));
          g.seconds += 5.0;
          break;
        case 3: {
          // A successful pin takes the wrestler out only in an elimination match.
          bool pinned = inRing.size() > 2 && Chance(0.4);
          g.steps.push_back(Pin(a, d, pinned, other()));
          g.seconds += pinned ? 5.0 : 3.8;
          if (pinned && g.elimination) Leave(g, inRing, d);
          break;
        }
        case 4: {
          bool escaped = inRing.size() > 2 && Chance(0.4);
          g.steps.push_back(Escape(d, d, escaped, other()));
          g.seconds += 3.5;
          if (escaped) Leave(g, inRing, d);
          break;
        }
        case 5: {
          bool out = inRing.size() > 2 && Chance(0.5);
          g.steps.push_back(Eliminate(a, d, out));
          g.seconds += 2.0;
          if (out) Leave(g, inRing, d);
          break;
        }
        default:
          g.steps.push_back(R"({"type":"taunt","from_wrestler":)" + std::to_string(a) + "}");
          g.seconds += 0.5;
      }
    }
    g.winner = Pick(inRing);
    g.steps.push_back(End(g.winner));
    return g;
  }

  // The same script with one fault: a wrestler or card that is not in the
  // match, a move without one of its values, an empty slot, a step of no
  // known type, no "end_match", a cut-off text, or a member of the wrong kind.
  std::string Broken(GeneratedScript g) {
    size_t at = static_cast<size_t>(Between(0, static_cast<int>(g.steps.size()) - 1));
    std::string& step = g.steps[at];
    switch (Between(0, 7)) {
      case 0:
        Replace(step, "\"to_wrestler\":", "\"to_wrestler\":9" );
        Replace(step, "\"winner\":", "\"winner\":9");
        break;
      case 1:
        Replace(step, "\"move_card_id\":", "\"move_card_id\":6");
        Replace(step, "\"ruin_wrestler\":", "\"ruin_wrestler\":-");
        break;
      case 2:
        for (const char* member : {"\"damage\":", "\"to_wrestler_health\":", "\"from_wrestler_mom\":"})
          Replace(step, member, "\"unused\":");
        break;
      case 3:
        step = "null";
        break;
      case 4:
        step = R"({"type":"pin","from_wrestler":11})";
        break;
      case 5:
        g.steps.pop_back();
        break;
      case 6: {
        std::string text = g.Text();
        return text.substr(0, static_cast<size_t>(Between(0, static_cast<int>(text.size()))));
      }
      default:
        Replace(step, "\"type\":", "\"type\":7,\"was\":");
    }
    return g.Text();
  }

 private:
  int Pick(const std::vector<int>& from) { return from[static_cast<size_t>(Between(0, static_cast<int>(from.size()) - 1))]; }
  static void Leave(GeneratedScript& g, std::vector<int>& inRing, int wrestler) {
    std::erase(inRing, wrestler);
    g.left.push_back(wrestler);
  }
  static void Replace(std::string& text, const std::string& what, const std::string& with) {
    size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
  }

  std::mt19937 rng_;
};

}  // namespace RingTest
