#pragma once
// Running a show card: every match decided by the simulation, purses paid, statistics,
// popularity, career damage and season records updated, titles and the contender
// settled, and the news written. Also the other end of a card: cancelling one that can
// no longer be fought, with its fees refunded.
#include <cstdint>
#include <map>

#include "gameserver/game/show_context.h"

namespace GameServer {

struct RunOptions {
  // false: title slots are fought but leave the titles as they are (a fresh world's
  // history, whose reigns are already written).
  bool settleTitles = true;
  // The wrestler who must win the match of the slot at a position: the match is fought
  // with the first seed of a fixed series that gives that result.
  std::map<int, int64_t> winnerAtPosition;
};

// Draws the card first if that has not happened. Does nothing for a card already run.
// `when` is the card's show time: it dates the results, the news and the reigns.
void RunCard(ShowContext& sc, int64_t cardId, int64_t when, const RunOptions& options = {});

// Removes a card that was never fought: its entries are refunded and told, and news that
// linked it no longer does.
void CancelCard(ShowContext& sc, int64_t cardId, int64_t when);

}  // namespace GameServer
