#pragma once
// WrestlerCardComponent: the card every screen that lists wrestlers embeds:
// name, popularity, type icon, figure, the stat bars (unless turned off) and
// the trainer badge. The card's button raises OnWrestlerSelectedEvent.
#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class Text;
namespace Models {
class Wrestler;
}

class WrestlerCardComponent : public Component {
 public:
  // Set by the embedding screen before Render().
  Ptr<Models::Wrestler> wrestler;
  Ref<Text> wrestleName, popText;
  // Child views carrying a RenderWrestlerType, a RenderWrestlerAvatar and a
  // RenderWrestlerStats.
  Ref<View> wrestlerTypeView, wrestlerAvatarView, wrestlerStatsView;
  bool showStats = true;
  Ref<View> trainerIcon;
  // Declared for the scene; the card itself does not use them.
  Ref<View> ParentUIContainer;
  Events::RequestParent OnRequestParentEvent;
  ::WrestlerSelectedEvent OnWrestlerSelectedEvent;

  void Render();
  void showWrestlerType();
  void showWrestlerAvatar();
  void showWrestlerStats();
  // Bound to the card's button.
  void WrestlerSelectedEvent();
  void Destroy();
};

// What every embedding screen does with its card: the card on `wrestlerView`
// gets `wrestler` (with or without its stat bars), renders, and the view is
// shown. A view without a card is only shown, with a warning.
void ShowWrestlerCard(const Ref<View>& wrestlerView, const Ptr<Models::Wrestler>& wrestler, bool showStats = true);
