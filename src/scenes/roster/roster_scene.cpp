// The roster area's bindings: the roster tab and the hire screen it opens,
// what their openers open, how their lists are fed (emptied, then rendered),
// when the roster is fetched again, and which failures reach the shell.
#include <string>

#include "core/openers/open_change_gear_modal.h"
#include "core/openers/open_cut_a_promo_modal.h"
#include "core/openers/open_enter_show_modal.h"
#include "core/openers/open_hire_wrestler_component.h"
#include "core/openers/open_match_results_modal.h"
#include "core/openers/open_move_card_modal.h"
#include "core/openers/open_name_wrestler_modal.h"
#include "core/openers/open_show_card_details_modal.h"
#include "core/openers/open_show_match_types_modal.h"
#include "core/openers/open_wrestler_profile.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/list_bindings.h"
#include "scenes/roster/name_wrestler_pop_up.h"
#include "scenes/roster/wrestler_profile_screen.h"
#include "scenes/roster/hire_screen.h"
#include "scenes/roster/roster_rows.h"
#include "scenes/roster/wrestlers_screen.h"
#include "scenes/screen_templates.h"
#include "scenes/shell/bind_failures.h"
#include "screens/roster/hire_wrestler_component.h"
#include "screens/roster/my_wrestler_component.h"
#include "screens/roster/name_wrestler_modal.h"
#include "screens/roster/render_my_wrestlers.h"
#include "screens/roster/render_wrestler_offers.h"
#include "screens/roster/wrestler_offer_component.h"
#include "screens/roster/wrestler_profile_component.h"
#include "screens/roster/wrestlers_component.h"

namespace {
Template MyWrestlerRowTemplate() {
  return Template("MyWrestler", [](View& root) {
    MyWrestlerRow r = BuildMyWrestlerRow(root);
    r.profile.wrestlerProfileTemplate = Templates::WrestlerProfileComponent();
    r.naming.nameWrestlerModalTemplate = Templates::NameWrestlerModal();
    r.enterShow.enterShowTemplate = Templates::EnterShowModal();
    r.moves.moveCardModalTemplate = Templates::MoveCardsComponent();
    MyWrestlerComponent& row = r.row;
    r.profile.OnClosedProfileEvent.AddListener(row, [&row] { row.ClosedProfileEvent(); });
  });
}

void RemoveOfferRow(RenderWrestlerOffers& list, const Ptr<Models::WrestlerOffer>& offer) {
  if (!list.scrollListContent || !offer) return;
  for (View* row : list.scrollListContent->Children())
    if (auto* o = row->GetComponent<WrestlerOfferComponent>(); o && o->offer == offer) row->Destroy();
}

Template WrestlerOfferRowTemplate() {
  return Template("WrestlerOffer", [](View& root) { BuildWrestlerOfferRow(root); });
}
}  // namespace

namespace Templates {
Template WrestlersComponent() {
  return Template("WrestlersComponent", [](View& root) {
    WrestlersScreen s = BuildWrestlersScreen(root);
    s.hire.hireWrestlerTemplate = HireWrestlerComponent();
    s.promo.cutAPromoModal = CutAPromoComponent();
    s.list.wrestlerTemplate = MyWrestlerRowTemplate();
    AnswerWithContent(s.list);

    ::WrestlersComponent& screen = s.screen;
    RenderMyWrestlers& list = s.list;
    // The renderer leaves the count alone for an empty list; an emptied
    // roster (its last wrestler fired) counts 0 rather than what it had.
    screen.OnGetMyWrestlersSuccessful.AddListener(list, [&list](Array<Models::UserWrestler>) {
      if (list.wrestlersCountText) list.wrestlersCountText->SetText(std::string("0") + RenderMyWrestlers::kRosterLimitText);
    });
    FeedList(screen.OnGetMyWrestlersSuccessful, list);
    // A closed profile may have renamed, entered, retired or fired its
    // wrestler, or changed its gear: the list is emptied and fetched again,
    // without loader texts, so the confirmation of a retire or a fire stays
    // readable. A hire adds a wrestler: the list is fetched again.
    list.OnClosedProfileEvent.AddListener(screen, [&screen, &list] {
      list.ClearContainer();
      screen.AttemptGetMyWrestlersWithoutLoader();
    });
    s.hire.OnHiredWrestlerEvent.AddListener(screen, [&screen](bool) { screen.AttemptGetMyWrestlers(); });
    BindServerFailure(screen.OnServerFailure, screen);
  });
}

Template HireWrestlerComponent() {
  return Template("HireWrestlerComponent", [](View& root) {
    HireScreen s = BuildHireScreen(root);
    s.list.wrestlerOfferTemplate = WrestlerOfferRowTemplate();
    AnswerWithContent(s.list);

    ::HireWrestlerComponent& screen = s.screen;
    RenderWrestlerOffers& list = s.list;
    FeedList(screen.OnGetWrestlerOffersSuccessful, list);
    list.OnOfferSelectedEvent.AddListener(screen, [&screen](Ptr<Models::WrestlerOffer> offer) {
      screen.CheckHireWrestler(offer);
    });
    // The wrestler just hired is no longer on offer: its row leaves the list.
    screen.OnHireWrestlerSuccessful.AddListener(list, [&screen, &list](Ptr<Models::UserWrestler>) {
      RemoveOfferRow(list, screen.currentOffer);
    });
    BindServerFailure(screen.OnServerFailure, screen);
    BindCoinFailure(screen.OnCoinFailure, screen);
  });
}

Template WrestlerProfileComponent() {
  return Template("WrestlerProfileComponent", [](View& root) {
    WrestlerProfileScreen s = BuildWrestlerProfileScreen(root);
    s.naming.nameWrestlerModalTemplate = NameWrestlerModal();
    s.enterShow.enterShowTemplate = EnterShowModal();
    s.results.matchResultsModalTemplate = MatchResultsModal();
    s.moves.moveCardModalTemplate = MoveCardsComponent();
    s.showDetails.showCardDetailsTemplate = ShowCardDetailsComponent();
    s.gear.changeGearModalTemplate = ChangeGearComponent();
    s.upcomingShowTypes.showMatchTypesModalTemplate = ShowMatchTypesComponent();

    ::WrestlerProfileComponent& screen = s.screen;
    // A pick reported by the upcoming show's row opens its card, as its preview does.
    screen.OnShowCardSelectedEvent.AddListener(screen, [&screen](Ptr<Models::ShowCard>) {
      screen.CallShowCardDetailsModal();
    });
    BindServerFailure(screen.OnServerFailure, screen);
  });
}

Template NameWrestlerModal() {
  return Template("NameWrestlerModal", [](View& root) {
    ::NameWrestlerModal& modal = BuildNameWrestlerModal(root);
    BindServerFailure(modal.OnServerFailure, modal);
  });
}
}  // namespace Templates
