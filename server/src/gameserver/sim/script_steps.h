#pragma once
// The steps of a match script as the simulation records them, and their JSON text in the
// shape the client's match player reads ("type" first, then the members of that type).
#include <cstdint>
#include <string>
#include <vector>

namespace GameServer::Sim {

enum class StepType { Start, Move, GimmickMove, Pin, Escape, Elimination, End };

struct Step {
  StepType type = StepType::Start;
  int64_t from = 0;      // acting wrestler; the escaping one for an escape
  int64_t to = 0;        // wrestler acted on; the escaping one again for an escape
  int64_t ruin = 0;      // who broke a pin or an escape up; 0 = nobody
  int64_t winner = 0;    // on End
  int moveId = 0;        // on Move: catalogue move; on GimmickMove: gimmick picture
  int printedDamage = 0; // the number on the shown card
  int damageTenths = 0;  // total damage of a move, in tenths
  int healthTenths = 0;  // the defender's health after a move, in tenths
  int fromMomentum = 0;  // momentum after a move, in hundredths (100..200)
  int toMomentum = 0;
  bool success = false;  // pin: pinned; escape: escaped; elimination: out; move: the deciding submission
  bool elimination = false;  // on Start
  int entrants = 0;          // on Start
};

std::string WriteScript(const std::vector<Step>& steps);

}  // namespace GameServer::Sim
