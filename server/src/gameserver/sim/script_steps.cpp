/*
 * Turns a match's recorded steps into the text of its script: WriteScript goes through them in
 * order and StepJson makes one object of each, with only the members that its type uses.
 */
#include "gameserver/sim/script_steps.h"

#include "gameserver/util/json.h"

namespace GameServer::Sim {
namespace {

Json StepJson(const Step& s) {
  Json j = Json::Object();
  switch (s.type) {
    case StepType::Start:
      j.Set("type", "start_match")
          .Set("isElimination", s.elimination)
          .Set("match_entries", s.entrants)
          .Set("wrestlers", s.entrants);
      break;
    case StepType::Move:
    case StepType::GimmickMove:
      // Both kinds of move share one shape, and only the type and the name of the id member
      // differ. Health and damage are held as whole tenths and momentum as hundredths:
      // healthTenths 1275 is written as 127.5, fromMomentum 150 as 1.5. The divisors are doubles
      // because whole-number division would drop the fraction.
      j.Set("type", s.type == StepType::Move ? "move" : "gimmick_move")
          .Set("from_wrestler", s.from)
          .Set("to_wrestler", s.to)
          .Set(s.type == StepType::Move ? "move_card_id" : "gimmick_move_card_id", s.moveId)
          .Set("move_card_damage", s.printedDamage)
          .Set("damage", s.damageTenths / 10.0)
          .Set("to_wrestler_health", s.healthTenths / 10.0)
          .Set("from_wrestler_mom", s.fromMomentum / 100.0)
          .Set("to_wrestler_mom", s.toMomentum / 100.0)
          .Set("submit", s.success);
      break;
    case StepType::Pin:
    case StepType::Escape: {
      // A pin and an escape attempt differ only in their names; either may be
      // broken up by a third wrestler.
      const bool pin = s.type == StepType::Pin;
      j.Set("type", pin ? "pin" : "escape")
          .Set("from_wrestler", s.from)
          .Set("to_wrestler", s.to)
          .Set(pin ? "pinned" : "escaped", s.success)
          .Set(pin ? "broke_pin" : "broke_escape", s.ruin != 0);
      // Wrestler ids start at 1, so 0 can stand for nobody, and the member is then left out.
      if (s.ruin) j.Set("ruin_wrestler", s.ruin);
      break;
    }
    case StepType::Elimination:
      j.Set("type", "elimination").Set("from_wrestler", s.from).Set("to_wrestler", s.to).Set("out", s.success);
      break;
    case StepType::End: j.Set("type", "end_match").Set("winner", s.winner); break;
  }
  return j;
}

}  // namespace

std::string WriteScript(const std::vector<Step>& steps) {
  Json script = Json::Array();
  for (const Step& s : steps) script.Push(StepJson(s));
  return script.Dump();
}

}  // namespace GameServer::Sim
