/*
 * Checks the openers, small components that clone a screen template into a container, hand the
 * screen its input and relay its events. Most tests follow one path: make an opener, set its
 * template and input, call Open, then look at the child placed in the shell's panel or in a given
 * container. Recording screens count the calls they get, so the handover can be seen without real
 * screens. The rest covers what happens without a container, a wrestler or the expected component,
 * and when the opener goes before its screen.
 */
#include <memory>

#include "core/openers/open_all_shows_modal.h"
#include "core/openers/open_change_gear_modal.h"
#include "core/openers/open_enter_show_modal.h"
#include "core/openers/open_error_modal.h"
#include "core/openers/open_hire_wrestler_component.h"
#include "core/openers/open_match_results_modal.h"
#include "core/openers/open_move_card_modal.h"
#include "core/openers/open_name_wrestler_modal.h"
#include "core/openers/open_promo_modal.h"
#include "core/openers/open_show_card_details_modal.h"
#include "core/openers/open_show_match_types_modal.h"
#include "core/openers/open_wrestler_profile.h"
#include "core/openers/parent_rule.h"
#include "models/show.h"
#include "models/wrestler.h"
#include "shell_fixture.h"


namespace {
// These texts are compared in full with the captured warnings, so they have to change together
// with the code that logs them.
constexpr const char* kDefaulting = "Parent not set, defaulting to GameManager parent.";
constexpr const char* kUnavailable = "Parent not set, and default GameManager parent unavailable.";
constexpr const char* kNoWrestler = "Must set a wrestler.";

// Stands in for a real screen: it inherits the inputs and events of the base, and its Render only
// counts, so a test can tell whether the opener called it and how often.
template <class Base>
class Recording : public Base {
 public:
  int renders = 0;
  void Render() override { ++renders; }
};

// The promo screen is loaded through AttemptGetPromo and not Render, so it needs a recorder of its
// own; no request is sent.
class RecordingPromo : public PromoModalBase {
 public:
  int loads = 0;
  void AttemptGetPromo() override { ++loads; }
};

// The function inside runs when the template is cloned, so every screen opened gets a component of
// its own.
template <class Screen>
Template ScreenTemplate(const std::string& name) {
  return Template(name, [](View& v) { v.AddComponent<Screen>(); });
}
}  // namespace

class OpenerTest : public ShellTest {
 protected:
  template <class O>
  O& MakeOpener() {
    return app.SceneRoot().CreateChild("Opener").AddComponent<O>();
  }
  // Gives null when the container has no child, has more than one, or holds a child without the
  // component. One null check in a test thus covers all three, but the panel has to be emptied
  // between two openings.
  template <class Screen>
  Screen* OnlyScreen(View& container) {
    if (container.ChildCount() != 1) return nullptr;
    return container.Child(0)->GetComponent<Screen>();
  }
};

TEST_F(OpenerTest, UnsetParentDefaultsToPanelWithOneWarningOnTheFirstCall) {
  auto& opener = MakeOpener<OpenAllShowsModal>();
  opener.allShowsModal = Template("AllShows", [](View&) {});
  opener.Open();
  // The first call stores the panel in ParentUIContainer, so the second finds a parent set and
  // logs nothing. This is why two screens come with one warning.
  opener.Open();
  EXPECT_EQ(views.panel->ChildCount(), 2u);
  EXPECT_EQ(views.panel->Child(0)->Name(), "AllShows(Clone)");
  EXPECT_EQ(log.Count(LogLevel::Warning, kDefaulting), 1);
  EXPECT_TRUE(opener.ParentUIContainer.Is(views.panel));
}

TEST_F(OpenerTest, SetParentIsUsedWithoutWarning) {
  View& own = app.SceneRoot().CreateChild("Own");
  auto& opener = MakeOpener<OpenAllShowsModal>();
  opener.allShowsModal = Template("AllShows", [](View&) {});
  opener.ParentUIContainer = own;
  opener.Open();
  EXPECT_EQ(own.ChildCount(), 1u);
  EXPECT_EQ(views.panel->ChildCount(), 0u);
  // No entry of any level is allowed here, not just no warning.
  EXPECT_TRUE(log.Entries().empty());
}

// A plain TEST without the shell fixture, so there is no GameManager panel to fall back on.
TEST(OpenerWithoutShell, WarnsThatNoParentIsAvailableAndOpensNothing) {
  LogCapture log;
  App app;
  View& host = app.SceneRoot().CreateChild("Host");
  auto& opener = host.AddComponent<OpenAllShowsModal>();
  int built = 0;
  opener.allShowsModal = Template("AllShows", [&](View&) { ++built; });
  opener.Open();
  opener.Open();
  EXPECT_EQ(built, 0);
  // Nothing is stored when no parent is found, so each call looks again and warns again, unlike
  // the single warning when the panel is taken.
  EXPECT_EQ(log.Count(LogLevel::Warning, kUnavailable), 2);
  EXPECT_EQ(log.Count(LogLevel::Warning, kDefaulting), 0);
}

TEST_F(OpenerTest, TheFiveCheckingOpenersRefuseAnUnsetWrestler) {
  struct Case {
    const char* name;
    std::function<void(View& container)> open;
  };
  // Setting the container first keeps the defaulting warning out of the log, so that the missing
  // wrestler is the only thing left to report.
  auto withContainer = [](auto& opener, View& c) { opener.ParentUIContainer = c; };
  std::vector<Case> cases = {
      {"profile",
       [&](View& c) {
         auto& o = MakeOpener<OpenWrestlerProfile>();
         withContainer(o, c);
         o.wrestlerProfileTemplate = ScreenTemplate<Recording<WrestlerProfileComponentBase>>("Profile");
         o.Open();
       }},
      {"name",
       [&](View& c) {
         auto& o = MakeOpener<OpenNameWrestlerModal>();
         withContainer(o, c);
         o.nameWrestlerModalTemplate = ScreenTemplate<NameWrestlerModalBase>("Name");
         o.Open();
       }},
      {"enter show",
       [&](View& c) {
         auto& o = MakeOpener<OpenEnterShowModal>();
         withContainer(o, c);
         o.enterShowTemplate = ScreenTemplate<EnterShowModalBase>("EnterShow");
         o.Open();
       }},
      {"gear",
       [&](View& c) {
         auto& o = MakeOpener<OpenChangeGearModal>();
         withContainer(o, c);
         o.changeGearModalTemplate = ScreenTemplate<Recording<ChangeGearComponentBase>>("Gear");
         o.Open();
       }},
      {"results",
       [&](View& c) {
         auto& o = MakeOpener<OpenMatchResultsModal>();
         withContainer(o, c);
         o.matchResultsModalTemplate = ScreenTemplate<Recording<MatchResultsModalBase>>("Results");
         o.Open();
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // A new container for each case, so the check for no children cannot be affected by an earlier
    // opener.
    View& container = app.SceneRoot().CreateChild("Container");
    c.open(container);
    EXPECT_EQ(container.ChildCount(), 0u);
    // Comparing the whole list means that exactly one warning is allowed, with this text and no
    // other beside it.
    EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{kNoWrestler});
  }
}

TEST_F(OpenerTest, WrestlerOpenersHandTheSameWrestlerToTheirScreenAndRender) {
  auto wrestler = std::make_shared<Models::Wrestler>();
  auto& gear = MakeOpener<OpenChangeGearModal>();
  gear.changeGearModalTemplate = ScreenTemplate<Recording<ChangeGearComponentBase>>("Gear");
  gear.wrestler = wrestler;
  gear.Open();
  auto* g = OnlyScreen<Recording<ChangeGearComponentBase>>(*views.panel);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->wrestler, wrestler);
  EXPECT_EQ(g->renders, 1);
  // The screen's own start comes with a later Advance, so it can rely on its inputs being set by
  // then.
  EXPECT_FALSE(g->HasStarted()) << "inputs and Render come before the screen starts";

  // The panel still holds the gear screen, and OnlyScreen gives null for more than one child.
  views.panel->DestroyChildren();
  auto& cards = MakeOpener<OpenMoveCardModal>();
  cards.moveCardModalTemplate = ScreenTemplate<Recording<MoveCardsComponentBase>>("Cards");
  cards.Open();
  auto* m = OnlyScreen<Recording<MoveCardsComponentBase>>(*views.panel);
  ASSERT_NE(m, nullptr) << "the deck opener passes an unset wrestler on";
  // Unlike the five openers that refuse an unset wrestler, this one opens its screen anyway, so a
  // deck screen has to cope with a null wrestler.
  EXPECT_EQ(m->wrestler, nullptr);
  EXPECT_EQ(m->renders, 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, kNoWrestler), 0);
}

TEST_F(OpenerTest, PromoOpenerLoadsOnlyARealPromo) {
  auto& opener = MakeOpener<OpenPromoModal>();
  opener.promoTemplate = ScreenTemplate<RecordingPromo>("Promo");
  // An id of 0 means no promo: the screen is still opened and gets the id, but nothing is loaded.
  // With 12 it is loaded once.
  for (int32_t id : {0, 12}) {
    SCOPED_TRACE(id);
    views.panel->DestroyChildren();
    opener.promoID = id;
    opener.Open();
    auto* promo = OnlyScreen<RecordingPromo>(*views.panel);
    ASSERT_NE(promo, nullptr);
    EXPECT_EQ(promo->promoID, id);
    EXPECT_EQ(promo->loads, id == 0 ? 0 : 1);
  }
}

TEST_F(OpenerTest, IdAndShowOpenersPassTheirInputUnchecked) {
  auto& details = MakeOpener<OpenShowCardDetailsModal>();
  details.showCardDetailsTemplate = ScreenTemplate<Recording<ShowCardDetailsComponentBase>>("Details");
  // Zero is not refused here, and the screen is rendered all the same; an opener of this kind
  // leaves checking its input to the screen.
  details.showCardID = 0;
  details.Open();
  auto* d = OnlyScreen<Recording<ShowCardDetailsComponentBase>>(*views.panel);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->renders, 1);

  views.panel->DestroyChildren();
  auto show = std::make_shared<Models::Show>();
  auto& types = MakeOpener<OpenShowMatchTypesModal>();
  types.showMatchTypesModalTemplate = ScreenTemplate<Recording<ShowMatchTypesComponentBase>>("Types");
  types.show = show;
  types.Open();
  auto* t = OnlyScreen<Recording<ShowMatchTypesComponentBase>>(*views.panel);
  ASSERT_NE(t, nullptr);
  // The pointers are compared, so the screen has to hold the same show and not a copy of it.
  EXPECT_EQ(t->show, show);
  EXPECT_EQ(t->renders, 1);
}

TEST_F(OpenerTest, HireRelayPassesOnlyTrue) {
  auto& opener = MakeOpener<OpenHireWrestlerComponent>();
  opener.hireWrestlerTemplate = ScreenTemplate<HireWrestlerComponentBase>("Hire");
  std::vector<bool> relayed;
  // The listener sits on the opener, while the events below are raised on the screen, so only what
  // the opener passes on is recorded.
  opener.OnHiredWrestlerEvent.AddListener([&](bool hired) { relayed.push_back(hired); });
  opener.Open();
  auto* screen = OnlyScreen<HireWrestlerComponentBase>(*views.panel);
  ASSERT_NE(screen, nullptr);
  // A false from the screen stops at the opener; listeners outside hear only of a completed hire.
  screen->OnHiredWrestlerEvent.Invoke(false);
  EXPECT_TRUE(relayed.empty());
  screen->OnHiredWrestlerEvent.Invoke(true);
  EXPECT_EQ(relayed, std::vector<bool>{true});
}

TEST_F(OpenerTest, EnterShowAndNamingRelayTheirPayloadUnchanged) {
  auto wrestler = std::make_shared<Models::Wrestler>();
  auto& enter = MakeOpener<OpenEnterShowModal>();
  enter.enterShowTemplate = ScreenTemplate<EnterShowModalBase>("EnterShow");
  enter.wrestler = wrestler;
  Ptr<Models::ShowEntry> relayedEntry;
  enter.OnEnterShowEvent.AddListener([&](Ptr<Models::ShowEntry> e) { relayedEntry = e; });
  enter.Open();
  auto* es = OnlyScreen<EnterShowModalBase>(*views.panel);
  ASSERT_NE(es, nullptr);
  EXPECT_EQ(es->wrestler, wrestler);
  auto entry = std::make_shared<Models::ShowEntry>();
  // The check below compares pointers, so the entry raised by the screen must come out of the
  // opener as the same object.
  es->OnEnterShowEvent.Invoke(entry);
  EXPECT_EQ(relayedEntry, entry);

  // The panel is emptied because OnlyScreen expects a single child.
  views.panel->DestroyChildren();
  auto& name = MakeOpener<OpenNameWrestlerModal>();
  name.nameWrestlerModalTemplate = ScreenTemplate<NameWrestlerModalBase>("Name");
  name.wrestler = wrestler;
  std::vector<std::string> names;
  name.OnWrestlerNamedEvent.AddListener([&](std::string n) { names.push_back(n); });
  name.Open();
  auto* nm = OnlyScreen<NameWrestlerModalBase>(*views.panel);
  ASSERT_NE(nm, nullptr);
  nm->OnWrestlerNamedEvent.Invoke("The Iron Duke");
  EXPECT_EQ(names, std::vector<std::string>{"The Iron Duke"});
}

TEST_F(OpenerTest, TwoProfilesEachReportTheirCloseThroughTheOpener) {
  auto& opener = MakeOpener<OpenWrestlerProfile>();
  opener.wrestlerProfileTemplate = ScreenTemplate<Recording<WrestlerProfileComponentBase>>("Profile");
  int closed = 0;
  opener.OnClosedProfileEvent.AddListener([&] { ++closed; });
  auto first = std::make_shared<Models::Wrestler>(), second = std::make_shared<Models::Wrestler>();
  opener.wrestler = first;
  opener.Open();
  // The wrestler is read when Open is called, so changing it afterwards affects the next screen
  // and leaves the first with its own.
  opener.wrestler = second;
  opener.Open();
  ASSERT_EQ(views.panel->ChildCount(), 2u);
  auto* a = views.panel->Child(0)->GetComponent<Recording<WrestlerProfileComponentBase>>();
  auto* b = views.panel->Child(1)->GetComponent<Recording<WrestlerProfileComponentBase>>();
  EXPECT_EQ(a->wrestler, first);
  EXPECT_EQ(b->wrestler, second);
  EXPECT_EQ(a->renders + b->renders, 2);
  // The screens are closed in the reverse order of opening. Each close must be relayed once, which
  // shows that opening the second did not replace the connection to the first.
  b->OnClosedProfileEvent.Invoke();
  EXPECT_EQ(closed, 1);
  a->OnClosedProfileEvent.Invoke();
  EXPECT_EQ(closed, 2);
}

TEST_F(OpenerTest, RelayEndsWithTheOpener) {
  auto& opener = MakeOpener<OpenHireWrestlerComponent>();
  opener.hireWrestlerTemplate = ScreenTemplate<HireWrestlerComponentBase>("Hire");
  opener.Open();
  auto* screen = OnlyScreen<HireWrestlerComponentBase>(*views.panel);
  ASSERT_NE(screen, nullptr);
  // Only the opener is destroyed; its screen hangs under the panel and lives on. The opener
  // therefore has to take its listener off the screen's event, or a later event would call into a
  // destroyed object.
  opener.GetView().Destroy();
  EXPECT_EQ(screen->OnHiredWrestlerEvent.ListenerCount(), 0u);
  screen->OnHiredWrestlerEvent.Invoke(true);  // must not reach the destroyed opener
}

TEST_F(OpenerTest, ScreenFrameWithoutItsComponentIsPlacedAsItIs) {
  auto& opener = MakeOpener<OpenWrestlerProfile>();
  // The template builds a view with a title but without the profile component, so there is nothing
  // to hand the wrestler to.
  opener.wrestlerProfileTemplate = Template("ProfileFrame", [](View& v) { v.CreateChild("Title"); });
  opener.wrestler = std::make_shared<Models::Wrestler>();
  opener.Open();
  ASSERT_EQ(views.panel->ChildCount(), 1u);
  // The clone is kept with its own children, so an unfinished frame can be shown before its
  // component exists.
  EXPECT_NE(views.panel->Child(0)->Find("Title"), nullptr);
}

TEST_F(OpenerTest, RequestParentTakesTheListenersAnswerOrFallsBackToPanel) {
  Events::RequestParent request;
  Ref<View> container;
  // Without a listener the request falls back to the shell's panel and warns, just as an opener
  // with an unset parent does.
  EXPECT_TRUE(RequestParentContainer(request, container));
  EXPECT_TRUE(container.Is(views.panel));
  EXPECT_EQ(log.Count(LogLevel::Warning, kDefaulting), 1);

  View& list = app.SceneRoot().CreateChild("List");
  request.AddListener([&](Events::ParentSetter set) { set(list); });
  Ref<View> answered;
  EXPECT_TRUE(RequestParentContainer(request, answered));
  EXPECT_TRUE(answered.Is(&list));
  // The count is still the one from the first request, so an answer from a listener brings no
  // further warning.
  EXPECT_EQ(log.Count(LogLevel::Warning, kDefaulting), 1);
}
