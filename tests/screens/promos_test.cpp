/*
 * Exercises the screen that cuts a promo and the modal that plays one back, both against canned
 * server replies. Each fixture assembles its component from plain views and then calls the methods
 * directly, as taps would. A reply has to be registered on the peer before the request goes out.
 * Settle() then lets the request finish, so checks placed before it see the in-flight state and
 * checks after it the outcome. Outcomes are read from the loader, the views' visibility, the form
 * fields the peer received and an events vector filled by failure listeners. A Ref to a screen
 * turns empty once that screen closes, which is how closing is tested.
 */
#include <string>
#include <vector>

#include "api/wrestler.h"
#include "avatar/render_wrestler_avatar.h"
#include "core/openers/open_promo_modal.h"
#include "models/coin.h"
#include "models/promo.h"
#include "models/wrestler.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "screen_fixture.h"
#include "screens/promos/cut_a_promo_component.h"
#include "screens/promos/promo_modal.h"
#include "screens/roster/choose_wrestler_component.h"

namespace {
// These paths serve both to register replies and to look up the hits and fields of the requests
// that arrived.
constexpr const char* kMine = "/api/wrestler/getMyWrestlers";
constexpr const char* kTargets = "/api/wrestler/getWrestlersToCutPromoOn";
constexpr const char* kCut = "/api/wrestler/cutPromo";
constexpr const char* kPromo = "/api/wrestler/getPromo";

// The name is pasted in without escaping, so it must not hold a quote or a backslash. The avatar
// is there because the promo player's test needs a speaker whose avatar is not null.
std::string WrestlerJson(int id, const std::string& name) {
  return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + R"(","avatar":{"id":1,"head":{"id":2}}})";
}
}  // namespace

// The cut-a-promo screen under Panel with a view for every field, its
// picker items carrying a ChooseWrestlerComponent and a card, and its
// events recorded in order.
class CutAPromoTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Each entry wraps a wrestler in an object with its own id. The outer ids (1, 2) differ from
    // the inner ones (5, 6), so a test that sees 5 or 6 knows the wrestler's id was taken.
    peer.Reply(kMine, R"({"status":0,"wrestlers":[{"id":1,"wrestler":)" + WrestlerJson(5, "Mick Fury") +
                          R"(},{"id":2,"wrestler":)" + WrestlerJson(6, "Ada Storm") + "}]}");
    // Targets are listed bare, without the wrapper object used for the player's own wrestlers.
    peer.Reply(kTargets, R"({"status":0,"wrestlers":[)" + WrestlerJson(40, "Rex Vane") + "]}");
    peer.Reply(kCut, R"({"status":0})");
    peer.Reply(kBalance, BalanceReply(24500));
    BuildScreen();
  }
  // Kept apart from SetUp() because a promo that goes through closes the screen, and a test that
  // cuts a second one has to build it again.
  void BuildScreen() {
    View& root = views.panel->CreateChild("CutAPromoComponent(Clone)");
    CutAPromoComponent& s = root.AddComponent<CutAPromoComponent>();
    root.AddComponent<API::Wrestler::GetMyWrestlers::Request>();
    root.AddComponent<API::Wrestler::GetWrestlersToCutPromoOn::Request>();
    root.AddComponent<API::Wrestler::CutPromo::Request>();
    // Pointers to the fields let one loop give each field a view of its own, so showing or hiding
    // one leaves the others alone.
    for (Ref<View>* field : {&s.pickMyWrestlerModal, &s.pickPublicWrestlerModal, &s.pickMyWrestlerBtn,
                             &s.pickPublicWrestlerBtn, &s.pickEveryoneWrestlerBtn, &s.myWrestlerView,
                             &s.publicWrestlerView, &s.setMyWrestler, &s.setPublicWrestler, &s.setPromoStyle,
                             &s.angryOn, &s.angryOff, &s.gloatOn, &s.gloatOff, &s.inspiringOn, &s.inspiringOff,
                             &s.showPaymentWarning, &s.keywordLengthError, &s.scrollListContentMy,
                             &s.scrollListContentPublic})
      *field = root.CreateChild("field");
    // The name texts sit on the very views that are shown once a wrestler is chosen. Their
    // placeholders differ from the names in the replies, so a text that was not filled in is
    // noticed.
    s.myWrestleName = s.myWrestlerView->AddComponent<Text>("MY NAME");
    s.publicWrestleName = s.publicWrestlerView->AddComponent<Text>("THEIR NAME");
    s.searchField = root.CreateChild("searchField").AddComponent<TextInput>();
    // Only these start hidden. The later steps, the payment warning and the style toggles are left
    // visible, so the opening-state test can tell that Render() set them.
    for (const Ref<View>* hidden : {&s.pickMyWrestlerModal, &s.pickPublicWrestlerModal, &s.myWrestlerView,
                                    &s.publicWrestlerView, &s.keywordLengthError})
      (*hidden)->SetActive(false);
    s.wrestlerTemplate = Template("ChooseWrestler", [](View& item) {
      item.AddComponent<ChooseWrestlerComponent>().wrestlerView = CardView(item);
    });
    // RecordFailures() adds entries such as "logic Try again." and "server failure". The coin
    // event gets a listener of its own, so if it were raised it would appear as an extra entry and
    // break the comparisons with the expected events.
    RecordFailures(s, events);
    s.OnCoinFailure.AddListener(s, [this](Ptr<HttpResponse>) { events.push_back("coin failure"); });
    // Replaces the Ref to a closed screen when the fixture is built a second time.
    screen = s;
    screen->Render();
  }
  // The names the items of one picker show, in order.
  std::vector<std::string> Names(const Ref<View>& content) const {
    // Read from the drawn cards and not from the models, so this also checks that each item
    // rendered its wrestler. Each child of the content must carry a ChooseWrestlerComponent,
    // because the pointer is used without a check.
    std::vector<std::string> names;
    for (View* item : content->Children()) {
      const auto& card = CardOn(item->GetComponent<ChooseWrestlerComponent>()->wrestlerView);
      names.push_back(card.wrestleName->text);
    }
    return names;
  }
  void Pick(const Ref<View>& content, size_t index) {
    // Stands in for a tap on an item. The index counts from zero, and the list has to be filled by
    // a settled fetch first.
    content->Child(index)->GetComponent<ChooseWrestlerComponent>()->WrestlerSelectedEvent();
  }
  void Search(const std::string& text) {
    // The text must be in the field before the attempt, which reads the keyword from there. A
    // keyword that is too short sends nothing, and Settle() is then harmless.
    screen->searchField->SetText(text);
    screen->AttemptGetWrestlersToCutPromoOn();
    Settle();
  }
  std::vector<bool> Toggles() const {
    // The order is on then off for angry, gloat and inspiring, and the expected vectors in the
    // tests depend on it. With everything off it gives false, true three times over.
    std::vector<bool> shown;
    for (const Ref<View>* v : {&screen->angryOn, &screen->angryOff, &screen->gloatOn, &screen->gloatOff,
                               &screen->inspiringOn, &screen->inspiringOff})
      shown.push_back((*v)->ActiveSelf());
    return shown;
  }

  // Becomes empty when the screen closes itself, so tests use it as a boolean to ask whether the
  // screen is still open.
  Ref<CutAPromoComponent> screen;
  std::vector<std::string> events;
};

// BuildScreen() has already rendered once, so this reads the state with no further call. Each
// style shows its "off" view and hides its "on" view.
TEST_F(CutAPromoTest, OpensOnTheFirstStepWithEveryStyleOff) {
  EXPECT_EQ(Toggles(), (std::vector<bool>{false, true, false, true, false, true}));
  EXPECT_TRUE(Shown(screen->setMyWrestler));
  EXPECT_FALSE(Shown(screen->setPublicWrestler));
  EXPECT_FALSE(Shown(screen->setPromoStyle));
  EXPECT_FALSE(Shown(screen->showPaymentWarning));
}

TEST_F(CutAPromoTest, TheSpeakerIsPickedFromThePlayersActiveWrestlers) {
  screen->AttemptGetMyWrestlers();
  // Checked before Settle(), while the request is still under way. The icon goes from 0 to 1 when
  // the list arrives.
  EXPECT_EQ(LoaderText(), CutAPromoComponent::kRetrieving);
  EXPECT_EQ(LoaderIcon(), 0);
  Settle();
  EXPECT_EQ(LoaderText(), CutAPromoComponent::kLoadCompleted);
  EXPECT_EQ(LoaderIcon(), 1);
  EXPECT_EQ(peer.Field(kMine, "retired"), "0");
  EXPECT_EQ(peer.Field(kMine, "keyword"), "");
  EXPECT_TRUE(Shown(screen->pickMyWrestlerModal));
  EXPECT_EQ(Names(screen->scrollListContentMy), (std::vector<std::string>{"Mick Fury", "Ada Storm"}));

  // Index 1 is the second entry, Ada Storm with id 6. Picking her fills the name, swaps the pick
  // button for her view, closes the picker and opens the next step, but not yet the style step.
  Pick(screen->scrollListContentMy, 1);
  EXPECT_EQ(screen->myWrestlerChosen->id, 6);
  EXPECT_EQ(screen->myWrestleName->text, "Ada Storm");
  EXPECT_TRUE(Shown(screen->myWrestlerView));
  EXPECT_FALSE(Shown(screen->pickMyWrestlerBtn));
  EXPECT_FALSE(Shown(screen->pickMyWrestlerModal));
  EXPECT_TRUE(Shown(screen->setPublicWrestler));
  EXPECT_FALSE(Shown(screen->setPromoStyle));
}

TEST_F(CutAPromoTest, ASearchNeedsMoreThanThreeCharacters) {
  struct Case {
    const char* typed;
    bool sent;
  };
  // Characters, not bytes: "Zoë" is three.
  const Case cases[] = {{"", false}, {"Rex", false}, {"Zoë", false}, {"Rexy", true}, {"Zoës", true}};
  // One screen serves all cases, so the count builds up: it stays 0 over the three short keywords,
  // then becomes 1 for "Rexy" and 2 for "Zoës".
  int hits = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Search(c.typed);
    if (c.sent) ++hits;
    EXPECT_EQ(peer.Hits(kTargets), hits);
    // The short keywords come first, so the error is already showing when "Rexy" is sent and has
    // to disappear again.
    EXPECT_EQ(Shown(screen->keywordLengthError), !c.sent);
    if (c.sent) {
      EXPECT_EQ(peer.Field(kTargets, "keyword"), c.typed);
      EXPECT_EQ(LoaderText(), CutAPromoComponent::kDone);
      // The reply is the same for both valid searches. If the list were not emptied, the second
      // search would show "Rex Vane" twice.
      EXPECT_EQ(Names(screen->scrollListContentPublic), std::vector<std::string>{"Rex Vane"}) << "emptied first";
    }
  }
}

TEST_F(CutAPromoTest, EitherFetchEmptiesBothPickers) {
  // The fetches alternate so that the other picker holds items each time: one target is cleared by
  // the speaker fetch, then two speakers are cleared by the search.
  Search("Rexy");
  ASSERT_EQ(screen->scrollListContentPublic->ChildCount(), 1u);
  screen->AttemptGetMyWrestlers();
  Settle();
  EXPECT_EQ(screen->scrollListContentPublic->ChildCount(), 0u);
  EXPECT_EQ(screen->scrollListContentMy->ChildCount(), 2u);
  Search("Rexy");
  EXPECT_EQ(screen->scrollListContentMy->ChildCount(), 0u);
}

TEST_F(CutAPromoTest, OnlyTheChosenStyleIsOn) {
  // The styles are chosen one after another, and the toggles are compared after the last choice.
  struct Case {
    std::vector<int> styles;
    std::vector<bool> toggles;  // angry on/off, gloat on/off, inspiring on/off
  };
  // The pair {1, 2} shows that choosing gloat turns angry off again. In {2, 7} the toggles stay on
  // gloat although promoTypeID becomes 7, so the toggles alone do not tell which type is stored.
  const Case cases[] = {
      {{1}, {true, false, false, true, false, true}},
      {{3}, {false, true, false, true, true, false}},
      {{1, 2}, {false, true, true, false, false, true}},
      {{2, 7}, {false, true, true, false, false, true}},  // an unknown style leaves the toggles
  };
  for (const Case& c : cases) {
    // Rendered again before each case so that toggles from the previous one do not carry over.
    screen->Render();
    for (int style : c.styles) screen->SetPromoStyle(style);
    EXPECT_EQ(Toggles(), c.toggles) << c.styles.back();
    EXPECT_EQ(screen->promoTypeID, c.styles.back());
    // Choosing a style brings up the payment warning at once, even for an unknown style.
    // Cancelling hides it, so the next case has to bring it up anew.
    EXPECT_TRUE(Shown(screen->showPaymentWarning));
    screen->CancelPromoSubmit();
    EXPECT_FALSE(Shown(screen->showPaymentWarning));
  }
}

TEST_F(CutAPromoTest, APromoAgainstEveryoneOrAWrestlerIsSentPaidForAndClosesTheScreen) {
  struct Case {
    bool everyone;
    int style;
    const char* target;
    const char* shown;
  };
  // Everyone is sent as target "0", while a chosen wrestler is sent by id, here 40 from the reply
  // set in SetUp().
  const Case cases[] = {{true, 3, "0", CutAPromoComponent::kEveryone}, {false, 1, "40", "Rex Vane"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // The first case ends with the screen closed, so the second needs a new one.
    if (!screen) BuildScreen();
    screen->AttemptGetMyWrestlers();
    Settle();
    // Index 0 is Mick Fury, whose inner id 5 is expected below as from_wrestler_id.
    Pick(screen->scrollListContentMy, 0);
    if (c.everyone) {
      screen->ChooseEveryone();
    } else {
      // The picker opens before any search has been made. The list is filled by the search, and
      // the pick closes the picker.
      screen->ShowPublicPicker();
      EXPECT_TRUE(Shown(screen->pickPublicWrestlerModal));
      Search("Rexy");
      Pick(screen->scrollListContentPublic, 0);
      EXPECT_FALSE(Shown(screen->pickPublicWrestlerModal));
    }
    // Both ways of choosing a target must end in the same state: the name shown, both pick buttons
    // hidden and the style step open.
    EXPECT_EQ(screen->publicWrestleName->text, c.shown);
    EXPECT_FALSE(Shown(screen->pickPublicWrestlerBtn));
    EXPECT_FALSE(Shown(screen->pickEveryoneWrestlerBtn));
    EXPECT_TRUE(Shown(screen->setPromoStyle));
    screen->SetPromoStyle(c.style);
    // Compared as a difference, because the first case has already raised the total by the time
    // the second runs.
    const int balanceCalls = peer.Hits(kBalance);
    screen->AttemptCutPromo();
    EXPECT_EQ(LoaderText(), CutAPromoComponent::kGenerating);
    Settle();
    EXPECT_EQ(peer.Field(kCut, "from_wrestler_id"), "5");
    EXPECT_EQ(peer.Field(kCut, "to_wrestler_id"), c.target);
    EXPECT_EQ(peer.Field(kCut, "promo_type_id"), std::to_string(c.style));
    EXPECT_EQ(LoaderText(), CutAPromoComponent::kDone);
    EXPECT_EQ(LoaderIcon(), 1);
    EXPECT_EQ(peer.Hits(kBalance), balanceCalls + 1) << "the balance is refreshed";
    // The loader can still be read after this, as it does not go away with the screen.
    EXPECT_FALSE(screen) << "the screen closes itself";
    // The amount comes from the balance reply in SetUp(), so it shows that the refreshed balance
    // reached the user's record.
    EXPECT_EQ(config->GetUser()->GetCurrentBalance()->newBalance, 24500);
    EXPECT_TRUE(events.empty());
  }
}

TEST_F(CutAPromoTest, RefusalsShowInTheLoaderTheLackOfCoinsIncluded) {
  struct Case {
    const char* path;
    std::string reply;
    int status;
    const char* loader;
    std::vector<std::string> events;
  };
  // A refusal replaces the loader's text with the server's message, and status -7 is reported as a
  // logic failure just like -1. A 502 carries no message, so the loader keeps the text it had
  // while the request was under way.
  const Case cases[] = {
      {kCut, R"({"status":-7,"message":"Not enough coins."})", 200, "Not enough coins.", {"logic Not enough coins."}},
      {kCut, R"({"status":-1,"message":"Name your wrestler first."})", 200, "Name your wrestler first.",
       {"logic Name your wrestler first."}},
      {kCut, "{}", 502, CutAPromoComponent::kGenerating, {"server failure"}},
      {kTargets, R"({"status":-1,"message":"Try again."})", 200, "Try again.", {"logic Try again."}},
      {kMine, "{}", 502, CutAPromoComponent::kRetrieving, {"server failure"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.reply);
    // The cases run one after another on the same open screen, so entries left by the previous
    // case must go first.
    events.clear();
    peer.Reply(c.path, c.reply, c.status);
    const int balanceCalls = peer.Hits(kBalance);
    if (std::string(c.path) == kCut) {
      // A default wrestler is enough, because the screen needs some speaker before it sends
      // anything. What the peer received is not checked here.
      screen->ChooseMyWrestler(MakePtr<Models::Wrestler>());
      screen->ChooseEveryone();
      screen->SetPromoStyle(2);
      screen->AttemptCutPromo();
    } else if (std::string(c.path) == kTargets) {
      Search("Rexy");
    } else {
      screen->AttemptGetMyWrestlers();
    }
    Settle();
    EXPECT_EQ(LoaderText(), c.loader);
    EXPECT_EQ(events, c.events);
    EXPECT_TRUE(screen) << "the screen stays open";
    EXPECT_EQ(peer.Hits(kBalance), balanceCalls);
  }
}

TEST_F(CutAPromoTest, NothingIsSentWithoutASpeaker) {
  // Target and style are both set, so the missing speaker is the one thing that can hold the
  // request back.
  screen->ChooseEveryone();
  screen->SetPromoStyle(1);
  screen->AttemptCutPromo();
  // Gives a request that was sent after all the time to arrive, so that a count of zero means
  // something.
  Settle();
  EXPECT_EQ(peer.Hits(kCut), 0);
  EXPECT_TRUE(screen);
}

// The promo player opened by its opener under Panel: three scene sets of
// four scenes (the third hidden in the template), each scene with a figure
// and a text holding "${name}".
class PromoModalTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    opener = &PanelOpener<OpenPromoModal>();
    // The builder runs for each modal that is opened. That is why it can point the fixture's modal
    // at the newest one, and why the Ref is empty or old until Open() has been called.
    opener->promoTemplate = Template("PromoModal", [this](View& root) {
      PromoModal& m = root.AddComponent<PromoModal>();
      root.AddComponent<API::Wrestler::GetPromo::Request>();
      // Index s pairs a scene list with its wrapper. Sets A, B and C belong to promo types 1, 2
      // and 3.
      std::vector<Ref<View>>* lists[] = {&m.promoAItems, &m.promoBItems, &m.promoCItems};
      Ref<View>* wrappers[] = {&m.promoAWrapper, &m.promoBWrapper, &m.promoCWrapper};
      for (int s = 0; s < 3; ++s) {
        View& wrapper = root.CreateChild("wrapper");
        *wrappers[s] = wrapper;
        for (int i = 0; i < 4; ++i) {
          View& scene = wrapper.CreateChild("scene");
          // The child names matter, as the tests look the figure up as "WrestlerAvatar" and the
          // text as "TextPanel/Text".
          scene.CreateChild("WrestlerAvatar").AddComponent<RenderWrestlerAvatar>();
          scene.CreateChild("TextPanel").CreateChild("Text").AddComponent<Text>(
              i == 0 ? "${name}, this is for you, ${name}." : "No name here.");
          scene.SetActive(false);
          lists[s]->push_back(scene);
        }
      }
      // Wrappers A and B stay visible in the template, so a test that finds them hidden knows the
      // modal did it.
      m.promoCWrapper->SetActive(false);
      RecordFailures(m, events);
      modal = m;
    });
  }
  void Open(int type, const std::string& target) {
    // An empty target leaves the to_wrestler member out altogether, which is how a promo against
    // everyone arrives.
    peer.Reply(kPromo, R"({"status":0,"promo":{"promo_id":9,"promo_type_id":)" + std::to_string(type) +
                           R"(,"from_wrestler":)" + WrestlerJson(5, "Mick Fury") +
                           (target.empty() ? "" : R"(,"to_wrestler":)" + WrestlerJson(40, target)) + "}}");
    // The id must be set before Open(), because the request for the promo goes out as the modal
    // opens.
    opener->promoID = 9;
    opener->Open();
    Settle();
  }
  const std::vector<Ref<View>>& Scenes(int type) const {
    // Anything but 1 or 2 falls through to set C, so a test of an unknown type must ask for sets 1
    // to 3 and not for the unknown number.
    return type == 1 ? modal->promoAItems : type == 2 ? modal->promoBItems : modal->promoCItems;
  }
  std::vector<bool> ShownScenes(int type) const {
    std::vector<bool> shown;
    // Reads each scene's own flag, whatever the state of the wrapper around it.
    for (const Ref<View>& scene : Scenes(type)) shown.push_back(scene->ActiveSelf());
    return shown;
  }
  std::string TextOf(const Ref<View>& scene) const { return scene->Find("TextPanel/Text")->GetComponent<Text>()->text; }

  OpenPromoModal* opener = nullptr;
  Ref<PromoModal> modal;
  std::vector<std::string> events;
};

TEST_F(PromoModalTest, ScenesFollowTapByTapAndTheTapAfterTheLastCloses) {
  // Written out instead of calling the fixture's Open(), which settles at once and would skip the
  // loader's first text.
  opener->promoID = 9;
  peer.Reply(kPromo, R"({"status":0,"promo":{"promo_type_id":2,"from_wrestler":)" + WrestlerJson(5, "Mick Fury") + "}}");
  opener->Open();
  EXPECT_EQ(LoaderText(), PromoModal::kRetrieving);
  Settle();
  EXPECT_EQ(peer.Field(kPromo, "promo_id"), "9");
  EXPECT_EQ(LoaderText(), PromoModal::kLoaded);
  EXPECT_EQ(LoaderIcon(), 1);
  EXPECT_FALSE(Shown(modal->promoAWrapper));
  EXPECT_FALSE(Shown(modal->promoCWrapper));
  EXPECT_TRUE(Shown(modal->promoBWrapper));
  // The first scene is up as soon as the promo has loaded, without a tap.
  EXPECT_EQ(ShownScenes(2), (std::vector<bool>{true, false, false, false}));
  // Three taps lead from the first scene to the last, with the previous scene hidden each time.
  // The fourth tap finds no scene left and closes the modal.
  const std::vector<std::vector<bool>> after = {
      {false, true, false, false}, {false, false, true, false}, {false, false, false, true}};
  for (const auto& expected : after) {
    modal->NextScene();
    EXPECT_EQ(ShownScenes(2), expected);
  }
  modal->NextScene();  // the fifth
  EXPECT_FALSE(modal);
}

TEST_F(PromoModalTest, EachSceneShowsTheSpeakerAndNamesTheTarget) {
  struct Case {
    int type;
    const char* target;
    const char* first;
  };
  const Case cases[] = {
      {1, "Rex Vane", "Rex Vane, this is for you, Rex Vane."},
      {3, "", ", this is for you, ."},  // against everyone the name is left empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Open(c.type, c.target);
    ASSERT_TRUE(modal);
    EXPECT_EQ(TextOf(Scenes(c.type)[0]), c.first);
    auto* figure = Scenes(c.type)[0]->Find("WrestlerAvatar")->GetComponent<RenderWrestlerAvatar>();
    // Without this check, two null avatars would pass the comparison that follows.
    ASSERT_TRUE(figure->wrestlerAvatar);
    // Compares the objects themselves: the figure has to hold the speaker's own avatar.
    EXPECT_EQ(figure->wrestlerAvatar, modal->promo->fromWrestler->wrestlerAvatar);
    modal->NextScene();
    EXPECT_EQ(TextOf(Scenes(c.type)[1]), "No name here.");
    // Called on the second of four scenes, so it shows that the promo can be ended before its last
    // scene.
    modal->endPromo();
    EXPECT_FALSE(modal) << "the skip closes it";
  }
}

TEST_F(PromoModalTest, FillNameReplacesEveryMark) {
  // The fourth case guards the way the search moves on. It must continue after the inserted name,
  // because starting again inside it would find the same mark for ever.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"${name}", "Rex", "Rex"},
      {"Hey ${name} and ${name}!", "Rex", "Hey Rex and Rex!"},
      {"${name}${name}", "", ""},
      {"A ${name} named ${name}", "${name}", "A ${name} named ${name}"},  // a name holding the mark is left as it is
      {"No mark", "Rex", "No mark"},
  };
  for (const auto& [text, name, filled] : cases) EXPECT_EQ(PromoModal::FillName(text, name), filled) << text;
}

TEST_F(PromoModalTest, ARefusalShowsItsMessageAndAnUnknownTypeShowsNoScene) {
  peer.Reply(kPromo, R"({"status":-1,"message":"That promo does not exist."})");
  opener->promoID = 9;
  opener->Open();
  Settle();
  EXPECT_EQ(LoaderText(), "That promo does not exist.");
  EXPECT_EQ(LoaderIcon(), 2);
  EXPECT_EQ(events, std::vector<std::string>{"logic That promo does not exist."});
  // After a refusal the modal stays open with no promo loaded, so a tap still has to be handled.
  modal->NextScene();  // no promo: nothing happens
  EXPECT_TRUE(modal);
  // The refused modal is still under the panel and has to be removed before the next one opens.
  modal->Destroy();

  Open(4, "");
  ASSERT_TRUE(modal);
  // Type 4 arrives in a valid reply and the modal stays open, but no set belongs to it, so all
  // twelve scenes stay hidden.
  for (int type : {1, 2, 3}) EXPECT_EQ(ShownScenes(type), (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(Shown(modal->promoAWrapper));
  EXPECT_FALSE(Shown(modal->promoBWrapper));
}
