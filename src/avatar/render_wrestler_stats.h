#pragma once
// RenderWrestlerStats: the four stat bars. A stat of value v is shown as
// level v / 10: the whole levels as a number, the part level as the bar's
// fill. One marker per stat says how close it is to the wrestler's ceiling.
#include <cstdint>

#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class Image;
class Text;
namespace Models {
class Wrestler;
class WrestlerStats;
}

class RenderWrestlerStats : public Component {
 public:
  // A stat this close to its ceiling (or above it) shows the Warn marker.
  static constexpr int32_t kWarnBelowCeiling = 16;

  Ptr<Models::WrestlerStats> wrestlerStats;
  // The wrestler's ceilings, copied by the caller from the Wrestler.
  int32_t maxBrawling = 0, maxTechnical = 0, maxHighflying = 0, maxPowerhouse = 0;
  Ref<Text> technicalText, highflyingText, brawlingText, powerText;
  Ref<Image> technicalBar, highflyingBar, brawlingBar, powerBar;
  Ref<View> technicalStatGood, technicalStatWarn, technicalStatFull;
  Ref<View> highflyingStatGood, highflyingStatWarn, highflyingStatFull;
  Ref<View> powerhouseStatGood, powerhouseStatWarn, powerhouseStatFull;
  Ref<View> brawlerStatGood, brawlerStatWarn, brawlerStatFull;

  void Render();
  void hideAllStatCircles();
  void Destroy();
};

// Gives `stats` the wrestler's stats and its four ceilings, and renders it.
void ShowStatsOf(RenderWrestlerStats& stats, const Models::Wrestler& wrestler);
// The same with other stats against the wrestler's ceilings (a training's
// new stats, say).
void ShowStatsOf(RenderWrestlerStats& bars, const Ptr<Models::WrestlerStats>& stats, const Models::Wrestler& wrestler);

namespace StatLevel {
// The whole levels of a stat (73 -> 7) and the part level its bar shows (73 -> 0.3).
int64_t Whole(int32_t value);
float Part(int32_t value);
}  // namespace StatLevel
