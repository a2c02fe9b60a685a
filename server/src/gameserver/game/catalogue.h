#pragma once
// The fixed catalogues of the seeded world: styles, bodies, gear, gear packs, moves, coin
// transaction kinds, news kinds, match types and shows. Ids are positions in these tables
// (from 1), and every picture id stays within the client's picture counts.
#include <array>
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
  int gimmick;  // 2 = cage
  double purseMultiplier;
  double careerDamageMultiplier;
  int wrestlers;
};
inline constexpr std::array<MatchType, 7> kMatchTypes = {{
    {"Singles Match", 0, 1.0, 1.0, 2},
    {"Triple Threat", 0, 1.2, 1.1, 3},
    {"Fatal Four-Way", 0, 1.4, 1.2, 4},
    {"Over the Top Battle", 0, 1.6, 1.3, 6},
    {"Steel Cage Match", 2, 1.8, 1.5, 2},
    {"Hardcore Match", 1, 1.5, 1.6, 2},
    {"Submission Match", 0, 1.3, 1.2, 2},
}};

// Win conditions of a show slot.
inline constexpr int kWinPinOrSubmission = 1;
inline constexpr int kWinOverTheTop = 2;
inline constexpr int kWinPinfall = 3;
inline constexpr int kWinSubmission = 4;
inline constexpr int kWinEscape = 5;

struct ShowSlot {
  int matchType;     // position in kMatchTypes from 1
  int winCondition;
  int championship;  // 0, 1 world, 2 battle
};
struct Show {
  const char* name;
  int background;  // ring background id
  const char* week;
  const char* times;
  int asksFee;     // 1: the player types the entry fee
  int feeCoins;    // the fixed entry fee of a show that asks for none
  int purse;
  std::array<ShowSlot, 3> slots;
};
inline constexpr std::array<Show, 6> kShows = {{
    {"Monday Mayhem", 1, "Every week", "Every 20 minutes", 0, 0, 2000,
     {{{1, kWinPinOrSubmission, 0}, {2, kWinPinOrSubmission, 0}, {3, kWinPinOrSubmission, 0}}}},
    {"Friday Fury", 2, "Every week", "Every 20 minutes", 0, 250, 3000,
     {{{1, kWinPinfall, 0}, {6, kWinPinOrSubmission, 0}, {7, kWinSubmission, 0}}}},
    {"Saturday Showdown", 3, "Every week", "Every 20 minutes", 1, 0, 4000,
     {{{1, kWinPinOrSubmission, 0}, {5, kWinEscape, 0}, {4, kWinOverTheTop, 0}}}},
    {"Sunday Slam", 1, "Every week", "Every 20 minutes", 0, 500, 3500,
     {{{1, kWinPinOrSubmission, 0}, {2, kWinPinfall, 0}, {7, kWinSubmission, 0}}}},
    {"Championship Clash", 2, "Weeks 13, 26, 39 and 52", "Big show", 1, 0, 10000,
     {{{3, kWinPinOrSubmission, 0}, {4, kWinOverTheTop, 2}, {1, kWinPinOrSubmission, 1}}}},
    {"Battle Bash", 3, "Every week", "Every 20 minutes", 0, 0, 2500,
     {{{4, kWinOverTheTop, 0}, {6, kWinPinOrSubmission, 0}, {1, kWinPinfall, 0}}}},
}};

inline constexpr int kWorldTitle = 1;
inline constexpr int kBattleTitle = 2;

}  // namespace GameServer::Catalogue
