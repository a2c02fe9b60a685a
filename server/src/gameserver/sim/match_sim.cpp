/*
 * Plays out a wrestling match from its entrants, win condition and seed, and returns the script
 * with the result. The input is validated first, because later code indexes moves and statistics
 * without checking. A Match then takes turns: pick an attacker, perhaps try an escape or an
 * elimination, otherwise play a move that may lead to a submission or a pin. Each action is
 * appended to a list of steps, from which the script is written once End has run. All chances draw
 * on one seeded generator, so adding or reordering a roll changes the later ones.
 */
#include "gameserver/sim/match_sim.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "gameserver/game/catalogue.h"
#include "gameserver/rules.h"
#include "gameserver/sim/script_steps.h"
#include "gameserver/sim/sim_random.h"
#include "shared/picture_counts.h"

namespace GameServer::Sim {
namespace {

namespace Cat = GameServer::Catalogue;

// Health and damage are whole tenths and momentum whole hundredths while the match runs; Result
// divides health and damage by 10 again.
constexpr int kFullHealth = 2000;  // tenths: the client's 200
constexpr int kMinMomentum = 100;  // hundredths: the client's 1..2
constexpr int kMaxMomentum = 200;

// The weapons of a gimmick match: the gimmick picture and the damage printed on it.
struct Weapon {
  int picture;
  int damage;
};
// Looked up as picture - 1, so the entries must stay in picture order without gaps.
constexpr Weapon kWeapons[] = {{1, 12}, {2, 15}, {3, 17}, {4, 10}, {5, 11}, {6, 14}};
static_assert(std::size(kWeapons) <= PictureCounts::kGimmicks);

struct GimmickRule {
  int gimmick;
  double chance;        // of a move being a weapon shot
  // Allowed pictures come first: MoveStep counts up to the first 0, so anything after a 0 would
  // not be drawn.
  int weapons[6];       // gimmick pictures allowed; 0 = unused
};
constexpr GimmickRule kGimmickRules[] = {
    {1, 0.30, {1, 2, 3, 4, 5, 6}},  // hardcore: everything under the ring
    {2, 0.15, {1, 6, 0, 0, 0, 0}},  // cage: a chair and the steel steps
};

// A move as a wrestler can play it in this match.
struct Play {
  int moveId = 0;
  int64_t cardId = 0;
  int printed = 0;  // damage printed on the card
  int style = 1;
  bool pins = false;
  bool submits = false;
};

struct Fighter {
  const SimEntrant* in = nullptr;
  std::vector<Play> regulars;
  std::optional<Play> signature;
  std::optional<Play> finisher;
  int health = kFullHealth;
  int momentum = kMinMomentum;
  bool inRing = true;
  int dealt = 0;  // tenths
  int taken = 0;
  int moves = 0;
  int outOrder = 0;
};

// Rounds a half up: 10 and 15 give 26 / 2 = 13.
int MiddleDamage(const Cat::Move& m) { return (m.minDamage + m.maxDamage + 1) / 2; }

// Move ids count from 1, hence the - 1. The id must have passed ValidCard, as it is not checked
// here. A card with damage 0 gets the middle of its move's range.
Play PlayOf(const SimCard& card) {
  const Cat::Move& m = Cat::kMoves[card.moveId - 1];
  Play p;
  p.moveId = card.moveId;
  p.cardId = card.cardId;
  p.printed = card.damage > 0 ? card.damage : MiddleDamage(m);
  p.style = m.style;
  p.pins = m.pin != 0;
  p.submits = m.submit != 0;
  return p;
}

Play CataloguePlay(int moveId) {
  SimCard card;
  card.moveId = moveId;
  return PlayOf(card);
}

// On failure why holds the reason; the move id check is what keeps PlayOf inside kMoves.
bool ValidCard(const SimCard& c, std::string& why) {
  if (c.moveId < 1 || c.moveId > static_cast<int>(Cat::kMoves.size()) || c.moveId > PictureCounts::kMoves) {
    why = "a card names move " + std::to_string(c.moveId) + ", which is not in the catalogue";
    return false;
  }
  if (c.kind != Cat::kRegularMove && c.kind != Cat::kFinisherMove) {
    why = "a card has kind " + std::to_string(c.kind);
    return false;
  }
  if (c.damage < 0 || c.damage > 1000) {
    why = "a card has damage " + std::to_string(c.damage);
    return false;
  }
  return true;
}

bool Validate(const SimInput& in, std::string& why) {
  if (in.entrants.size() < 2 || in.entrants.size() > static_cast<size_t>(kMaxEntrants)) {
    why = "a match needs 2 to " + std::to_string(kMaxEntrants) + " entrants, not " +
          std::to_string(in.entrants.size());
    return false;
  }
  if (in.winCondition < Cat::kWinPinOrSubmission || in.winCondition > Cat::kWinEscape) {
    why = "unknown win condition " + std::to_string(in.winCondition);
    return false;
  }
  std::set<int64_t> ids;
  for (const SimEntrant& e : in.entrants) {
    if (e.wrestlerId < 1 || e.wrestlerId > INT32_MAX) {
      why = "wrestler id " + std::to_string(e.wrestlerId) + " is out of range";
      return false;
    }
    // Steps and results name wrestlers by id alone, so two entrants sharing one could not be told
    // apart.
    if (!ids.insert(e.wrestlerId).second) {
      why = "wrestler " + std::to_string(e.wrestlerId) + " is entered twice";
      return false;
    }
    // The style also picks the entrant's catalogue moves when its deck is empty, so an unknown one
    // could leave it with nothing to play.
    if (e.style < Cat::kHighFlyer || e.style > Cat::kTechnical) {
      why = "wrestler " + std::to_string(e.wrestlerId) + " has unknown style " + std::to_string(e.style);
      return false;
    }
    for (const SimCard& c : e.deck)
      if (!ValidCard(c, why)) return false;
    if (e.signature && !ValidCard(*e.signature, why)) return false;
    if (e.finisher && !ValidCard(*e.finisher, why)) return false;
  }
  return true;
}

// The Fighter keeps a pointer to the entrant, which must outlive it. An equipped signature or
// finisher is used whether or not the deck has cards.
Fighter MakeFighter(const SimEntrant& e) {
  Fighter f;
  f.in = &e;
  for (const SimCard& c : e.deck) f.regulars.push_back(PlayOf(c));
  if (e.signature) f.signature = PlayOf(*e.signature);
  if (e.finisher) f.finisher = PlayOf(*e.finisher);
  if (e.deck.empty()) {
    // No cards: the style's own catalogue moves, and its finisher unless one is equipped.
    for (size_t i = 0; i < Cat::kMoves.size(); ++i) {
      const Cat::Move& m = Cat::kMoves[i];
      if (m.style != e.style) continue;
      if (m.kind == Cat::kRegularMove)
        f.regulars.push_back(CataloguePlay(static_cast<int>(i) + 1));
      else if (!f.finisher)
        f.finisher = CataloguePlay(static_cast<int>(i) + 1);
    }
  }
  return f;
}

// Styles count from 1 and index the statistics as style - 1. Values outside 0 to 100 are clamped,
// so the fraction stays between 0 and 1.
double StatFraction(const Fighter& f, int style) {
  return std::clamp(f.in->stats[style - 1], 0, Rules::kStatMax) / static_cast<double>(Rules::kStatMax);
}

double AverageStat(const Fighter& f) {
  double sum = 0;
  for (int s = 1; s <= 4; ++s) sum += StatFraction(f, s);
  return sum / 4;
}

double Worn(const Fighter& f) { return 1.0 - static_cast<double>(f.health) / kFullHealth; }  // 0 fresh .. 1 spent
double Fire(const Fighter& f) { return (f.momentum - kMinMomentum) / 100.0; }                // 0 .. 1

void AddMomentum(Fighter& f, int delta) { f.momentum = std::clamp(f.momentum + delta, kMinMomentum, kMaxMomentum); }

class Match {
 public:
  // With 2 entrants the target is 6 + 2 = 8 moves and the opening lasts 5; with 4 they are 12 and
  // 6. A gimmick without a rule leaves gimmick_ null, and then no weapon is drawn.
  Match(const SimInput& in) : in_(in), rng_(in.seed) {
    for (const SimEntrant& e : in.entrants) fighters_.push_back(MakeFighter(e));
    const int n = static_cast<int>(fighters_.size());
    for (const GimmickRule& g : kGimmickRules)
      if (g.gimmick == in.gimmick) gimmick_ = &g;
    // How many moves a stretch of the match should take before its ending is pressed:
    // the whole match, or one elimination of an over-the-top battle.
    phaseTarget_ = Elimination() ? 3 : 6 + 2 * (n - 1);
    // Nobody wins before the match has had some action: a near fall before this is always
    // kicked out, and nobody tries to climb out or throw anyone over.
    openingMoves_ = 4 + n / 2;
  }

  SimResult Run() {
    Step start;
    start.type = StepType::Start;
    start.elimination = Elimination();
    start.entrants = static_cast<int>(fighters_.size());
    steps_.push_back(start);
    while (!ended_) Turn();
    return Result();
  }

 private:
  bool Elimination() const { return in_.winCondition == Cat::kWinOverTheTop; }
  bool PinsWin() const { return in_.winCondition == Cat::kWinPinOrSubmission || in_.winCondition == Cat::kWinPinfall; }
  bool SubmissionsWin() const {
    return in_.winCondition == Cat::kWinPinOrSubmission || in_.winCondition == Cat::kWinSubmission;
  }

  std::vector<int> InRing() const {
    std::vector<int> ring;
    for (size_t i = 0; i < fighters_.size(); ++i)
      if (fighters_[i].inRing) ring.push_back(static_cast<int>(i));
    return ring;
  }

  // Beyond its target a stretch presses toward its end; at twice the target it ends.
  double Pressure() const { return std::max(0, phaseMoves_ - phaseTarget_) * 0.12; }
  // For a target of 8, pressure is 0.48 at 12 moves and the ending is forced from 18.
  bool Forced() const { return phaseMoves_ >= 2 * phaseTarget_ + 2; }
  bool Opening() const { return moves_ < openingMoves_; }

  // Walks the weights, subtracting each one passed: with weights 1 and 3, a draw of 2.5 passes the
  // first and lands in the second. The last candidate is the fallback for rounding, so the list
  // must not be empty.
  int PickWeighted(const std::vector<int>& candidates, const std::vector<double>& weights) {
    double total = 0;
    for (double w : weights) total += w;
    double r = rng_.Unit() * total;
    for (size_t i = 0; i < candidates.size(); ++i) {
      if (r < weights[i]) return candidates[i];
      r -= weights[i];
    }
    return candidates.back();
  }

  // An attacker planned by a broken-up pin or escape goes first, once. Otherwise skill counts
  // most: a fresh wrestler with average statistics of 50 and lowest momentum weighs 0.6 + 1.5 + 0
  // + 0.5 = 2.6.
  int PickAttacker(const std::vector<int>& ring) {
    if (nextAttacker_ >= 0 && fighters_[nextAttacker_].inRing) {
      int a = nextAttacker_;
      nextAttacker_ = -1;
      return a;
    }
    nextAttacker_ = -1;
    std::vector<double> w;
    for (int i : ring) {
      const Fighter& f = fighters_[i];
      w.push_back(0.6 + 3.0 * AverageStat(f) + Fire(f) + 0.5 * (1.0 - Worn(f)));
    }
    return PickWeighted(ring, w);
  }

  int PickDefender(const std::vector<int>& ring, int attacker) {
    // The planned defender may be the attacker: an escape attempt can spend the turn before a
    // defender is picked, leaving the plan for a later turn.
    if (nextDefender_ >= 0 && nextDefender_ != attacker && fighters_[nextDefender_].inRing) {
      int d = nextDefender_;
      nextDefender_ = -1;
      return d;
    }
    nextDefender_ = -1;
    std::vector<int> others;
    std::vector<double> w;
    for (int i : ring)
      if (i != attacker) {
        others.push_back(i);
        w.push_back(1.0 + 0.5 * Worn(fighters_[i]));  // the worn-down draw the attacks
      }
    return PickWeighted(others, w);
  }

  // A third wrestler still in the ring who comes in to stop a pin or an escape.
  int PickRuiner(const std::vector<int>& ring, int a, int b) {
    // Callers make sure that at least three are in the ring, so others is not empty. The fresher a
    // wrestler is, the likelier it is to step in.
    std::vector<int> others;
    std::vector<double> w;
    for (int i : ring)
      if (i != a && i != b) {
        others.push_back(i);
        w.push_back(0.2 + (1.0 - Worn(fighters_[i])));
      }
    return PickWeighted(others, w);
  }

  // One turn. The attacker is picked before an escape is tried and the defender only after, as
  // climbing out needs no opponent. A pin comes last because it depends on the move just played.
  void Turn() {
    std::vector<int> ring = InRing();
    const int a = PickAttacker(ring);
    if (in_.winCondition == Cat::kWinEscape && !Opening() && TryEscape(ring, a)) return;
    const int d = PickDefender(ring, a);
    if (Elimination() && !Opening() && TryElimination(ring, a, d)) return;
    const bool decided = MoveStep(a, d);
    if (ended_ || decided) return;
    if (PinsWin()) TryPin(ring, a, d);
  }

  // Chooses and plays one move of a on d. True when it made d submit (the match is over).
  bool MoveStep(int a, int d) {
    Fighter& A = fighters_[a];
    Fighter& D = fighters_[d];
    Step s;
    s.from = A.in->wrestlerId;
    s.to = D.in->wrestlerId;
    const Play* play = nullptr;
    int bonus = 0;
    int momentumCost = 0;
    double hit = 0;  // damage before the roll
    if (gimmick_ && rng_.Chance(gimmick_->chance)) {
      int count = 0;
      while (count < 6 && gimmick_->weapons[count]) ++count;
      const int picture = gimmick_->weapons[rng_.Below(count)];
      const Weapon& weapon = kWeapons[picture - 1];
      s.type = StepType::GimmickMove;
      s.moveId = weapon.picture;
      s.printedDamage = weapon.damage;
      hit = weapon.damage * (2.0 + 3.0 * StatFraction(A, Cat::kBrawler));
    } else {
      s.type = StepType::Move;
      // The finisher needs momentum of 150 and a defender below 150.0 health, the signature
      // momentum of 130. Both then pay momentum, so they are not repeated turn after turn.
      if (A.finisher && A.momentum >= 150 && D.health < 1500 && rng_.Chance(0.7)) {
        play = &*A.finisher;
        momentumCost = 45;
      } else if (A.signature && A.momentum >= 130 && rng_.Chance(0.45)) {
        play = &*A.signature;
        bonus = Rules::kSignatureBonus;
        momentumCost = 20;
      } else if (!A.regulars.empty()) {
        play = &A.regulars[rng_.Below(static_cast<uint32_t>(A.regulars.size()))];
      } else if (A.signature) {
        play = &*A.signature;
        bonus = Rules::kSignatureBonus;
      } else {
        play = &*A.finisher;  // a deck-less wrestler always has its style's finisher
      }
      s.moveId = play->moveId;
      s.printedDamage = play->printed;
      // Each printed point is worth 2 to 5 health by the attacker's statistic in the move's style:
      // 10 printed at a statistic of 50 gives 10 * 3.5 = 35.
      hit = (play->printed + bonus) * (2.0 + 3.0 * StatFraction(A, play->style));
      if (play->cardId) usedCards_.insert(play->cardId);
    }
    // A weapon shot stores 0, because its step's moveId is a gimmick picture and must not be
    // looked up in kMoves by TryPin.
    lastMoveId_ = play ? play->moveId : 0;
    // Compares addresses, not move ids, so the same move played from the regular cards does not
    // count as the finisher.
    lastWasFinisher_ = play && A.finisher && play == &*A.finisher;
    // Continuing with 35: lowest momentum gives 0.9, a defender averaging 50 gives 0.825, and a
    // roll of 1.0 leaves 25.99, stored as 260 tenths.
    hit *= (0.9 + 0.2 * Fire(A)) * (1.0 - 0.35 * AverageStat(D)) * rng_.Between(0.85, 1.15);
    const int damage = std::max(1, static_cast<int>(std::lround(hit * 10)));
    D.health = std::max(0, D.health - damage);
    // The full damage is counted even when the defender had less health left, so the totals can
    // exceed the health lost.
    A.dealt += damage;
    D.taken += damage;
    ++A.moves;
    // 260 tenths earn 10 + 10 = 20 momentum by whole division; after a finisher's cost of 45 that
    // is a loss of 25.
    AddMomentum(A, 10 + damage / 25 - momentumCost);
    AddMomentum(D, -5);
    s.damageTenths = damage;
    s.healthTenths = D.health;
    s.fromMomentum = A.momentum;
    s.toMomentum = D.momentum;
    ++phaseMoves_;
    ++moves_;

    // A hold can make the defender give up where submissions win; under submission only,
    // any worn-down defender may quit.
    bool submits = false;
    if (SubmissionsWin() && s.type == StepType::Move) {
      // A hold on a defender at half health has 0.25 * 0.9 = 0.225, or 0.575 when it is the
      // finisher, before fire and pressure. Pressure is added only where there is already a
      // chance, so an ordinary move on a fresh defender stays at 0 until the ending is forced.
      double chance = 0;
      if (play->submits)
        chance = Worn(D) * Worn(D) * 0.9 + (lastWasFinisher_ ? 0.35 : 0) + 0.2 * Fire(A);
      else if (in_.winCondition == Cat::kWinSubmission && D.health < 1000)
        chance = Worn(D) * Worn(D) * 0.5 + (lastWasFinisher_ ? 0.3 : 0);
      if (chance > 0) chance += Pressure();
      submits = Forced() && in_.winCondition == Cat::kWinSubmission ? true : rng_.Chance(chance);
      if (Opening()) submits = false;
    }
    s.success = submits;
    // Recorded before End is called, so that the End step stays last in the script.
    steps_.push_back(s);
    if (submits) {
      decision_ = Decision::Submission;
      finishingMove_ = s.moveId;
      End(a, d);
    }
    return submits;
  }

  // Rolls first whether a pin is tried at all, then whether it is broken up, then whether it
  // holds. It reads lastMoveId_ and lastWasFinisher_, so it must follow the MoveStep of the same a
  // and d.
  void TryPin(const std::vector<int>& ring, int a, int d) {
    Fighter& A = fighters_[a];
    Fighter& D = fighters_[d];
    double attempt;
    if (lastWasFinisher_)
      attempt = 0.85;
    else if (lastMoveId_ && Cat::kMoves[lastMoveId_ - 1].pin)
      attempt = 0.25 + 0.45 * Worn(D);
    else
      attempt = D.health < 800 ? 0.35 : 0.04;
    const bool forced = Forced();
    if (!forced && !rng_.Chance(attempt + Pressure())) return;
    Step s;
    s.type = StepType::Pin;
    s.from = A.in->wrestlerId;
    s.to = D.in->wrestlerId;
    if (!forced && ring.size() >= 3 && rng_.Chance(0.4)) {
      const int r = PickRuiner(ring, a, d);
      s.ruin = fighters_[r].in->wrestlerId;
      AddMomentum(fighters_[r], 10);
      nextAttacker_ = r;  // the one who broke it up goes after the pinner
      nextDefender_ = a;
    } else {
      // A defender 0.6 worn against an attacker with fire 0.5 gives 0.44 + 0.15 = 0.59, and a
      // finisher makes it 0.89. During the opening the pin is shown but cannot succeed.
      const double p = (Worn(D) - 0.2) * 1.1 + 0.3 * Fire(A) + (lastWasFinisher_ ? 0.3 : 0) + Pressure();
      s.success = !Opening() && (forced || rng_.Chance(std::clamp(p, 0.03, 0.95)));
    }
    steps_.push_back(s);
    if (s.success) {
      decision_ = Decision::Pinfall;
      finishingMove_ = lastMoveId_;
      End(a, d);
    } else if (!s.ruin) {
      AddMomentum(D, 10);  // the kick-out fires the defender up
      AddMomentum(A, -5);
    }
  }

  // True when a throw was tried, successful or not, which spends the turn; false lets the turn go
  // on to a move. Unless forced, a defender with 150.0 health or more is not tried.
  bool TryElimination(const std::vector<int>& ring, int a, int d) {
    Fighter& A = fighters_[a];
    Fighter& D = fighters_[d];
    const bool forced = Forced();
    const double attempt = D.health < 1500 ? 0.15 + 0.5 * Worn(D) + Pressure() : 0;
    if (!forced && !rng_.Chance(attempt)) return false;
    Step s;
    s.type = StepType::Elimination;
    s.from = A.in->wrestlerId;
    s.to = D.in->wrestlerId;
    // Throwing someone out takes a fresher wrestler than the one going over.
    const double p = 0.15 + 0.8 * (Worn(D) - 0.5 * Worn(A)) + 0.3 * Fire(A) + Pressure();
    s.success = forced || rng_.Chance(std::clamp(p, 0.05, 0.92));
    steps_.push_back(s);
    if (!s.success) {
      AddMomentum(D, 5);
      return true;
    }
    D.inRing = false;
    D.outOrder = ++outCount_;
    // Each elimination starts a new stretch, so pressure begins again from zero for those who
    // remain.
    phaseMoves_ = 0;
    // ring was taken before the throw, so a size of 2 means only the attacker is left.
    if (ring.size() == 2) {
      decision_ = Decision::Elimination;
      End(a, d);
    }
    return true;
  }

  // a tries to climb out. True when it tried (the turn is spent).
  bool TryEscape(const std::vector<int>& ring, int a) {
    Fighter& A = fighters_[a];
    const bool forced = Forced();
    // A failed or broken-up climb costs momentum and so lowers the next attempt's chance; it does
    // not count as a move, so pressure stays the same.
    const double attempt = 0.12 + 0.25 * Fire(A) + Pressure();
    if (!forced && !rng_.Chance(attempt)) return false;
    Step s;
    s.type = StepType::Escape;
    s.from = s.to = A.in->wrestlerId;
    if (!forced && ring.size() >= 3 && rng_.Chance(0.5)) {
      const int r = PickRuiner(ring, a, a);
      s.ruin = fighters_[r].in->wrestlerId;
      nextAttacker_ = r;
      nextDefender_ = a;
    } else {
      double othersWorn = 0;
      for (int i : ring)
        if (i != a) othersWorn += Worn(fighters_[i]);
      othersWorn /= static_cast<double>(ring.size() - 1);
      const double p = 0.1 + 0.3 * (1.0 - Worn(A)) + 0.3 * Fire(A) + 0.35 * othersWorn + Pressure();
      s.success = forced || rng_.Chance(std::clamp(p, 0.05, 0.9));
    }
    steps_.push_back(s);
    if (s.success) {
      decision_ = Decision::Escape;
      // An escape beats nobody in particular; -1 becomes loserId 0 in the result.
      End(a, -1);
    } else {
      AddMomentum(A, -10);
    }
    return true;
  }

  // Takes indexes into fighters_, not wrestler ids. Setting ended_ stops the loop in Run, so
  // callers set decision_ and any finishing move first.
  void End(int winner, int loser) {
    Step s;
    s.type = StepType::End;
    s.winner = fighters_[winner].in->wrestlerId;
    steps_.push_back(s);
    winner_ = winner;
    loser_ = loser;
    ended_ = true;
  }

  // Meaningful only after End, since winner_ and decision_ hold mere defaults until then.
  SimResult Result() const {
    SimResult r;
    r.script = WriteScript(steps_);
    r.winnerId = fighters_[winner_].in->wrestlerId;
    r.loserId = loser_ >= 0 ? fighters_[loser_].in->wrestlerId : 0;
    r.decision = decision_;
    r.finishingMoveId = decision_ == Decision::Pinfall || decision_ == Decision::Submission ? finishingMove_ : 0;
    // The set leaves each move once, in rising order. Weapon shots are skipped because their
    // moveId is a picture.
    std::set<int> moves;
    for (const Step& s : steps_)
      if (s.type == StepType::Move) moves.insert(s.moveId);
    r.moveCardIds.assign(moves.begin(), moves.end());
    r.usedCardIds.assign(usedCards_.begin(), usedCards_.end());
    for (size_t i = 0; i < fighters_.size(); ++i) {
      const Fighter& f = fighters_[i];
      SimEntrantResult e;
      e.wrestlerId = f.in->wrestlerId;
      e.damageDealt = f.dealt / 10.0;
      e.damageTaken = f.taken / 10.0;
      e.finalHealth = f.health / 10.0;
      e.movesMade = f.moves;
      e.winner = static_cast<int>(i) == winner_;
      e.eliminatedOrder = f.outOrder;
      r.entrants.push_back(e);
    }
    r.steps = static_cast<int>(steps_.size());
    return r;
  }

  // A reference, and the fighters point into the same input, so it must outlive the Match.
  const SimInput& in_;
  SimRandom rng_;
  std::vector<Fighter> fighters_;
  const GimmickRule* gimmick_ = nullptr;
  std::vector<Step> steps_;
  std::set<int64_t> usedCards_;
  int phaseTarget_ = 0;
  // Moves since the start or the last elimination; drives Pressure and Forced, while moves_ runs
  // through the whole match and ends the opening.
  int phaseMoves_ = 0;
  int moves_ = 0;
  int openingMoves_ = 0;
  // Plans for the next turn as indexes into fighters_, -1 for none; set when a third wrestler
  // breaks up a pin or an escape.
  int nextAttacker_ = -1;
  int nextDefender_ = -1;
  int lastMoveId_ = 0;
  bool lastWasFinisher_ = false;
  int outCount_ = 0;
  bool ended_ = false;
  int winner_ = 0;
  int loser_ = -1;
  Decision decision_ = Decision::Pinfall;
  int finishingMove_ = 0;
};

}  // namespace

// Returns nothing for invalid input and writes the reason to error, which may be null; on success
// error is left untouched. The temporary Match lives until Run has returned its result by value.
std::optional<SimResult> SimulateMatch(const SimInput& input, std::string* error) {
  std::string why;
  if (!Validate(input, why)) {
    if (error) *error = why;
    return std::nullopt;
  }
  return Match(input).Run();
}

}  // namespace GameServer::Sim
