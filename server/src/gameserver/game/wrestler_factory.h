#pragma once
// Rolls new wrestlers: a style, a look of that style's family (body and gear), a head, and
// statistics under per-wrestler ceilings that favour the style. Used by the seeded world
// and by the weekly hiring offers.
#include <cstdint>
#include <random>
#include <string>

namespace GameServer {

class Db;

struct NewWrestler {
  int64_t userId = 0;  // 0: nobody's yet (an offer)
  std::string name;
  bool named = false;
  int style = 1;
  int head = 1;
  int body = 1;  // body id (position in the body catalogue from 1)
  int gear = 1;  // gear id
  int stats[4] = {};     // highflying, powerhouse, brawling, technical
  int ceilings[4] = {};  // the same order
  int popularity = 0;
  double careerDamage = 0;
  bool retired = false;
  bool trainer = false;
  bool isPublic = false;
  int trainingFee = 0;
};

// A fresh wrestler of a random style (or of `style` when it is 1 to 4).
NewWrestler RollWrestler(std::mt19937_64& rng, int style = 0);
int64_t InsertWrestler(Db& db, const NewWrestler& w, int64_t now);
// What hiring this wrestler costs: from its statistics and ceilings, within the offer range.
int OfferPrice(const NewWrestler& w);

}  // namespace GameServer
