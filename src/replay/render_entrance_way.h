#pragma once
// RenderEntranceWay: one entrant walking in, the second act of watching a
// match. It shows the wrestler's figure and name for three seconds, then
// reports that the entrance has finished; the skip button ends it at once.
// The viewer redraws it for each entrant in turn.
#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/sequence.h"

class RenderWrestlerAvatar;
class Text;
namespace Models {
class Wrestler;
}

class RenderEntranceWay : public Component {
 public:
  // How long each entrant stands in the entrance.
  static constexpr double kSeconds = 3;

  Ptr<Models::Wrestler> wrestler;
  Ref<RenderWrestlerAvatar> avatar;
  Ref<View> avatarGO;  // the figure's view
  Ref<Text> wrestlerName;
  // The pending wait; stopped for good by a skip.
  SequenceHandle advanceMatch;
  Events::Event OnFinishedEntranceScreen;

  // Draws the wrestler and starts the wait. Without a wrestler it warns,
  // hides the figure and finishes in the next frame, so the entrants after
  // it still walk in.
  void Render();
  // Stops the pending wait and finishes at once; does nothing while no wait
  // is pending.
  void SkipEntrance();
  void Destroy();
};
