#pragma once
// Every number the game plays by, in one place. Tune here, nowhere else.
#include <cstddef>
#include <cstdint>

#include "shared/season_calendar.h"

namespace GameServer::Rules {

// Calendar: the numbers the client reads too (it derives season and week from "beginning").
inline constexpr int kSeasonDays = SeasonCalendar::kDaysPerSeason;
inline constexpr int kWeekHours = SeasonCalendar::kHoursPerWeek;
inline constexpr int kWeeksPerSeason = SeasonCalendar::kWeeksPerSeason;

// Accounts.
inline constexpr int kStartingBalance = 25000;
inline constexpr int kRosterNameMin = 3;
inline constexpr int kRosterNameMax = 24;

// Roster and hiring.
inline constexpr int kRosterLimit = 10;  // active wrestlers
inline constexpr int kOffersPerWeek = 5;
inline constexpr int kOfferPriceMin = 2000;
inline constexpr int kOfferPriceMax = 15000;
inline constexpr int kWrestlerNameMin = 3;
inline constexpr int kWrestlerNameMax = 24;
inline constexpr const char* kUnnamedPrefix = "Rename";  // the client shows a name button for these

// Statistics.
inline constexpr int kStatMax = 100;
inline constexpr int kCeilingMin = 45;
inline constexpr int kCeilingMax = 100;
inline constexpr int kRookieStatMin = 10;
inline constexpr int kPopularityMax = 100;

// Trainers and training.
inline constexpr int kMakeTrainerCost = 2500;
inline constexpr int kOwnTrainerCost = 1000;
inline constexpr int kTrainerTaxPercent = 5;
inline constexpr int kPublicFeeMin = 1000;
inline constexpr int kPublicFeeMax = 50000;
inline constexpr int kDefaultTrainerFee = 1000;
inline constexpr int kTrainGainMin = 1;
inline constexpr int kTrainGainMax = 5;
inline constexpr int kTrainStatsRaisedMax = 2;
inline constexpr int kTrainCardOneIn = 5;

// Promos.
inline constexpr int kPromoCost = 500;
inline constexpr int kPromoPopularityGainMin = 1;
inline constexpr int kPromoPopularityGainMax = 3;
inline constexpr int kPromoTypeMin = 1;  // 1 angry, 2 gloat, 3 inspiring
inline constexpr int kPromoTypeMax = 3;

// Move cards and gear.
inline constexpr int kMoveCardPackPrice = 2500;
inline constexpr int kMoveCardPackSize = 5;
inline constexpr int kMergeCost = 1000;
inline constexpr int kSellPrice = kMoveCardPackPrice / 4;
inline constexpr int kDeckMax = 15;
inline constexpr int kSignatureBonus = 5;
inline constexpr int kGearPackPrice = 3000;
inline constexpr int kPackFinisherOneIn = 6;  // a pack's card is a finisher this often
// A merge keeps the stronger copy's damage and adds half of the weaker one's (rounded up),
// never beyond the move's maximum.
inline constexpr int kMergeAddsPercentOfWeaker = 50;

// The community and the standings.
inline constexpr int kOverviewCardsMax = 6;  // upcoming and recent cards on the overview
inline constexpr int kTitleHistoryMax = 100;
inline constexpr int kStandingsMax = 50;

// Shows: the calendar.
inline constexpr int kShowCardEveryMinutes = 20;
inline constexpr int kDrawBeforeMinutes = 5;
inline constexpr int kScheduleAheadMinutes = 120;   // cards open for entry this far ahead (and the next big show)
inline constexpr int kCatchUpSimulateMinutes = 60;  // older cards found after a gap are cancelled, not fought
inline constexpr int kCalendarTickSeconds = 10;     // how often an idle server looks at its calendar
inline constexpr int kHistorySlots = 6;             // past card slots a fresh world has played
inline constexpr int kRecentShowsMax = 20;

// Shows: what a match pays and does to its wrestlers.
inline constexpr int kWinnerSharePercent = 60;  // of a match's purse; the losers split the rest
inline constexpr int kWinPopularityMin = 2;
inline constexpr int kWinPopularityMax = 4;
inline constexpr int kLossPopularityMax = 1;
inline constexpr int kMainEventPopularityBonus = 1;
inline constexpr int kTitleWinPopularityBonus = 5;
// Career damage gained from taking a full health bar of damage, before the match type's multiplier.
inline constexpr double kCareerDamagePerFullHealth = 2.0;
inline constexpr double kCareerDamageMax = 100.0;
inline constexpr double kHealthMax = 200.0;
inline constexpr int kWinnerStatGainOneIn = 2;  // a fought match raises one statistic by 1 this often
inline constexpr int kLoserStatGainOneIn = 4;

// Decks dealt to computer-run wrestlers.
inline constexpr int kComputerDeckCards = 6;

// The seeded world.
inline constexpr int kComputerRosters = 12;
inline constexpr int kWrestlersPerComputerRoster = 25;
inline constexpr int kTrainersPerComputerRoster = 2;
inline constexpr int kComputerTrainerFee = 2000;
inline constexpr uint64_t kWorldSeed = 20240617;

// Lists and inputs.
inline constexpr int kSearchResultsMax = 50;
inline constexpr int kKeywordMax = 40;
inline constexpr int kCoinHistoryMax = 100;
inline constexpr int kNewsListMax = 50;
inline constexpr int kClientTextMax = 64;  // platform and app version

// Transport.
inline constexpr int kSessionTokenBytes = 32;
inline constexpr int kLoginTokenBytes = 32;
inline constexpr int kSessionDays = 30;
// Live sessions a player may hold (every log-in opens one); beyond it the oldest is
// dropped. Well above the copies of the client one player runs at once, because a
// dropped session leaves its running client refused until it starts again.
inline constexpr int kSessionsPerPlayerMax = 16;
inline constexpr size_t kMaxBodyBytes = 64 * 1024;
// Workers answer whole requests only (connections are held apart from them), so they
// are sized by processor cores, not by clients; the embedded server has one client.
inline constexpr int kWorkersMin = 4;
inline constexpr int kWorkersMax = 32;
inline constexpr int kEmbeddedWorkers = 2;
inline constexpr int kKeepAliveSeconds = 5;  // a connection without a request is closed after this
inline constexpr int kRequestSeconds = 10;   // a request must arrive whole within this of its first byte
inline constexpr int kListenBacklog = 256;

// Reply codes (0 is success).
inline constexpr int kStatusRefused = 1;
inline constexpr int kStatusServerError = 3;
inline constexpr int kStatusNoSession = -1;
inline constexpr int kStatusNoCoins = -7;

}  // namespace GameServer::Rules
