#pragma once
// The fixed catalogues of the seeded world: styles, bodies, gear, gear packs, moves, coin
// transaction kinds, news kinds, match types and shows. Ids are positions in these tables
// (from 1), and every picture id stays within the client's picture counts.
#include <array>
#include <cstddef>
#include <cstdint>

namespace GameServer::Catalogue {

// Styles (wrestler types); the client knows these ids.
inline constexpr int kHighFlyer = 1;
inline constexpr int kPowerhouse = 2;
inline constexpr int kBrawler = 3;
inline constexpr int kTechnical = 4;
inline constexpr std::array<const char*, 4> kStyleNames = {"High-Flyer", "Powerhouse", "Brawler", "Technical"};

struct Body {
  const char* key;
  int style;
};
inline constexpr std::array<Body, 9> kBodies = {{{"powera", kPowerhouse},
                                                 {"powerb", kPowerhouse},
                                                 {"powerc", kPowerhouse},
                                                 {"technical", kTechnical},
                                                 {"technicalb", kTechnical},
                                                 {"highflyer", kHighFlyer},
                                                 {"highflyerb", kHighFlyer},
                                                 {"brawler", kBrawler},
                                                 {"brawlerb", kBrawler}}};

// Each key passes exactly one of the avatar's family tests, so a piece is always drawn
// on the family its wrestler belongs to.
struct GearPiece {
  const char* key;
  const char* description;
  int style;
};
inline constexpr std::array<GearPiece, 13> kGear = {{
    {"P-BOOTS", "Steel-toe boots that make every stomp count.", kPowerhouse},
    {"P-STRAPS", "Lifting straps for the heaviest slams.", kPowerhouse},
    {"Avalanche", "The snow-white singlet of a mountain of a man.", kPowerhouse},
    {"Cecil", "A gentleman's ring jacket, pressed and proper.", kPowerhouse},
    {"HF-MANTLE", "A flowing mantle that catches the wind off the top rope.", kHighFlyer},
    {"HF-TIGHTS", "Featherweight tights for the high-risk crowd.", kHighFlyer},
    {"HF-WRAPS", "Taped wrists for safe landings.", kHighFlyer},
    {"B-BOOTS", "Scuffed street boots with a story in every scratch.", kBrawler},
    {"B-TAPE", "Fist tape, worn down to the knuckle.", kBrawler},
    {"B-VEST", "A leather vest that has seen a few bar fights.", kBrawler},
    {"T-ELBOWPADS", "Elbow pads for grinding out holds.", kTechnical},
    {"T-JACKET", "A sharp entrance jacket for the ring scientist.", kTechnical},
    {"T-KNEEPADS", "Knee pads built for chain wrestling.", kTechnical},
}};

struct GearPack {
  const char* title;
  const char* description;  // the price is told here: packs carry no price field
  std::array<int, 4> gear;  // gear ids (positions in kGear from 1); 0 = unused
};
inline constexpr std::array<GearPack, 5> kGearPacks = {{
    {"Powerhouse Pack", "Boots and straps for the strongest. 3,000 coins.", {1, 2, 0, 0}},
    {"Legends Pack", "Two classic powerhouse looks. 3,000 coins.", {3, 4, 0, 0}},
    {"High-Flyer Pack", "Everything for life off the top rope. 3,000 coins.", {5, 6, 7, 0}},
    {"Brawler Pack", "Gear for a fight anywhere. 3,000 coins.", {8, 9, 10, 0}},
    {"Technical Pack", "Pads and polish for the ring scientist. 3,000 coins.", {11, 12, 13, 0}},
}};

inline constexpr int kRegularMove = 1;
inline constexpr int kFinisherMove = 2;
inline constexpr std::array<const char*, 2> kMoveKinds = {"Regular", "Finisher"};

// The move catalogue: one entry per move picture, in picture order. A move's style
// follows the colour of its picture.
struct Move {
  const char* name;
  int style;
  int kind;  // kRegularMove or kFinisherMove
  int pin;
  int submit;
  int minDamage;
  int maxDamage;
};
inline constexpr std::array<Move, 24> kMoves = {{
    {"Flying Forearm", kHighFlyer, kRegularMove, 0, 0, 4, 10},
    {"Big Boot", kPowerhouse, kRegularMove, 0, 0, 5, 11},
    {"Haymaker", kBrawler, kRegularMove, 0, 0, 5, 12},
    {"German Suplex", kTechnical, kRegularMove, 1, 0, 6, 13},
    {"Hurricanrana", kHighFlyer, kRegularMove, 1, 0, 5, 12},
    {"Spinebuster", kPowerhouse, kRegularMove, 1, 0, 7, 14},
    {"Spear", kBrawler, kRegularMove, 1, 0, 7, 15},
    {"Knife-Edge Chop", kTechnical, kRegularMove, 0, 0, 3, 9},
    {"Shooting Star Press", kHighFlyer, kFinisherMove, 1, 0, 15, 25},
    {"Bear Hug", kPowerhouse, kRegularMove, 0, 1, 4, 11},
    {"Back Body Drop", kBrawler, kRegularMove, 0, 0, 4, 10},
    {"Diving Headbutt", kTechnical, kRegularMove, 1, 0, 6, 13},
    {"Hammer Fist", kPowerhouse, kRegularMove, 0, 0, 4, 10},
    {"Curb Stomp", kBrawler, kRegularMove, 1, 0, 6, 14},
    {"Snap Suplex", kTechnical, kRegularMove, 1, 0, 5, 11},
    {"Moonsault", kHighFlyer, kRegularMove, 1, 0, 7, 15},
    {"Powerbomb", kPowerhouse, kFinisherMove, 1, 0, 16, 26},
    {"Spinning Backfist", kBrawler, kRegularMove, 0, 0, 5, 12},
    {"Dragon Screw", kTechnical, kRegularMove, 0, 1, 4, 11},
    {"Enzuigiri", kHighFlyer, kRegularMove, 0, 0, 5, 11},
    {"Gorilla Press", kPowerhouse, kRegularMove, 1, 0, 6, 13},
    {"Pile Driver", kBrawler, kFinisherMove, 1, 0, 16, 25},
    {"Sharpshooter", kTechnical, kFinisherMove, 0, 1, 15, 24},
    {"Frog Splash", kHighFlyer, kRegularMove, 1, 0, 6, 14},
}};

// The move cards a new roster starts with, by catalogue move id: five regular cards of
// four moves (one of each style, Haymaker twice so that a first merge is possible) and one
// finisher. Each copy starts at its move's lowest damage.
inline constexpr std::array<int, 6> kStarterMoves = {1, 2, 3, 3, 4, 17};

// Coin transaction kinds, shown by name in the coin history.
enum CoinKind : int {
  kCoinsStarting = 1,
  kCoinsHire,
  kCoinsTraining,
  kCoinsTrainerIncome,
  kCoinsMakeTrainer,
  kCoinsPromo,
  kCoinsCardPack,
  kCoinsCardMerge,
  kCoinsCardSale,
  kCoinsGearPack,
  kCoinsShowEntry,
  kCoinsPurse,
  kCoinsRefund,
};
inline constexpr std::array<const char*, 13> kCoinKindNames = {
    "Starting Balance", "Wrestler Hired", "Training",   "Trainer Income", "Trainer Appointed",
    "Promo",            "Move Card Pack", "Card Merge", "Card Sale",      "Gear Pack",
    "Show Entry Fee",   "Match Purse",    "Entry Refund"};

// News kinds ("news_type"; the client only carries them).
enum NewsKind : int {
  kNewsWelcome = 1,
  kNewsHire = 2,
  kNewsPromo = 3,
  kNewsTrainerIncome = 4,
  kNewsTraining = 5,
  kNewsShow = 6,
  kNewsResult = 7,
  kNewsTitle = 8,
};

struct MatchType {
  const char* name;
  int gimmick;  // 1 = hardcore (weapons), 2 = cage
  double purseMultiplier;
  double careerDamageMultiplier;
  int wrestlers;
};
inline constexpr int kGimmickHardcore = 1;
inline constexpr int kGimmickCage = 2;
// Ids are positions from 1; new kinds go at the end so stored matches keep their kind.
inline constexpr std::array<MatchType, 10> kMatchTypes = {{
    {"Singles Match", 0, 1.0, 1.0, 2},
    {"Triple Threat", 0, 1.2, 1.1, 3},
    {"Fatal Four-Way", 0, 1.4, 1.2, 4},
    {"Over the Top Battle", 0, 1.6, 1.3, 6},
    {"Steel Cage Match", kGimmickCage, 1.8, 1.5, 2},
    {"Hardcore Match", kGimmickHardcore, 1.5, 1.6, 2},
    {"Submission Match", 0, 1.3, 1.2, 2},
    {"Junkyard Match", kGimmickHardcore, 1.8, 1.7, 2},
    {"Street Fight", kGimmickHardcore, 2.0, 1.7, 2},
    {"Battle Royal", 0, 2.0, 1.4, 8},
}};
inline constexpr int kSingles = 1, kTripleThreat = 2, kFourWay = 3, kOverTheTop = 4, kSteelCage = 5,
                     kHardcore = 6, kSubmissionMatch = 7, kJunkyard = 8, kStreetFight = 9, kBattleRoyal = 10;

// Win conditions of a show slot.
inline constexpr int kWinPinOrSubmission = 1;
inline constexpr int kWinOverTheTop = 2;
inline constexpr int kWinPinfall = 3;
inline constexpr int kWinSubmission = 4;
inline constexpr int kWinEscape = 5;

inline constexpr int kNoTitle = 0;
inline constexpr int kWorldTitle = 1;
inline constexpr int kBattleTitle = 2;
inline constexpr std::array<const char*, 2> kTitleNames = {"World Championship", "Battle Belt"};

// What a slot's result does beyond the match itself.
enum SlotStake : int {
  kStakeNone = 0,
  kStakeContender = 1,  // the winner becomes the world title's number-one contender
};

struct ShowSlot {
  int matchType = 0;  // position in kMatchTypes from 1; 0 = no slot
  int winCondition = kWinPinOrSubmission;
  int championship = kNoTitle;  // kWorldTitle, kBattleTitle
  int stake = kStakeNone;
};
inline constexpr size_t kMaxSlots = 4;

// A show. Regular shows take turns on the card slots of the calendar; a big show takes
// the last card slot of its week in every season. The last slot is the main event.
struct Show {
  const char* name;
  int background;  // ring background id
  const char* week;
  const char* times;
  int asksFee;     // 1: the player types the entry fee
  int feeCoins;    // the fixed entry fee of a show that asks for none
  int purse;
  int bigWeek;     // the week of the season a big show runs in; 0 for a regular show
  std::array<ShowSlot, kMaxSlots> slots;
};
inline constexpr std::array<Show, 16> kShows = {{
    {"Monday Mayhem", 1, "Every week", "Every 20 minutes", 0, 0, 2000, 0,
     {{{kSingles, kWinPinOrSubmission}, {kTripleThreat, kWinPinOrSubmission}, {kFourWay, kWinPinOrSubmission}}}},
    {"Friday Fury", 2, "Every week", "Every 20 minutes", 0, 250, 3000, 0,
     {{{kSingles, kWinPinfall}, {kHardcore, kWinPinOrSubmission}, {kSubmissionMatch, kWinSubmission}}}},
    {"Saturday Showdown", 3, "Every week", "Every 20 minutes", 1, 0, 4000, 0,
     {{{kSingles, kWinPinOrSubmission}, {kSteelCage, kWinEscape}, {kOverTheTop, kWinOverTheTop}}}},
    {"Sunday Slam", 1, "Every week", "Every 20 minutes", 0, 500, 3500, 0,
     {{{kSingles, kWinPinOrSubmission}, {kTripleThreat, kWinPinfall}, {kSubmissionMatch, kWinSubmission}}}},
    {"Battle Bash", 3, "Every week", "Every 20 minutes", 0, 0, 2500, 0,
     {{{kOverTheTop, kWinOverTheTop}, {kHardcore, kWinPinOrSubmission}, {kSingles, kWinPinfall}}}},
    // The big shows, in the order of the season.
    {"Junk Wars", 2, "Week 6", "Big show", 0, 1000, 8000, 6,
     {{{kSingles, kWinPinOrSubmission}, {kTripleThreat, kWinPinOrSubmission},
       {kJunkyard, kWinPinOrSubmission, kBattleTitle}}}},
    {"Thunder Crush", 1, "Week 10", "Big show", 0, 1000, 10000, 10,
     {{{kSingles, kWinPinOrSubmission}, {kFourWay, kWinPinOrSubmission},
       {kSingles, kWinPinOrSubmission, kWorldTitle}}}},
    {"Fight Fight Fight", 3, "Week 16", "Big show", 0, 1000, 8000, 16,
     {{{kSingles, kWinPinfall}, {kTripleThreat, kWinPinOrSubmission},
       {kFourWay, kWinPinOrSubmission, kNoTitle, kStakeContender}}}},
    {"Warriors Way", 3, "Week 20", "Big show", 0, 1000, 10000, 20,
     {{{kSingles, kWinPinOrSubmission}, {kTripleThreat, kWinPinOrSubmission},
       {kSteelCage, kWinEscape, kWorldTitle}}}},
    {"Battle at the Beach", 2, "Week 24", "Big show", 0, 1000, 9000, 24,
     {{{kSingles, kWinPinOrSubmission}, {kSubmissionMatch, kWinSubmission},
       {kBattleRoyal, kWinOverTheTop}}}},
    {"Rumble on the Rooftop", 1, "Week 28", "Big show", 0, 1000, 10000, 28,
     {{{kSingles, kWinPinfall}, {kFourWay, kWinPinOrSubmission},
       {kSingles, kWinPinOrSubmission, kWorldTitle}}}},
    {"Attack and Bash", 3, "Week 32", "Big show", 0, 1000, 8000, 32,
     {{{kSingles, kWinPinOrSubmission}, {kHardcore, kWinPinOrSubmission},
       {kFourWay, kWinPinOrSubmission, kNoTitle, kStakeContender}}}},
    {"Street Brawls", 2, "Week 36", "Big show", 0, 1000, 10000, 36,
     {{{kSingles, kWinPinOrSubmission}, {kHardcore, kWinPinOrSubmission},
       {kStreetFight, kWinPinOrSubmission, kWorldTitle}}}},
    {"Money Bowl", 1, "Week 40", "Big show", 1, 0, 6000, 40,
     {{{kSingles, kWinPinOrSubmission}, {kTripleThreat, kWinPinfall},
       {kBattleRoyal, kWinOverTheTop, kNoTitle, kStakeContender}}}},
    {"Rattle the Steel", 3, "Week 46", "Big show", 0, 1000, 9000, 46,
     {{{kSteelCage, kWinEscape}, {kSteelCage, kWinEscape}, {kSteelCage, kWinEscape, kBattleTitle}}}},
    {"Champs Challenge", 2, "Week 52", "Big show", 0, 1000, 12000, 52,
     {{{kSingles, kWinPinOrSubmission}, {kFourWay, kWinPinOrSubmission},
       {kSingles, kWinPinOrSubmission, kWorldTitle}}}},
}};
inline constexpr int kRegularShowCount = 5;  // the first shows of kShows; the rest are big shows

}  // namespace GameServer::Catalogue
