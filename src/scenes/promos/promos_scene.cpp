// The promos area's bindings: the cut-a-promo screen with its picker items,
// the promo player, and the failures that reach the shell (refusals show in
// the loader, so only a failed call is bound).
#include "scenes/promos/cut_a_promo_screen.h"
#include "scenes/promos/promo_pop_up.h"
#include "scenes/screen_templates.h"
#include "scenes/shell/bind_failures.h"
#include "screens/promos/cut_a_promo_component.h"
#include "screens/promos/promo_modal.h"

namespace Templates {
Template CutAPromoComponent() {
  return Template("CutAPromoComponent", [](View& root) {
    ::CutAPromoComponent& screen = BuildCutAPromoScreen(root);
    screen.wrestlerTemplate = Template("ChooseWrestler", [](View& item) { BuildPromoPickerItem(item); });
    BindServerFailure(screen.OnServerFailure, screen);
  });
}

Template PromoModal() {
  return Template("PromoModal", [](View& root) {
    ::PromoModal& modal = BuildPromoPopUp(root);
    BindServerFailure(modal.OnServerFailure, modal);
  });
}
}  // namespace Templates
