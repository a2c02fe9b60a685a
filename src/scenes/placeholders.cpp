// The screens that are not built yet: each shows the shared placeholder frame
// under its own name and title. Building a screen replaces its line here with
// the template in its area's scene file.
#include "platform/view.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/screen_templates.h"
#include "scenes/shell/placeholder.h"

namespace Templates {
Template InboxComponent() { return PlaceholderScreen("InboxComponent", "Inbox"); }

Template CutAPromoComponent() { return PlaceholderScreen("CutAPromoComponent", "Cut a Promo"); }
Template PromoModal() { return PlaceholderScreen("PromoModal", "Promo"); }
Template UserProfileComponent() { return PlaceholderScreen("UserProfileComponent", "Profile"); }
}  // namespace Templates
