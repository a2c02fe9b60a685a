#pragma once
// The template of every screen of "Main" that the tab bar, the shell or an
// opener clones, one function per screen, named after the screen's component
// (its clones read "<name>(Clone)"). Each is defined in its area's scene file.
#include "platform/ref.h"
#include "platform/template.h"

class View;

namespace Templates {
// The four tab screens.
Template WrestlersComponent();
Template TrainComponent();
Template StoreComponent();
Template CommunityComponent();

// The shell's own: the inbox and the match viewer's content. The viewer's
// ring keeps a timer on `timerHost`, a view outside the viewer that stays
// active while the shell hides it.
Template InboxComponent();
Template MatchViewer(Ref<View> timerHost);

// The screens the openers open.
Template AllShowsComponent();
Template ChangeGearComponent();
Template CutAPromoComponent();
Template EnterShowModal();
Template HireWrestlerComponent();
Template ManageMoveCardsComponent();
Template MatchResultsModal();
Template MoveCardsComponent();
Template NameWrestlerModal();
Template PromoModal();
Template RecentShowsModal();
Template ShowCardDetailsComponent();
Template ShowMatchTypesComponent();
Template StandingsComponent();
Template UserProfileComponent();
Template WrestlerProfileComponent();
}  // namespace Templates
