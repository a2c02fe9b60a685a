/*
 * Shows one figure and one rank marker on a standings row. ShowStanding only switches views on, so
 * HideStanding must run before it, or a row rendered again could keep its earlier medal.
 */
#include "screens/community/standing_row.h"

#include "core/view_helpers.h"
#include "platform/culture.h"
#include "platform/text.h"

void StandingRow::HideStanding() {
  for (const Ref<View>* view : {&earningsWrap, &winsWrap, &firstRank, &secondRank, &thirdRank, &otherRank})
    SetShown(*view, false);
}

void StandingRow::ShowStanding(int32_t wins, int32_t earnings) {
  if (filter == kWins) {
    if (winsText) winsText->SetText(FormatNumber(wins, "n0"));
    SetShown(winsWrap, true);
  } else {
    if (earningsText) earningsText->SetText(FormatNumber(earnings, "n0"));
    SetShown(earningsWrap, true);
  }
  switch (rank) {
    case 1: SetShown(firstRank, true); break;
    case 2: SetShown(secondRank, true); break;
    case 3: SetShown(thirdRank, true); break;
    // Rank 4 shows otherRank with the text "4"; a rank left at 0 lands here too.
    default:
      SetShown(otherRank, true);
      if (rankText) rankText->SetText(std::to_string(rank));
  }
}
