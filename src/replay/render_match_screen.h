#pragma once
// RenderMatchScreen: the first act of watching a match. It announces the
// match for five seconds: its type, its rule, the show's picture and the
// entrants' figures (two entrants stand larger and are named; past six no
// figure fits), then reports that it has finished. The skip button ends the
// wait at once.
#include <cstdint>
#include <vector>

#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/sequence.h"

class RenderShowImage;
class Text;
namespace Models {
class MatchReplay;
class Wrestler;
}  // namespace Models

class RenderMatchScreen : public Component {
 public:
  // How long the screen stands before the entrances.
  static constexpr double kSeconds = 5;
  // The most entrants whose figures the screen shows.
  static constexpr size_t kMostFigures = 6;
  // Two entrants stand this much larger than their made size.
  static constexpr float kPairScale = 1.5f;

  Ptr<Models::MatchReplay> matchReplay;
  // One view per entrant's figure, each carrying a RenderWrestlerAvatar.
  std::vector<Ref<View>> avatars;
  Ref<Text> matchTypeText, wrestlerName1, wrestlerName2, winConditionText;
  Ref<RenderShowImage> renderShowImage;
  // The pending wait; stopped for good by a skip.
  SequenceHandle advanceMatch;
  Events::Event OnFinishedMatchScreen;

  // Draws the match and starts the wait. Without a match it warns, draws
  // nothing and finishes in the next frame, so the viewer moves on.
  void Render();
  // Stops the pending wait and finishes at once; does nothing while no wait
  // is pending, so a second tap cannot skip an entrance as well.
  void SkipMatchScreen();
  // The wrestler of entry `index`; null past the last entry (or without a match).
  Ptr<Models::Wrestler> getMatchEntryWrestler(int index) const;
  void Destroy();

 private:
  void ShowFigures(size_t entrants);
  void WriteNames(size_t entrants);
  void StartWait(double seconds);
};
