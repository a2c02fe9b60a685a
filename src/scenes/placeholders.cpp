// The screens that are not built yet: each shows the shared placeholder frame
// under its own name and title. Building a screen replaces its line here with
// the template in its area's scene file.
#include "platform/view.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/screen_templates.h"
#include "scenes/shell/placeholder.h"
#include "scenes/shows/show_host_buttons.h"

namespace Templates {
// Until the community screen is built, its frame holds the shows' "All Shows"
// and "Recent Shows".
Template CommunityComponent() {
  Template frame = PlaceholderScreen("CommunityComponent", "Community", PlaceholderClose::Stays);
  return Template("CommunityComponent", [frame](View& root) {
    frame.Build(root);
    if (View* body = root.Find("Frame/Body"))
      AddShowHostButtons(*body, Kit::Strip(Theme::kMargin, Theme::kButtonHeight, Theme::kMargin, Theme::kMargin));
  });
}

Template InboxComponent() { return PlaceholderScreen("InboxComponent", "Inbox"); }

Template CutAPromoComponent() { return PlaceholderScreen("CutAPromoComponent", "Cut a Promo"); }
Template PromoModal() { return PlaceholderScreen("PromoModal", "Promo"); }
Template StandingsComponent() { return PlaceholderScreen("StandingsComponent", "Standings"); }
Template UserProfileComponent() { return PlaceholderScreen("UserProfileComponent", "Profile"); }
}  // namespace Templates
