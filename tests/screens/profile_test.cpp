#include <functional>
#include <string>
#include <vector>

#include "api/show.h"
#include "api/wrestler.h"
#include "core/openers/open_change_gear_modal.h"
#include "core/openers/open_enter_show_modal.h"
#include "core/openers/open_match_results_modal.h"
#include "core/openers/open_move_card_modal.h"
#include "core/openers/open_name_wrestler_modal.h"
#include "core/openers/open_show_card_details_modal.h"
#include "core/openers/open_wrestler_profile.h"
#include "models/show.h"
#include "models/wrestler.h"
#include "platform/image.h"
#include "screen_fixture.h"
#include "screens/roster/wrestler_profile_component.h"
#include "screens/shows/show_card_component.h"

namespace {
constexpr const char* kTrainer = "/api/wrestler/setWrestlerAsTrainer";
constexpr const char* kRetire = "/api/wrestler/retireWrestler";
constexpr const char* kFire = "/api/wrestler/fireWrestler";
constexpr const char* kWithdraw = "/api/show/withdrawFromShow";
constexpr const char* kOk = R"({"status":0})";

// The defaults describe a named, active wrestler without a show. Cases fill the fields from the
// front, so their order matters: {"Cruz Control", 1} is retired and {"Cruz Control", 0, 1} is a
// trainer who is not.
struct WrestlerShape {
  std::string name = "Cruz Control";
  int retired = 0;
  int isTrainer = 0;
  bool upcomingShow = false;
  int drawn = 0;  // of the upcoming show's card
};

// The wrestler, the show entry and the show card get different ids, 5, 7 and 11, so a request or
// event carrying the wrong one fails. Without an upcoming show the entry is left unset and the
// drawn value is ignored.
Ptr<Models::Wrestler> MakeWrestler(const WrestlerShape& s) {
  auto w = MakePtr<Models::Wrestler>();
  w->id = 5;
  w->name = s.name;
  w->retired = s.retired;
  w->isTrainer = s.isTrainer;
  // Large enough to need a thousands separator: the profile is expected to show "1,200".
  w->popularity = 1200;
  if (s.upcomingShow) {
    w->upcomingShow = MakePtr<Models::ShowEntry>();
    w->upcomingShow->id = 7;
    w->upcomingShow->showCard = MakePtr<Models::ShowCard>();
    w->upcomingShow->showCard->id = 11;
    w->upcomingShow->showCard->drawn = s.drawn;
  }
  return w;
}
}  // namespace

// The profile as its template builds it (every field a plain view), opened
// by OpenWrestlerProfile under Panel; the screens it opens are counting
// stand-ins; every event it raises is recorded in order, each refusal with
// what the loader said when it was raised.
class ProfileTest : public ScreenTest {
 protected:
  using Profile = WrestlerProfileComponent;
  using Details = CountingScreen<ShowCardDetailsComponentBase>;

  // All four calls succeed unless a test sets another reply. The balance is answered as well,
  // because making a trainer asks for it afterwards.
  void SetUp() override {
    ScreenTest::SetUp();
    for (const char* path : {kTrainer, kRetire, kFire, kWithdraw}) peer.Reply(path, kOk);
    peer.Reply(kBalance, R"({"status":0,"user":{"id":1,"current_balance":{"new_balance":900}}})");
    opener = &PanelOpener<OpenWrestlerProfile>();
    opener->wrestlerProfileTemplate = Template("WrestlerProfileComponent", [this](View& root) { Build(root); });
    // Closing is heard through the opener and not the profile, so a "closed" event also proves
    // that the opener passes it on.
    opener->OnClosedProfileEvent.AddListener([this] { events.push_back("closed"); });
  }

  void Build(View& root) {
    Profile& p = root.AddComponent<Profile>();
    root.AddComponent<API::Wrestler::SetWrestlerAsTrainer::Request>();
    root.AddComponent<API::Wrestler::RetireWrestler::Request>();
    root.AddComponent<API::Wrestler::FireWrestler::Request>();
    root.AddComponent<API::Show::WithdrawFromShow::Request>();
    for (auto [name, field] : {std::pair{"nameText", &Profile::nameText}, {"winsText", &Profile::winsText},
                               {"lossText", &Profile::lossText}, {"earningsText", &Profile::earningsText},
                               {"damageText", &Profile::damageText}, {"popText", &Profile::popText}})
      p.*field = root.CreateChild(name).AddComponent<Text>();
    p.damageBar = root.CreateChild("damageBar").AddComponent<Image>();
    // Uses the same list as Shows, so a button added there is both built and reported.
    for (auto [name, field] : Buttons()) p.*field = root.CreateChild(name);
    p.trainerIcon = root.CreateChild("trainerIcon");
    p.retiredTag = root.CreateChild("retiredTag");
    // These three questions contain the wrestler's name, so their text component is reachable and
    // sits on the modal's own view. They start hidden, as does the trainer question below, which
    // has no text to check.
    for (auto [modal, text] : {std::pair{&Profile::confirmWithdrawModal, &Profile::confirmWithdrawModalText},
                               {&Profile::confirmRetireModal, &Profile::confirmRetireModalText},
                               {&Profile::confirmFireModal, &Profile::confirmFireModalText}}) {
      p.*modal = root.CreateChild("confirm");
      p.*text = (p.*modal)->AddComponent<Text>();
      (p.*modal)->SetActive(false);
    }
    p.confirmBecomeTrainer = root.CreateChild("confirmBecomeTrainer");
    p.confirmBecomeTrainer->SetActive(false);

    View& upcoming = root.CreateChild("upcomingShowView");
    ShowCardComponent& row = upcoming.AddComponent<ShowCardComponent>();
    row.withdrawBtn = upcoming.CreateChild("withdrawBtn");
    row.previewBtn = upcoming.CreateChild("previewBtn");
    // The row asks for its parent through an event that carries a setter. The listener keeps its
    // own reference to the row's view and answers at once with that view's parent, the profile's
    // root.
    Ref<View> self(upcoming);
    row.OnRequestParentEvent.AddListener(row, [self](Events::ParentSetter set) { set(self->Parent()); });
    p.upcomingShowView = upcoming;

    // The openers sit on the profile, but their screens go under Panel. The profile is there
    // first, so the first screen opened is child 1, the next child 2, and so on.
    auto& details = root.AddComponent<OpenShowCardDetailsModal>();
    details.ParentUIContainer = views.panel;
    details.showCardDetailsTemplate = Template("ShowCardDetails", [](View& v) { v.AddComponent<Details>(); });
    p.openShowCardDetailsModal = details;
    auto& naming = root.AddComponent<OpenNameWrestlerModal>();
    naming.ParentUIContainer = views.panel;
    naming.nameWrestlerModalTemplate = Template("NameWrestlerModal", [](View& v) { v.AddComponent<NameWrestlerModalBase>(); });
    p.openNameWrestlerModal = naming;
    auto& entering = root.AddComponent<OpenEnterShowModal>();
    entering.ParentUIContainer = views.panel;
    entering.enterShowTemplate = Template("EnterShowModal", [](View& v) { v.AddComponent<EnterShowModalBase>(); });
    p.openEnterShowModal = entering;

    p.OnServerFailure.AddListener(p, [this] { events.push_back("server failure"); });
    // The loader's text is noted at the moment the event is raised. That fixes the order: it must
    // still be the loading text, since the refusal's message comes after the event.
    p.OnLogicFailure.AddListener(p, [this](Ptr<HttpResponse> r) {
      events.push_back("logic " + r->message + " / loader: " + LoaderText());
    });
    p.OnShowCardSelectedEvent.AddListener(p, [this](Ptr<Models::ShowCard> c) {
      events.push_back("card " + std::to_string(c ? c->id : 0));
    });
    profile = p;
  }

  // The order here is the order of the words in Shows, and the expected strings in the tests
  // depend on it.
  static std::vector<std::pair<const char*, Ref<View> Profile::*>> Buttons() {
    return {{"name", &Profile::nameBtn},       {"enterShow", &Profile::enterShowBtn},
            {"moves", &Profile::movesBtn},     {"results", &Profile::matchResultsBtn},
            {"gear", &Profile::gearBtn},       {"makeTrainer", &Profile::makeTrainerBtn},
            {"retire", &Profile::retireBtn},   {"fire", &Profile::fireBtn}};
  }
  // The buttons shown, in a fixed order, and "+show" while the upcoming show is.
  std::string Shows() const {
    // Joins the visible names with single spaces: results, makeTrainer and a show give "results
    // makeTrainer +show". The show's part brings its own leading space, so with no button visible
    // the string would start with one.
    std::string shown;
    for (auto [name, field] : Buttons())
      if (Shown((*profile).*field)) shown += std::string(shown.empty() ? "" : " ") + name;
    if (Shown(profile->upcomingShowView)) shown += " +show";
    return shown;
  }
  // Emptying the panel first makes the profile its first child, which the tests that use child
  // numbers rely on. Clearing the events comes last, so nothing raised while an earlier profile is
  // taken down is left in the list.
  void Open(const Ptr<Models::Wrestler>& w) {
    views.panel->DestroyChildren();
    opener->wrestler = w;
    opener->Open();
    Settle();
    events.clear();
  }
  // Gives the first details screen under Panel, or null, which a test uses to show that none was
  // opened.
  Details* OpenedDetails() const {
    for (View* v : views.panel->Children())
      if (auto* d = v->GetComponent<Details>()) return d;
    return nullptr;
  }

  OpenWrestlerProfile* opener = nullptr;
  Ref<Profile> profile;
  std::vector<std::string> events;
};

TEST_F(ProfileTest, TheButtonsFollowTheNameTheShowTheRetirementAndTheTrainerFlag) {
  struct Case {
    WrestlerShape wrestler;
    const char* shows;
  };
  // The rules apply in order. A name that is empty or contains "rename" in either case leaves the
  // naming button alone and hides even an upcoming show. A retired wrestler then keeps the
  // results, plus the trainer button while not yet a trainer. An active one has the full set,
  // where an upcoming show takes the place of the enter button.
  const Case cases[] = {
      {{""}, "name"},
      {{"", 1, 1}, "name"},  // an unnamed wrestler is named first, retired or not
      {{"Rename Me", 0, 0, true}, "name"},
      {{"please rename"}, "name"},
      {{"Cruz Control"}, "enterShow moves results gear retire fire"},
      {{"Cruz Control", 0, 0, true}, "moves results gear retire fire +show"},
      {{"Cruz Control", 1}, "results makeTrainer"},
      {{"Cruz Control", 1, 1}, "results"},
      {{"Cruz Control", 1, 0, true}, "results makeTrainer +show"},
      {{"Cruz Control", 0, 1}, "enterShow moves results gear retire fire"},  // only the retired become trainers
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wrestler.name + " retired " + std::to_string(c.wrestler.retired) + " trainer " +
                 std::to_string(c.wrestler.isTrainer) + (c.wrestler.upcomingShow ? " entered" : ""));
    Open(MakeWrestler(c.wrestler));
    EXPECT_EQ(Shows(), c.shows);
    // The icon and the tag follow their flags alone, so the unnamed, retired trainer has both
    // although the naming button is the only one.
    EXPECT_EQ(Shown(profile->trainerIcon), c.wrestler.isTrainer == 1);
    EXPECT_EQ(Shown(profile->retiredTag), c.wrestler.retired == 1);
  }
}

TEST_F(ProfileTest, TheRecordPopularityAndCareerDamage) {
  struct Case {
    const char* what;
    float damage;
    bool seasons;  // a record for the season, or none at all
    const char* damageText;
    float fill;
    const char* wins;
    const char* losses;
    const char* earnings;
  };
  // The bar is the damage divided by 100: 37.5 fills 0.375 and keeps its fraction in the text,
  // while 100 shows without decimals. A reading of -4 is raised to 0 in both places.
  const Case cases[] = {
      {"no damage, no record", 0, false, "0/100", 0, "0", "0", "0"},
      {"a fraction", 37.5f, true, "37.5/100", 0.375f, "12", "3", "12,500"},
      {"worn out", 100, true, "100/100", 1, "12", "3", "12,500"},
      {"a negative reading", -4, true, "0/100", 0, "12", "3", "12,500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ptr<Models::Wrestler> w = MakeWrestler({});
    w->careerDamage = c.damage;
    w->seasonStats = MakeArray<Models::WrestlerSeasonStats>();
    // The first element is the season shown. The second has 40 wins and must be left out: the
    // answer is 12, neither 40 nor 52. When no season is added the array stays empty and the
    // record reads as zeros.
    if (c.seasons) {
      auto now = MakePtr<Models::WrestlerSeasonStats>();
      now->wins = 12;
      now->loss = 3;
      now->earnings = 12500;
      auto before = MakePtr<Models::WrestlerSeasonStats>();
      before->wins = 40;
      w->seasonStats->push_back(now);
      w->seasonStats->push_back(before);
    }
    Open(w);
    EXPECT_EQ(profile->nameText->text, "Cruz Control");
    EXPECT_EQ(profile->popText->text, "1,200");
    EXPECT_EQ(profile->damageText->text, c.damageText);
    EXPECT_FLOAT_EQ(profile->damageBar->Fill(), c.fill);
    EXPECT_EQ(profile->winsText->text, c.wins);
    EXPECT_EQ(profile->lossText->text, c.losses);
    EXPECT_EQ(profile->earningsText->text, c.earnings);
  }
  // Differs from the first case above: there the array exists but is empty, here there is none.
  Ptr<Models::Wrestler> unset = MakeWrestler({});
  unset->seasonStats = nullptr;
  Open(unset);
  EXPECT_EQ(profile->winsText->text, "0") << "no season array at all reads as no record";
}

TEST_F(ProfileTest, TheQuestionsNameTheWrestler) {
  // The show is needed for the withdrawal question, and its card must not be drawn, or
  // CheckWithdraw would open the details instead.
  Open(MakeWrestler({"Cruz Control", 0, 0, true}));
  struct Case {
    const char* what;
    std::function<void(Profile&)> ask;
    std::function<void(Profile&)> cancel;
    Ref<View> Profile::*modal;
    Ref<Text> Profile::*text;
    const char* question;
  };
  // Pointers to members let one loop run every question against the profile. The trainer question
  // has no text field, so its null skips the wording check.
  const Case cases[] = {
      {"withdraw", &Profile::CheckWithdraw, &Profile::CancelWithdraw, &Profile::confirmWithdrawModal,
       &Profile::confirmWithdrawModalText, "Are you sure you want to remove Cruz Control from this show?"},
      {"retire", &Profile::CheckRetire, &Profile::CancelRetire, &Profile::confirmRetireModal,
       &Profile::confirmRetireModalText,
       "Are you sure you want to retire Cruz Control? They will be available to use as a trainer going forward."},
      {"fire", &Profile::CheckFire, &Profile::CancelFire, &Profile::confirmFireModal, &Profile::confirmFireModalText,
       "Are you sure you want to fire Cruz Control? This will free up a roster spot, but it is not reversable and you "
       "will no longer have access to this wrestler."},
      {"become a trainer", &Profile::CallBecomeTrainer, &Profile::CancelBecomeTrainer, &Profile::confirmBecomeTrainer,
       nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.ask(*profile);
    EXPECT_TRUE(Shown((*profile).*c.modal));
    if (c.text) {
      EXPECT_EQ(((*profile).*c.text)->text, c.question);
    }
    c.cancel(*profile);
    EXPECT_FALSE(Shown((*profile).*c.modal));
  }
  // Asking and cancelling must have no effect beyond the modal: no screen, no event and no request
  // on any of the four paths.
  EXPECT_EQ(OpenedDetails(), nullptr);
  EXPECT_TRUE(events.empty());
  for (const char* path : {kTrainer, kRetire, kFire, kWithdraw}) EXPECT_EQ(peer.Hits(path), 0) << path;
}

// Once the card is drawn the withdrawal is no longer offered, so the same method shows the details
// in its place. The screen must get the card's id, 11, and not the entry's, 7, and be rendered
// once.
TEST_F(ProfileTest, ADrawnCardOpensItsDetailsInsteadOfAskingToWithdraw) {
  Open(MakeWrestler({"Cruz Control", 0, 0, true, 1}));
  profile->CheckWithdraw();
  EXPECT_FALSE(Shown(profile->confirmWithdrawModal));
  Details* details = OpenedDetails();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->showCardID, 11);
  EXPECT_EQ(details->renders, 1);
  EXPECT_EQ(peer.Hits(kWithdraw), 0);
  // The row of a drawn card offers its preview, not its withdrawal.
  auto* row = profile->upcomingShowView->GetComponent<ShowCardComponent>();
  EXPECT_TRUE(Shown(row->previewBtn));
  EXPECT_FALSE(Shown(row->withdrawBtn));
}

TEST_F(ProfileTest, WhatEachCallDoesWhenItGoesThrough) {
  struct Case {
    const char* what;
    WrestlerShape wrestler;
    std::function<void(Profile&)> attempt;
    const char* path;
    const char* loader;
    std::vector<std::string> events;
    bool closes;
    const char* showsAfter;  // the buttons of a profile that stays
  };
  // The attempts are called directly, past their questions. Retiring and firing close the profile.
  // The other two keep it and redraw it: a new trainer loses the trainer button, and a withdrawal
  // brings back the enter button and removes the show.
  const Case cases[] = {
      {"make a trainer", {"Cruz Control", 1}, &Profile::AttemptSetWrestlerAsTrainer, kTrainer, Profile::kTrainerConfirmed,
       {}, false, "results"},
      {"withdraw", {"Cruz Control", 0, 0, true}, &Profile::AttemptWithdrawFromShow, kWithdraw, Profile::kEntryRemoved, {},
       false, "enterShow moves results gear retire fire"},
      {"retire", {}, &Profile::AttemptRetireWrestler, kRetire, Profile::kRetired, {"closed"}, true, nullptr},
      {"fire", {}, &Profile::AttemptFireWrestler, kFire, Profile::kFired, {"closed"}, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ptr<Models::Wrestler> w = MakeWrestler(c.wrestler);
    Open(w);
    int balances = peer.Hits(kBalance);
    // Taken before the attempt, since the profile may be gone after Settle; an empty reference
    // then means that it closed.
    Ref<View> view(profile->GetView());
    c.attempt(*profile);
    Settle();
    // An absolute count works because the four cases use four different paths.
    EXPECT_EQ(peer.Hits(c.path), 1);
    // The path is wrapped in a string so that text is compared and not pointers. A withdrawal
    // names the show entry, 7; the other calls name the wrestler, 5.
    EXPECT_EQ(peer.Field(c.path, c.path == std::string(kWithdraw) ? "show_entry_id" : "wrestler_id"),
              c.path == std::string(kWithdraw) ? "7" : "5");
    EXPECT_EQ(LoaderText(), c.loader);
    EXPECT_EQ(LoaderIcon(), 1);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(!view, c.closes);
    if (!c.closes) {
      EXPECT_EQ(Shows(), c.showsAfter);
    }
    // Only making a trainer asks for the balance again; the other three must leave the count as it
    // was.
    EXPECT_EQ(peer.Hits(kBalance), balances + (c.path == std::string(kTrainer) ? 1 : 0)) << "the balance is refreshed";
    LetLoaderClose();
  }
}

TEST_F(ProfileTest, ARefusalIsReportedBeforeTheLoaderShowsItsMessage) {
  struct Case {
    const char* what;
    WrestlerShape wrestler;
    std::function<void(Profile&)> attempt;
    const char* path;
    const char* loading;
  };
  const Case cases[] = {
      {"make a trainer", {"Cruz Control", 1}, &Profile::AttemptSetWrestlerAsTrainer, kTrainer, Profile::kRegisteringTrainer},
      {"withdraw", {"Cruz Control", 0, 0, true}, &Profile::AttemptWithdrawFromShow, kWithdraw, Profile::kRemovingEntry},
      {"retire", {}, &Profile::AttemptRetireWrestler, kRetire, Profile::kRetiring},
      {"fire", {}, &Profile::AttemptFireWrestler, kFire, Profile::kFiring},
  };
  // With a message, the refusal goes out as a logic event and then shows in the loader with icon
  // 2. Without one, a server failure is raised and the loader stays on its loading text with icon
  // 0.
  struct Reply {
    const char* what;
    std::string body;
    int status;
    const char* message;  // null: no reply to read
  };
  // A lack of coins is a refusal like any other here.
  const Reply replies[] = {{"not enough coins", R"({"status":-7,"message":"You need 2,500 coins."})", 200, "You need 2,500 coins."},
                           {"refused", R"({"status":-1,"message":"Withdraw first."})", 200, "Withdraw first."},
                           {"no reply", "{}", 503, nullptr}};
  for (const Case& c : cases) {
    for (const Reply& r : replies) {
      SCOPED_TRACE(std::string(c.what) + ", " + r.what);
      Ptr<Models::Wrestler> w = MakeWrestler(c.wrestler);
      Open(w);
      // Remembers this wrestler's own buttons, so that one check serves the retired, the booked
      // and the plain case alike.
      std::string before = Shows();
      peer.Reply(c.path, r.body, r.status);
      c.attempt(*profile);
      Settle();
      // For a refused withdrawal this gives "logic Withdraw first. / loader: " followed by the
      // removal's loading text; had the loader changed first, the message would appear twice.
      std::vector<std::string> expected = {r.message ? "logic " + std::string(r.message) + " / loader: " + c.loading
                                                     : std::string("server failure")};
      EXPECT_EQ(events, expected);
      EXPECT_EQ(LoaderText(), r.message ? r.message : c.loading);
      EXPECT_EQ(LoaderIcon(), r.message ? 2 : 0);
      ASSERT_TRUE(profile) << "the profile stays";
      EXPECT_EQ(Shows(), before);
      // Neither the trainer flag nor the show entry may change until the server has agreed, or the
      // redrawn buttons would be wrong.
      EXPECT_EQ(w->isTrainer, 0);
      EXPECT_EQ(w->upcomingShow != nullptr, c.wrestler.upcomingShow);
      peer.Reply(c.path, kOk);
      LetLoaderClose();
    }
  }
}

TEST_F(ProfileTest, ANameOrAnEntryMadeFromTheProfileDrawsItAgain) {
  Ptr<Models::Wrestler> w = MakeWrestler({"Rename Me"});
  Open(w);
  EXPECT_EQ(Shows(), "name");
  profile->CallNameWrestlerModal();
  // Child 0 is the profile, so the pop-up just opened is child 1. It gets the same wrestler object
  // and not another with equal values.
  auto* naming = views.panel->Child(1)->GetComponent<NameWrestlerModalBase>();
  ASSERT_NE(naming, nullptr);
  EXPECT_EQ(naming->wrestler, w);
  // Raises the event in the pop-up's place. Writing the name into the model is up to the profile,
  // which listens, and the full set of buttons appears with the new name.
  naming->OnWrestlerNamedEvent.Invoke("Mick Fury");
  EXPECT_EQ(w->name, "Mick Fury");
  EXPECT_EQ(profile->nameText->text, "Mick Fury");
  EXPECT_EQ(Shows(), "enterShow moves results gear retire fire");

  profile->CallEnterShowModal();
  auto* entering = views.panel->Child(2)->GetComponent<EnterShowModalBase>();
  ASSERT_NE(entering, nullptr);
  // The second wrestler is made just for its show entry, in the form a successful entry would
  // report.
  auto entry = MakeWrestler({"x", 0, 0, true})->upcomingShow;
  entering->OnEnterShowEvent.Invoke(entry);
  EXPECT_EQ(w->upcomingShow, entry);
  EXPECT_EQ(Shows(), "moves results gear retire fire +show");
  auto* row = profile->upcomingShowView->GetComponent<ShowCardComponent>();
  EXPECT_EQ(row->showCard, entry->showCard);
  EXPECT_TRUE(Shown(row->withdrawBtn));

  // However often the row is drawn, a pick it reports is passed on once.
  profile->Render();
  // One more draw on top of those after the name and the entry. If each of them added a listener
  // to the row, the pick below would be recorded several times.
  Settle();
  row->ShowCardSelectedEvent();
  EXPECT_EQ(events, std::vector<std::string>{"card 11"});

  // Closing the entry pop-up without an entry leaves the profile unbooked.
  profile->CallEnterShowModal();
  views.panel->Child(3)->GetComponent<EnterShowModalBase>()->OnEnterShowEvent.Invoke(nullptr);
  EXPECT_EQ(Shows(), "enterShow moves results gear retire fire");
}

// Destroys the profile directly, with no call made and no button involved. The opener must report
// this too, just as it does after retiring or firing.
TEST_F(ProfileTest, EveryCloseIsReported) {
  Open(MakeWrestler({}));
  Ref<View> view(profile->GetView());
  profile->Destroy();
  EXPECT_FALSE(view);
  EXPECT_EQ(events, std::vector<std::string>{"closed"});
}
