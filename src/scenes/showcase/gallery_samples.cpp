/*
 * Makes sample models in memory for the gallery, with no server call or saved data behind them.
 * Moves are built straight from their arguments; wrestlers go through a flat table row that Make
 * unpacks into the nested model. Each call builds new objects, so changing one result leaves later
 * ones alone.
 */
#include "scenes/showcase/gallery_samples.h"

#include <memory>

#include "models/card.h"
#include "models/wrestler.h"
#include "scenes/pieces/figure.h"

namespace GallerySamples {

Ptr<Models::MoveCard> Move(int id, std::string name, int type, int style, int maxDamage) {
  auto m = std::make_shared<Models::MoveCard>();
  m->id = id;
  m->name = std::move(name);
  m->moveCardTypeID = type;
  m->maxDamage = maxDamage;
  // The style id sits two pointers down, so each level has to be created before the next line
  // reaches through it.
  m->moveCardWrestlerType = std::make_shared<Models::MoveCardWrestlerType>();
  m->moveCardWrestlerType->wrestlerType = std::make_shared<Models::WrestlerType>();
  m->moveCardWrestlerType->wrestlerType->id = style;
  return m;
}

namespace {
// Rows are filled by position, so the order of these fields is part of the table's format: the
// four current stats come first, then their four ceilings in the same order.
struct SampleWrestler {
  const char* name;
  int style;
  Pieces::Look look;
  int popularity;
  int isTrainer;
  int technical, highflying, brawling, powerhouse;
  int maxTechnical, maxHighflying, maxBrawling, maxPowerhouse;
};

Ptr<Models::Wrestler> Make(const SampleWrestler& s) {
  auto w = std::make_shared<Models::Wrestler>();
  w->name = s.name;
  w->popularity = s.popularity;
  // Champion status comes from the look, so the belt on the figure and the model's flag cannot
  // disagree.
  w->isChampion = s.look.champion;
  w->isTrainer = s.isTrainer;
  w->wrestlerType = std::make_shared<Models::WrestlerType>();
  w->wrestlerType->id = s.style;
  w->wrestlerAvatar = Pieces::MakeAvatar(s.look);
  w->wrestlerStats = std::make_shared<Models::WrestlerStats>();
  w->wrestlerStats->technical = s.technical;
  w->wrestlerStats->highflying = s.highflying;
  w->wrestlerStats->brawling = s.brawling;
  w->wrestlerStats->powerhouse = s.powerhouse;
  w->maxTechnical = s.maxTechnical;
  w->maxHighflying = s.maxHighflying;
  w->maxBrawling = s.maxBrawling;
  w->maxPowerhouse = s.maxPowerhouse;
  return w;
}
}  // namespace

std::vector<WrestlerSample> Wrestlers() {
  // The numbers carry the cases named in the captions: Tommy Kane's stats 60, 25, 90 and 70 equal
  // his ceilings, while Mara Voss has 24 against a ceiling of 90 and is marked to hide her stats.
  return {
      {Make({"Brick Halloran", 2, {"powerb", "P-STRAPS", 6, 1}, 48250, 1, 42, 18, 55, 87, 70, 40, 80, 95}), true,
       "World champion and trainer"},
      {Make({"Señora Relámpago", 1, {"highflyerb", "HF-MANTLE", 11, 2}, 21900, 0, 51, 78, 33, 30, 60, 90, 40, 45}), true,
       "Battle belt, near her ceilings"},
      {Make({"Mara Voss", 4, {"technicalb", "T-KNEEPADS", 2}, 850, 0, 24, 12, 10, 15, 90, 70, 60, 60}), false,
       "A rookie, stats hidden"},
      {Make({"Tommy Kane", 3, {"brawlerb", "B-TAPE", 9}, 9400, 0, 60, 25, 90, 70, 60, 25, 90, 70}), true,
       "A veteran at his ceilings"},
  };
}

}  // namespace GallerySamples
