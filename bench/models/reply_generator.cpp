/*
 * Builds the reply by appending JSON text piece by piece. MakeRosterReply writes the envelope and
 * asks Writer::Wrestler for one full record after another; a full wrestler calls Match, which
 * calls Wrestler again for both entrants in short form and embeds the text from Script. All of
 * them draw from one random engine, so adding, removing or moving a draw changes the values that
 * follow it for the same seed.
 */
#include "reply_generator.h"

#include <random>

namespace {

// Wrestler and Match return complete JSON objects, and their callers add keys and commas. Names
// and other literals go in unescaped, so they must hold no quotes or backslashes.
class Writer {
 public:
  explicit Writer(uint32_t seed) : random_(seed) {}

  // Both ends are included, so array picks pass the last index, not the length.
  int Number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // The cast cuts instead of rounding: 13.579 becomes 1357, then 13.57.
  double Fraction(double low, double high) {
    // Two decimals, as the server writes health and momentum.
    return static_cast<int>(std::uniform_real_distribution<double>(low, high)(random_) * 100) / 100.0;
  }
  std::string Name() {
    static const char* first[] = {"Ava", "Rex", "Kai", "Mara", "Jax", "Nova", "Cole", "Zed", "Lina", "Bo"};
    static const char* last[] = {"Storm", "Steel", "Viper", "Blaze", "Titan", "Crash", "Fury", "Stone"};
    return std::string(first[Number(0, 9)]) + " " + last[Number(0, 7)];
  }
  std::string Date() {
    char text[32];
    // Days stop at 28 so that the date exists in every month.
    std::snprintf(text, sizeof text, "2024-%02d-%02d %02d:%02d:%02d", Number(1, 12), Number(1, 28), Number(0, 23),
                  Number(0, 59), Number(0, 59));
    return text;
  }

  // `full` adds the owner, season records and match results. Match passes false for its entrants,
  // which ends the recursion.
  std::string Wrestler(int id, bool full) {
    std::string w = "{\"id\":" + std::to_string(id) + ",\"name\":\"" + Name() + "\",\"type\":\"player\"";
    // std::to_string writes six decimals, so five characters keep 45.670000 as 45.67 and 7.340000
    // as 7.340.
    w += ",\"career_damage\":" + std::to_string(Fraction(0, 100)).substr(0, 5);
    w += ",\"popularity\":" + std::to_string(Number(0, 90000));
    w += ",\"retired\":0,\"is_public\":" + std::to_string(Number(0, 1));
    w += ",\"training_fee\":" + std::to_string(Number(0, 5) * 250);
    w += ",\"is_champion\":0,\"is_trainer\":0";
    w += ",\"max_brawling\":" + std::to_string(Number(40, 99)) + ",\"max_technical\":" + std::to_string(Number(40, 99));
    w += ",\"max_powerhouse\":" + std::to_string(Number(40, 99)) +
         ",\"max_highflying\":" + std::to_string(Number(40, 99));
    w += ",\"created_at\":\"" + Date() + "\",\"updated_at\":\"" + Date() + "\"";
    w += ",\"avatar\":{\"id\":" + std::to_string(id) + ",\"head\":{\"id\":" + std::to_string(Number(1, 24)) +
         "},\"body\":{\"id\":" + std::to_string(Number(1, 9)) + ",\"key_name\":\"power_" +
         std::to_string(Number(1, 3)) + "\"},\"gear\":{\"id\":" + std::to_string(Number(1, 60)) +
         ",\"key_name\":\"mask_red\",\"description\":\"A red mask\",\"wrestler_type_id\":" +
         std::to_string(Number(1, 4)) + "}}";
    w += ",\"current_stats\":{\"id\":" + std::to_string(id) + ",\"highflying\":" + std::to_string(Number(10, 99)) +
         ",\"powerhouse\":" + std::to_string(Number(10, 99)) + ",\"brawling\":" + std::to_string(Number(10, 99)) +
         ",\"technical\":" + std::to_string(Number(10, 99)) + "}";
    // Drawn once and kept, so that the id and the name at `type - 1` agree.
    int type = Number(1, 4);
    static const char* types[] = {"High-flyer", "Powerhouse", "Brawler", "Technical"};
    w += ",\"wrestler_type\":{\"id\":" + std::to_string(type) + ",\"name\":\"" + types[type - 1] + "\"}";
    if (full) {
      w += ",\"user\":{\"id\":" + std::to_string(Number(1, 5000)) + ",\"name\":\"" + Name() + " Stable\"}";
      w += ",\"season_stats\":[";
      for (int s = 0; s < 2; ++s) {
        if (s) w += ",";
        // Wrestler 7 gets season ids 70 and 71, for seasons 7 and 6; the factor of ten keeps ids
        // of different wrestlers apart.
        w += "{\"id\":" + std::to_string(id * 10 + s) + ",\"season\":" + std::to_string(7 - s) +
             ",\"matches\":" + std::to_string(Number(0, 50)) + ",\"wins\":" + std::to_string(Number(0, 25)) +
             ",\"loss\":" + std::to_string(Number(0, 25)) + ",\"earnings\":" + std::to_string(Number(0, 90000)) + "}";
      }
      w += "],\"match_results\":[";
      for (int r = 0; r < 3; ++r) {
        if (r) w += ",";
        // A result and its match share an id: wrestler 3 gets 300, 301 and 302.
        w += "{\"id\":" + std::to_string(id * 100 + r) + ",\"winner\":" + std::to_string(Number(0, 1)) +
             ",\"match\":" + Match(id * 100 + r, id) + ",\"wrestler\":{\"id\":" + std::to_string(id) + "}}";
      }
      w += "]";
      w += ",\"upcoming_show\":null";
    }
    return w + "}";
  }

  std::string Match(int matchId, int wrestlerId) {
    int rival = wrestlerId + 1000;
    std::string m = "{\"id\":" + std::to_string(matchId) + ",\"completed\":1,\"is_main_event\":" +
                    std::to_string(Number(0, 1)) + ",\"championship\":0";
    m += ",\"type\":{\"id\":1,\"name\":\"Singles\",\"gimmick_match_type_id\":1,\"purse_multiplier\":1.5,"
         "\"career_damage_multiplier\":1}";
    // Integer division lets neighbouring matches share a show card: 100 and 101 give 33, 102 gives
    // 34.
    m += ",\"show_card\":{\"id\":" + std::to_string(matchId / 3) + ",\"drawn\":1,\"run\":2,\"show_date\":\"" +
         Date() + "\",\"draw_date\":\"" + Date() + "\",\"show\":{\"id\":" + std::to_string(Number(1, 8)) +
         ",\"name\":\"Friday Fury\",\"show_bg_id\":2,\"week\":\"3\",\"times\":\"1\",\"entry_fee\":0}}";
    m += ",\"entries\":[{\"id\":1,\"wrestler\":" + Wrestler(wrestlerId, false) + "},{\"id\":2,\"wrestler\":" +
         Wrestler(rival, false) + "}]";
    // The script is itself JSON, so its quotes must be escaped to sit inside a string value.
    m += ",\"script\":\"" + Escaped(Script(wrestlerId, rival)) + "\"";
    return m + "}";
  }

  // Returns a JSON array of steps in which a and b strike in turn, a first. The ending is fixed: a
  // pins b and wins, whatever health the moves left.
  std::string Script(int a, int b) {
    std::string s = "[{\"type\":\"start_match\",\"isElimination\":false,\"match_entries\":2,\"wrestlers\":2}";
    double health[2] = {200, 200};
    int steps = Number(16, 28);
    for (int i = 0; i < steps; ++i) {
      int from = i % 2, to = 1 - from;
      double damage = Fraction(2, 14);
      // Stops at zero. At most 28 moves give each side 14 hits of up to 14, 196 of its 200, so the
      // floor matters only if these ranges grow.
      health[to] = health[to] > damage ? health[to] - damage : 0;
      bool gimmick = Number(0, 9) == 0;
      s += ",{\"type\":\"";
      s += gimmick ? "gimmick_move" : "move";
      s += "\",\"from_wrestler\":" + std::to_string(from ? b : a) + ",\"to_wrestler\":" + std::to_string(to ? b : a);
      s += gimmick ? ",\"gimmick_move_card_id\":" + std::to_string(Number(1, 12))
                   : ",\"move_card_id\":" + std::to_string(Number(1, 80));
      s += ",\"move_card_damage\":" + std::to_string(Number(5, 25)) + ",\"damage\":" + Short(damage) +
           ",\"to_wrestler_health\":" + Short(health[to]) + ",\"from_wrestler_mom\":" + Short(Fraction(1, 2)) +
           ",\"to_wrestler_mom\":" + Short(Fraction(1, 2)) + "}";
      // A failed pin follows moves 9, 18 and 27, so a script has one to three of them before the
      // final one.
      if (i % 9 == 8)
        s += ",{\"type\":\"pin\",\"from_wrestler\":" + std::to_string(a) + ",\"to_wrestler\":" + std::to_string(b) +
             ",\"broke_pin\":false,\"ruin_wrestler\":null,\"pinned\":false}";
    }
    s += ",{\"type\":\"pin\",\"from_wrestler\":" + std::to_string(a) + ",\"to_wrestler\":" + std::to_string(b) +
         ",\"broke_pin\":false,\"pinned\":true},{\"type\":\"end_match\",\"winner\":" + std::to_string(a) + "}]";
    return s;
  }

 private:
  static std::string Short(double value) {
    char text[32];
    // Rounds away the binary noise that repeated subtraction leaves in the health values.
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
  }
  // Handles quotes and backslashes only; control characters would pass through unchanged, so the
  // text must hold none.
  static std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char c : text) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    return out;
  }

  std::mt19937 random_;
};

}  // namespace

std::string MakeRosterReply(size_t targetBytes, uint32_t seed) {
  Writer writer(seed);
  std::string reply = "{\"successStatus\":\"success\",\"status\":0,\"message\":\"Found your wrestlers\",\"wrestlers\":[";
  // Size is checked before each record, so the reply overshoots by up to about one record, and a
  // target shorter than the envelope's opening gives an empty list.
  for (int i = 0; reply.size() < targetBytes; ++i) {
    if (i) reply += ",";
    reply += "{\"id\":" + std::to_string(50000 + i) + ",\"wrestler\":" + writer.Wrestler(1 + i, true) + "}";
  }
  return reply + "]}";
}
