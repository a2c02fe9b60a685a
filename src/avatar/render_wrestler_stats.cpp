/*
 * Draws four stats from one table row each, where member pointers tie a value to its ceiling and
 * its views. Render clears the markers, writes numbers and bars, then picks one marker per stat
 * from the distance to the ceiling. ShowStatsOf sets the stats and all four ceilings before
 * rendering, so use it when a view moves on to another wrestler; calling Render alone compares
 * against whatever ceilings were set last.
 */
#include "avatar/render_wrestler_stats.h"

#include <cmath>
#include <string>

#include "core/view_helpers.h"
#include "models/wrestler.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/text.h"

namespace StatLevel {
// Floor rounds down below zero too, where integer division would round toward zero: -5 gives -1,
// not 0.
int64_t Whole(int32_t value) { return static_cast<int64_t>(std::floor(value / 10.0)); }
float Part(int32_t value) {
  double level = value / 10.0;
  // Taking off the same floor as Whole keeps the part from going negative, and the two add up to
  // value / 10: for -5, -0.5 - (-1) = 0.5.
  return static_cast<float>(level - std::floor(level));
}
}  // namespace StatLevel

namespace {
using Self = RenderWrestlerStats;

// One stat: where its value and ceiling are, and the views that show it.
struct StatRow {
  // Member pointers rather than addresses, so the rows can be shared by all instances and are
  // applied to the stats object or to this component when used.
  int32_t Models::WrestlerStats::*value;
  int32_t Self::*ceiling;
  Ref<Text> Self::*text;
  Ref<Image> Self::*bar;
  Ref<View> Self::*good;
  Ref<View> Self::*warn;
  Ref<View> Self::*full;
};
const StatRow kTechnical{&Models::WrestlerStats::technical, &Self::maxTechnical, &Self::technicalText, &Self::technicalBar,
                         &Self::technicalStatGood, &Self::technicalStatWarn, &Self::technicalStatFull};
const StatRow kHighflying{&Models::WrestlerStats::highflying, &Self::maxHighflying, &Self::highflyingText,
                          &Self::highflyingBar, &Self::highflyingStatGood, &Self::highflyingStatWarn,
                          &Self::highflyingStatFull};
const StatRow kBrawling{&Models::WrestlerStats::brawling, &Self::maxBrawling, &Self::brawlingText, &Self::brawlingBar,
                        &Self::brawlerStatGood, &Self::brawlerStatWarn, &Self::brawlerStatFull};
const StatRow kPowerhouse{&Models::WrestlerStats::powerhouse, &Self::maxPowerhouse, &Self::powerText, &Self::powerBar,
                          &Self::powerhouseStatGood, &Self::powerhouseStatWarn, &Self::powerhouseStatFull};

// Levels are written in this order, markers in the second.
const StatRow* const kLevelOrder[] = {&kTechnical, &kHighflying, &kBrawling, &kPowerhouse};
const StatRow* const kMarkerOrder[] = {&kPowerhouse, &kTechnical, &kBrawling, &kHighflying};
}  // namespace

void RenderWrestlerStats::hideAllStatCircles() {
  for (const StatRow* row : kLevelOrder)
    for (auto marker : {row->good, row->warn, row->full}) SetShown(this->*marker, false);
}

void RenderWrestlerStats::Render() {
  hideAllStatCircles();
  if (!wrestlerStats) {
    // Nothing to show: empty the bars rather than keep another wrestler's.
    Log::Warning("Stat bars were rendered without stats: shown empty.");
    // The markers were hidden above and stay hidden, since without a value there is no distance to
    // judge.
    for (const StatRow* row : kLevelOrder) {
      if (auto& text = this->*row->text) text->SetText("");
      if (auto& bar = this->*row->bar) bar->SetFill(0);
    }
    return;
  }
  const Models::WrestlerStats& stats = *wrestlerStats;
  for (const StatRow* row : kLevelOrder) {
    int32_t value = stats.*row->value;
    // Text and bar are tested separately, so a view that has only one of them still shows that
    // one.
    if (auto& text = this->*row->text) text->SetText(std::to_string(StatLevel::Whole(value)));
    if (auto& bar = this->*row->bar) bar->SetFill(StatLevel::Part(value));
  }
  for (const StatRow* row : kMarkerOrder) {
    // Widened to 64 bits so that the subtraction below cannot overflow, even for extreme 32-bit
    // values.
    int64_t value = stats.*row->value;
    int64_t ceiling = this->*row->ceiling;
    // Equality has to be tested first, because a difference of 0 would also pass the Warn test.
    // With a ceiling of 80, a value of 80 shows Full, 65 (15 below) shows Warn, 64 (16 below)
    // shows Good, and 83 (-3) shows Warn.
    if (ceiling == value)
      SetShown(this->*row->full, true);
    else if (ceiling - value < kWarnBelowCeiling)
      SetShown(this->*row->warn, true);
    else
      SetShown(this->*row->good, true);
  }
}

void RenderWrestlerStats::Destroy() { GetView().Destroy(); }

void ShowStatsOf(RenderWrestlerStats& stats, const Models::Wrestler& wrestler) {
  ShowStatsOf(stats, wrestler.wrestlerStats, wrestler);
}

void ShowStatsOf(RenderWrestlerStats& bars, const Ptr<Models::WrestlerStats>& stats, const Models::Wrestler& wrestler) {
  // Null stats are passed on as they are and reach the branch of Render that empties the bars.
  bars.wrestlerStats = stats;
  bars.maxBrawling = wrestler.maxBrawling;
  bars.maxTechnical = wrestler.maxTechnical;
  bars.maxHighflying = wrestler.maxHighflying;
  bars.maxPowerhouse = wrestler.maxPowerhouse;
  bars.Render();
}
