/*
 * Tests the screen that lists wrestlers for hire and hires the one picked. Build wires the screen,
 * its offer list and the rows by hand: a fetched reply goes through the screen's event to the
 * list, and a picked row goes back through the list's event to the screen, which asks for
 * confirmation. AttemptHireWrestler then sends the request for the offer held since the pick. The
 * screen reports on closing whether a hire succeeded, and its opener passes that on.
 */
#include <string>
#include <vector>

#include "api/wrestler.h"
#include "core/openers/open_hire_wrestler_component.h"
#include "models/coin.h"
#include "models/wrestler.h"
#include "screen_fixture.h"
#include "screens/roster/hire_wrestler_component.h"
#include "screens/roster/render_wrestler_offers.h"
#include "screens/roster/wrestler_offer_component.h"

namespace {
constexpr const char* kOffers = "/api/wrestler/getWrestlerOffers";
constexpr const char* kHire = "/api/wrestler/hireWrestler";

// Offer n carries wrestler 100 + n, so offer 1 is for wrestler 101, the one the canned hire reply
// returns.
std::string Offer(int id, int price) {
  return R"({"id":)" + std::to_string(id) + R"(,"price":)" + std::to_string(price) +
         R"(,"wrestler":{"id":)" + std::to_string(100 + id) + R"(,"name":"Rename Me"}})";
}
std::string OffersReply(const std::vector<std::string>& offers) {
  std::string items;
  for (const std::string& o : offers) items += (items.empty() ? "" : ",") + o;
  return R"({"status":0,"offers":[)" + items + "]}";
}
constexpr const char* kHired =
    R"({"status":0,"userWrestler":{"id":101,"wrestler":{"id":101,"name":"Rename Me"}}})";
}  // namespace

// The hire screen as the scene builds it, opened by its opener under Panel,
// with every event it raises recorded in order.
class HireTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    peer.Reply(kOffers, OffersReply({Offer(1, 12500), Offer(2, 900)}));
    peer.Reply(kHire, kHired);
    // The balance the server gives after a hire. It differs from the prices, so a test that sees
    // 7500 knows it came from this reply.
    peer.Reply(kBalance, BalanceReply(7500));
    opener = &PanelOpener<OpenHireWrestlerComponent>();
    opener->hireWrestlerTemplate = Template("HireWrestlerComponent", [this](View& v) { Build(v); });
    // Recorded as "relay" to keep it apart from the screen's own "closed" event, since the closing
    // test compares the order of both.
    opener->OnHiredWrestlerEvent.AddListener([this](bool hired) { events.push_back(hired ? "relay true" : "relay false"); });
  }

  void Build(View& root) {
    HireWrestlerComponent& s = root.AddComponent<HireWrestlerComponent>();
    root.AddComponent<API::Wrestler::GetWrestlerOffers::Request>();
    root.AddComponent<API::Wrestler::HireWrestler::Request>();
    s.confirmModal = root.CreateChild("confirmModal");
    s.confirmModalText = s.confirmModal->CreateChild("confirmModalText").AddComponent<Text>();
    s.confirmModal->SetActive(false);
    View& listView = root.CreateChild("RenderWrestlerOffers");
    RenderWrestlerOffers& list = listView.AddComponent<RenderWrestlerOffers>();
    list.scrollListContent = listView.CreateChild("scrollListContent");
    // The template is run once per offer. The row answers its own parent request with its own
    // view, held through a handle that does not keep the view alive.
    list.wrestlerOfferTemplate = Template("WrestlerOffer", [](View& v) {
      WrestlerOfferComponent& row = v.AddComponent<WrestlerOfferComponent>();
      row.priceText = v.CreateChild("priceText").AddComponent<Text>();
      row.wrestlerView = CardView(v);
      Ref<View> self(v);
      row.OnRequestParentEvent.AddListener(row, [self](Events::ParentSetter set) { set(self); });
    });
    Ref<View> content = list.scrollListContent;
    // Answers the list's parent request with the content view, which is where OfferRow and the row
    // counts look.
    list.OnRequestParentEvent.AddListener(list, [content](Events::ParentSetter set) { set(content); });
    Ref<RenderWrestlerOffers> listRef(list);
    // The old rows are cleared before the new ones are drawn, so a second fetch would replace the
    // list and not add to it. The array can be absent, and then no rows appear.
    s.OnGetWrestlerOffersSuccessful.AddListener(list, [listRef](Array<Models::WrestlerOffer> offers) {
      listRef->ClearContainer();
      listRef->Render(offers);
    });
    Ref<HireWrestlerComponent> screenRef(s);
    // Closes the circle from row to screen. CheckHireWrestler stores the offer and shows the
    // confirmation but sends nothing yet.
    list.OnOfferSelectedEvent.AddListener(s, [screenRef](Ptr<Models::WrestlerOffer> o) { screenRef->CheckHireWrestler(o); });

    RecordFailuresAndCoins(s, events);
    s.OnHireWrestlerSuccessful.AddListener(s, [this](Ptr<Models::UserWrestler> uw) {
      events.push_back("hired " + std::to_string(uw ? uw->id : 0));
    });
    s.OnHiredWrestlerEvent.AddListener(s, [this](bool hired) { events.push_back(hired ? "closed true" : "closed false"); });
    screen = s;
    offers = list;
  }

  void Open() {
    opener->Open();
    Settle();
  }
  // Counts from 0 in the order of the reply. The reference lasts only as long as the row, so it
  // should be fetched again after the list is redrawn.
  WrestlerOfferComponent& OfferRow(size_t i) {
    return *offers->scrollListContent->Child(i)->GetComponent<WrestlerOfferComponent>();
  }
  // Picks the offer at `i` and confirms it.
  void Hire(size_t i) {
    // The pick cannot be left out: without a held offer AttemptHireWrestler sends no request.
    OfferRow(i).OfferSelectedEvent();
    screen->AttemptHireWrestler();
    Settle();
  }

  OpenHireWrestlerComponent* opener = nullptr;
  Ref<HireWrestlerComponent> screen;
  Ref<RenderWrestlerOffers> offers;
  std::vector<std::string> events;
};

TEST_F(HireTest, TheOffersArriveWithTheLoaderAndShowTheirPricesWithSeparators) {
  opener->Open();
  // One frame only, so the loader is seen before the reply replaces its text.
  app.RunFrame(app.Now());
  EXPECT_EQ(LoaderText(), HireWrestlerComponent::kChecking);
  EXPECT_EQ(LoaderIcon(), 0);
  Settle();
  EXPECT_EQ(LoaderText(), HireWrestlerComponent::kFound);
  EXPECT_EQ(LoaderIcon(), 1);
  ASSERT_EQ(offers->scrollListContent->ChildCount(), 2u);
  // The price is grouped in thousands: 12500 gets a comma and 900, below a thousand, gets none.
  EXPECT_EQ(OfferRow(0).priceText->text, "12,500");
  EXPECT_EQ(OfferRow(1).priceText->text, "900");
  EXPECT_TRUE(Shown(OfferRow(0).wrestlerView));
  EXPECT_EQ(CardOn(OfferRow(0).wrestlerView).wrestler, OfferRow(0).offer->wrestler);
  EXPECT_TRUE(CardOn(OfferRow(0).wrestlerView).showStats);
  EXPECT_TRUE(OfferRow(0).ParentUIContainer.Is(&OfferRow(0).GetView())) << "the row's own request answered";

  OfferRow(0).OfferSelectedEvent();
  EXPECT_TRUE(Shown(screen->confirmModal));
  EXPECT_EQ(screen->confirmModalText->text, "Are you sure you want to offer 12,500 coins to hire this wrestler?");
  EXPECT_EQ(screen->currentOffer->id, 1);
  // Cancelling hides the question and must not reach the server, which the hit count below
  // confirms.
  screen->CancelHire();
  EXPECT_FALSE(Shown(screen->confirmModal));
  EXPECT_EQ(peer.Hits(kHire), 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(HireTest, FailedOfferFetches) {
  // A refusal puts its message on the loader, an HTTP error leaves the waiting text, and a reply
  // without offers counts as a success with no rows and no event.
  const ReplyCase cases[] = {
      {"HTTP error", "{}", 503, {"server failure"}, HireWrestlerComponent::kChecking, 0},
      {"refusal", R"({"status":-2,"message":"The market is closed."})", 200, {"logic The market is closed."},
       "The market is closed.", 2},
      // No member reads as no offers: nothing to show, and no empty view.
      {"no offers member", R"({"status":0})", 200, {}, HireWrestlerComponent::kFound, 1},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    views.panel->DestroyChildren();
    peer.Reply(kOffers, c.body, c.status);
    Open();
    ExpectReported(c, events);
    EXPECT_EQ(offers->scrollListContent->ChildCount(), 0u);
    LetLoaderClose();
  }
}

TEST_F(HireTest, AHireIsAnnouncedRefreshesTheBalanceAndKeepsTheScreenOpen) {
  std::vector<int> balances;
  // Gathers each balance announced through the shared config, so the test sees both that the
  // refresh happened and that it happened once.
  config->OnUserUpdate.AddListener([&](Ptr<Models::User> u) { balances.push_back(u->GetCurrentBalance()->newBalance); });
  Open();
  OfferRow(0).OfferSelectedEvent();
  screen->AttemptHireWrestler();
  // Checked before Settle: the question has to go away when the request is sent, not when it is
  // answered.
  EXPECT_FALSE(Shown(screen->confirmModal));
  EXPECT_EQ(LoaderText(), HireWrestlerComponent::kNegotiating);
  Settle();
  // The request names the offer, id 1, and not the wrestler in it, id 101.
  EXPECT_EQ(peer.Field(kHire, "wrestler_offer_id"), "1");
  EXPECT_EQ(LoaderText(), HireWrestlerComponent::kAccepted);
  EXPECT_EQ(LoaderIcon(), 1);
  const InAppNotificationsModal& banner = *views.shell->inAppNotificationsModal;
  EXPECT_TRUE(banner.modal->ActiveSelf());
  EXPECT_EQ(banner.modalTitle->text, "Roster Move");
  EXPECT_EQ(banner.modalText->text, "A new wrestler has joined your roster!");
  EXPECT_TRUE(screen->hired);
  EXPECT_EQ(events, std::vector<std::string>{"hired 101"});
  EXPECT_EQ(peer.Hits(kBalance), 1);
  EXPECT_EQ(balances, std::vector<int>{7500});
  EXPECT_TRUE(screen) << "the screen stays open";
  EXPECT_EQ(peer.Hits(kOffers), 1) << "the offers are not fetched again";
}

TEST_F(HireTest, ALackOfCoinsRaisesBothFailuresAndLeavesTheLoaderAsItWas) {
  // Status -7 raises the coin failure after the logic failure and leaves the negotiating text on
  // the loader; other refusals show their message there.
  const ReplyCase cases[] = {
      {"not enough coins", R"({"status":-7,"message":"You need 12,500 coins."})", 200,
       {"logic You need 12,500 coins.", "coins"}, HireWrestlerComponent::kNegotiating, 0},
      {"other refusal", R"({"status":-1,"message":"Your roster is full."})", 200, {"logic Your roster is full."},
       "Your roster is full.", 2},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    views.panel->DestroyChildren();
    Open();
    events.clear();
    peer.Reply(kHire, c.body, c.status);
    Hire(0);
    ExpectReported(c, events);
    EXPECT_FALSE(screen->hired);
    // The balance is fetched again only after a successful hire, because a refusal costs nothing.
    EXPECT_EQ(peer.Hits(kBalance), 0);
    LetLoaderClose();
  }
}

TEST_F(HireTest, ClosingReportsWhetherAnyHireSucceeded) {
  struct Case {
    const char* what;
    std::vector<const char*> hires;  // the replies to each hire made before closing
    std::vector<std::string> events;
  };
  // The cases keep only pointers into this string, so it has to be declared before them and
  // outlive the loop.
  const std::string refused = R"({"status":-1,"message":"No."})";
  // One success is enough: a later refusal does not undo it and closing still reports true. The
  // screen raises its event in each case, but the opener relays only a true one, so there is no
  // "relay false" here.
  const Case cases[] = {
      {"no hire", {}, {"closed false"}},
      {"a refused hire", {refused.c_str()}, {"logic No.", "closed false"}},
      {"one hire", {kHired}, {"hired 101", "closed true", "relay true"}},
      {"a hire, then a refusal", {kHired, refused.c_str()}, {"hired 101", "logic No.", "closed true", "relay true"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    events.clear();
    for (const char* reply : c.hires) {
      peer.Reply(kHire, reply);
      // Picking row 0 again works because the list is not fetched anew or cleared after a hire.
      Hire(0);
    }
    Ref<View> view(screen->GetView());
    screen->Destroy();
    EXPECT_FALSE(view);
    EXPECT_EQ(events, c.events);
  }
}

// Nothing was picked, so the screen holds no offer. The attempt must end quietly, with neither a
// request nor an event.
TEST_F(HireTest, ConfirmingWithoutAPickedOfferSendsNothing) {
  Open();
  screen->AttemptHireWrestler();
  Settle();
  EXPECT_EQ(peer.Hits(kHire), 0);
  EXPECT_TRUE(events.empty());
}
