// The screens that are not built yet: each shows the shared placeholder frame
// under its own name and title. Building a screen replaces its line here with
// the template in its area's scene file.
#include "platform/view.h"
#include "scenes/cards/my_cards_button.h"
#include "scenes/screen_templates.h"
#include "scenes/shell/placeholder.h"

namespace Templates {
Template TrainComponent() { return PlaceholderScreen("TrainComponent", "Training", PlaceholderClose::Stays); }
// Until the store is built, its frame holds the collection's "My Cards".
Template StoreComponent() {
  Template frame = PlaceholderScreen("StoreComponent", "Store", PlaceholderClose::Stays);
  return Template("StoreComponent", [frame](View& root) {
    frame.Build(root);
    if (View* body = root.Find("Frame/Body")) MyCardsPanel(*body);
  });
}
Template CommunityComponent() { return PlaceholderScreen("CommunityComponent", "Community", PlaceholderClose::Stays); }

Template InboxComponent() { return PlaceholderScreen("InboxComponent", "Inbox"); }
Template MatchViewer() { return PlaceholderScreen("MatchViewer", "Match", PlaceholderClose::EndsMatchViewer); }

Template AllShowsComponent() { return PlaceholderScreen("AllShowsComponent", "All Shows"); }
Template ChangeGearComponent() { return PlaceholderScreen("ChangeGearComponent", "Ring Gear"); }
Template CutAPromoComponent() { return PlaceholderScreen("CutAPromoComponent", "Cut a Promo"); }
Template EnterShowModal() { return PlaceholderScreen("EnterShowModal", "Enter a Show"); }
Template MatchResultsModal() { return PlaceholderScreen("MatchResultsModal", "Results"); }
Template PromoModal() { return PlaceholderScreen("PromoModal", "Promo"); }
Template RecentShowsModal() { return PlaceholderScreen("RecentShowsModal", "Recent Shows"); }
Template ShowCardDetailsComponent() { return PlaceholderScreen("ShowCardDetailsComponent", "Show Card"); }
Template ShowMatchTypesComponent() { return PlaceholderScreen("ShowMatchTypesComponent", "Match Types"); }
Template StandingsComponent() { return PlaceholderScreen("StandingsComponent", "Standings"); }
Template UserProfileComponent() { return PlaceholderScreen("UserProfileComponent", "Profile"); }
Template WrestlerProfileComponent() { return PlaceholderScreen("WrestlerProfileComponent", "Wrestler"); }
}  // namespace Templates
