#pragma once
// The match simulation: decides a match from its entrants' statistics and move cards and
// writes the match script the client replays. It touches no database and no network, so
// the server's shows, the client's replay tests and a fuzz target all call it the same way.
//
//   SimInput in;
//   in.winCondition = Catalogue::kWinPinfall;
//   in.gimmick = 0;             // the match type's gimmick id (1 hardcore, 2 cage)
//   in.seed = matchId;          // the same input and seed always give the same match
//   in.entrants = {...};        // in ring order: the order of the match's entries
//   std::string error;
//   std::optional<SimResult> r = SimulateMatch(in, &error);
//   // r->script is the text for matches.script; r->moveCardIds are the ids of the
//   // replay's "move_cards" (catalogue moves, MoveCardJson of each id).
//
// How cards are named. A script's "move" step names a catalogue move by its id (the
// move_cards table's id, 1 to PictureCounts::kMoves) in "move_card_id", and prints the
// damage of the copy that was used in "move_card_damage" (a signature's bonus counts in
// the step's "damage", not on the card). So the replay's "move_cards" lists catalogue
// moves: exactly the ids in SimResult::moveCardIds, each once. A wrestler with an empty
// deck fights with the catalogue's regular moves of its style (and, without a finisher
// card, the catalogue finisher of its style); those are named the same way, by their
// catalogue move id, with the catalogue's middle damage printed, and are listed in
// moveCardIds like any other. SimCard::cardId (the owned copy) is never written into the
// script; SimResult::usedCardIds reports which owned copies were played.
//
// How matches end. 1: the first successful pin or submission; 2: over the top rope, one
// "elimination" at a time, until one remains (the only elimination matches: the rule of
// show_match_types' "elimination" column); 3: the first successful pin; 4: the first
// submission; 5: the first successful escape from the cage. A submission is the deciding
// "move" itself, marked "submit": true and followed by "end_match". Pins and escapes are
// broken up by a third wrestler ("ruin_wrestler") only while three or more are in the
// ring. Gimmick moves ("gimmick_move", a gimmick picture id from 1 to
// PictureCounts::kGimmicks) appear in hardcore (1) and cage (2) matches.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GameServer::Sim {

// One move card as the wrestler holds it. The move's style, and whether it can pin or make
// a wrestler submit, come from the catalogue by moveId.
struct SimCard {
  int64_t cardId = 0;  // the owned copy's id (user_move_cards.id); 0 = not an owned copy
  int moveId = 0;      // catalogue move id, 1..PictureCounts::kMoves
  int kind = 1;        // Catalogue::kRegularMove or kFinisherMove (move_card_type_id)
  int damage = 0;      // this copy's damage, printed on the card; 0 = the catalogue's middle
  int maxDamage = 0;   // the move's highest damage; carried for the caller, not read here
};

struct SimEntrant {
  int64_t wrestlerId = 0;  // 1..INT32_MAX, distinct within a match
  int style = 1;           // Catalogue::kHighFlyer .. kTechnical
  int stats[4] = {};       // highflying, powerhouse, brawling, technical (0..Rules::kStatMax)
  std::vector<SimCard> deck;           // the deck's slots, each played as a regular move whatever its kind
  std::optional<SimCard> signature;    // played for Rules::kSignatureBonus more damage
  std::optional<SimCard> finisher;     // played once its wrestler has the momentum for it
};

struct SimInput {
  std::vector<SimEntrant> entrants;  // 2 to kMaxEntrants, in ring order
  int winCondition = 1;              // Catalogue::kWinPinOrSubmission .. kWinEscape
  int gimmick = 0;                   // the match type's gimmick_match_type_id
  uint64_t seed = 0;
};

inline constexpr int kMaxEntrants = 8;

// How the match was decided.
enum class Decision { Pinfall, Submission, Elimination, Escape };

struct SimEntrantResult {
  int64_t wrestlerId = 0;
  double damageDealt = 0;  // the sum of "damage" of its move steps
  double damageTaken = 0;  // the sum of "damage" of the move steps against it (career damage)
  double finalHealth = 200;
  int movesMade = 0;       // move and gimmick-move steps it made
  bool winner = false;
  // Under win condition 2: the order it left the ring in (1 = first out); 0 = never out.
  int eliminatedOrder = 0;
};

struct SimResult {
  std::string script;               // the JSON array text, the value of matches.script
  int64_t winnerId = 0;
  int64_t loserId = 0;              // pinned or made to submit; under 2 the last one out; 0 under 5
  Decision decision = Decision::Pinfall;
  int finishingMoveId = 0;          // catalogue move of a submission, or of the move before the winning pin; 0 otherwise
  std::vector<int> moveCardIds;     // distinct catalogue move ids the script names, ascending
  std::vector<int64_t> usedCardIds; // distinct owned copies (cardId != 0) played, ascending
  std::vector<SimEntrantResult> entrants;  // in input order
  int steps = 0;                    // steps in the script
};

// Simulates one match. No value (with `error` set when given) for input it cannot play:
// fewer than two or more than kMaxEntrants entrants, a wrestler id outside 1..INT32_MAX or
// given twice, a win condition outside 1..5, a style outside 1..4, or a card whose move id
// or kind is not the catalogue's.
std::optional<SimResult> SimulateMatch(const SimInput& input, std::string* error = nullptr);

}  // namespace GameServer::Sim
