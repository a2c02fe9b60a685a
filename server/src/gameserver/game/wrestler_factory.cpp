/*
 * Builds a wrestler in memory, prices it and stores it, as three separate steps. RollWrestler
 * fills the style, look, statistics and popularity but no name or owner, so the caller sets those
 * before InsertWrestler writes the row. OfferPrice reads the statistics and ceilings alone and can
 * be called before or after the insert. Randomness comes from the caller's generator, so the order
 * of the rolls decides what a given seed produces.
 */
#include "gameserver/game/wrestler_factory.h"

#include <algorithm>
#include <vector>

#include "gameserver/game/catalogue.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"
#include "shared/picture_counts.h"

namespace GameServer {

namespace {

// Both ends are included, and lo must not exceed hi.
int Roll(std::mt19937_64& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// Statistic slot of each style in the (highflying, powerhouse, brawling, technical) order.
int StatSlotOf(int style) {
  // The technical style has no case of its own: it takes slot 3 through the default, as would an
  // unknown style.
  switch (style) {
    case Catalogue::kHighFlyer: return 0;
    case Catalogue::kPowerhouse: return 1;
    case Catalogue::kBrawler: return 2;
    default: return 3;
  }
}

// Ids are table positions counted from 1, so entry 0 is id 1. The table needs at least one entry
// of the style, since an empty list would ask Roll for the range 0 to -1.
template <typename Table>
int PickOfStyle(std::mt19937_64& rng, const Table& table, int style) {
  std::vector<int> ids;
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].style == style) ids.push_back(static_cast<int>(i) + 1);
  return ids[static_cast<size_t>(Roll(rng, 0, static_cast<int>(ids.size()) - 1))];
}

}  // namespace

NewWrestler RollWrestler(std::mt19937_64& rng, int style) {
  NewWrestler w;
  w.style = style >= 1 && style <= 4 ? style : Roll(rng, 1, 4);
  w.head = Roll(rng, 1, PictureCounts::kHeads);
  w.body = PickOfStyle(rng, Catalogue::kBodies, w.style);
  w.gear = PickOfStyle(rng, Catalogue::kGear, w.style);
  int own = StatSlotOf(w.style);
  for (int i = 0; i < 4; ++i) {
    // The two ranges overlap from 75 to 85, so the style's own ceiling is usually but not surely
    // the highest.
    int ceiling = i == own ? Roll(rng, 75, Rules::kCeilingMax) : Roll(rng, Rules::kCeilingMin, 85);
    w.ceilings[i] = ceiling;
    // A rookie starts at no more than 60% of the ceiling: 75 allows up to 45 and 85 up to 51. The
    // max keeps the range valid when that share falls below the rookie minimum.
    w.stats[i] = Roll(rng, Rules::kRookieStatMin, std::max(Rules::kRookieStatMin, ceiling * 6 / 10));
  }
  w.popularity = Roll(rng, 1, 10);
  return w;
}

int OfferPrice(const NewWrestler& w) {
  int stats = 0, ceilings = 0;
  for (int i = 0; i < 4; ++i) {
    stats += w.stats[i];
    ceilings += w.ceilings[i];
  }
  // Current ability weighs more than potential; both range over 0..400.
  double score = (0.6 * stats + 0.4 * ceilings) / (4.0 * Rules::kStatMax);
  // With a kStatMax of 100, statistics adding up to 160 and ceilings to 300 score (96 + 120) / 400
  // = 0.54, so the price lies 54% of the way from minimum to maximum.
  int price = Rules::kOfferPriceMin + static_cast<int>(score * (Rules::kOfferPriceMax - Rules::kOfferPriceMin));
  // Integer division rounds down to a full hundred, 1370 to 1300. The clamp then lifts a price
  // that rounding took below the minimum.
  price = price / 100 * 100;
  return std::clamp(price, Rules::kOfferPriceMin, Rules::kOfferPriceMax);
}

int64_t InsertWrestler(Db& db, const NewWrestler& w, int64_t now) {
  // An owner of 0 is stored as NULL. The id and nullptr have different types, so the insert is a
  // generic lambda instantiated once for each.
  auto owner = [&](auto&& insert) {
    if (w.userId) insert(w.userId);
    else insert(nullptr);
  };
  owner([&](const auto& userId) {
    db.Do("INSERT INTO wrestlers (user_id, name, named, wrestler_type_id, head_id, body_id, gear_id, "
          "career_damage, popularity, retired, is_trainer, is_public, training_fee, "
          "highflying, powerhouse, brawling, technical, "
          "max_highflying, max_powerhouse, max_brawling, max_technical, created_at, updated_at) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          userId, w.name, w.named ? 1 : 0, w.style, w.head, w.body, w.gear, w.careerDamage, w.popularity,
          w.retired ? 1 : 0, w.trainer ? 1 : 0, w.isPublic ? 1 : 0, w.trainingFee, w.stats[0], w.stats[1],
          w.stats[2], w.stats[3], w.ceilings[0], w.ceilings[1], w.ceilings[2], w.ceilings[3], now, now);
  });
  // Read straight after the insert, before another one can replace the id.
  return db.LastInsertId();
}

}  // namespace GameServer
