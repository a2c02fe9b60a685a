/*
 * Checks the inbox and the player's profile by reading the state of their views after canned
 * server replies or changed settings. The inbox fixture builds the component tree by hand and
 * joins the inbox's success events to the two list renderers, so a reply travels from the peer
 * through the inbox to the rows under each Content view. A test sets its reply first, then
 * triggers the call, then runs Settle before it reads rows. The profile fixture needs no replies:
 * its tests change the held user or the settings and call Render again on the same component.
 */
#include <string>
#include <vector>

#include "api/news.h"
#include "api/transaction.h"
#include "core/openers/open_promo_modal.h"
#include "core/openers/open_show_card_details_modal.h"
#include "core/setting_keys.h"
#include "models/coin.h"
#include "models/news.h"
#include "models/user.h"
#include "platform/browser.h"
#include "platform/text.h"
#include "screen_fixture.h"
#include "screens/inbox/inbox_component.h"
#include "screens/inbox/render_coin_transaction.h"
#include "screens/inbox/render_coin_transactions.h"
#include "screens/inbox/render_news.h"
#include "screens/inbox/render_news_item.h"
#include "screens/inbox/render_news_item_no_btn.h"
#include "screens/inbox/user_profile_component.h"
#include "shows_fixture.h"
#include "support/zone_guard.h"

namespace {
// These paths key both the canned replies and the hit counts, so a test can tell a reused reply
// from a new request.
constexpr const char* kNews = "/api/news/getMyNews";
constexpr const char* kCoins = "/api/transaction/getMyCoinTransactionHistory";

// The tests fill the fields by position: {2, 0, 7, 0, 1} is news 2 with no match, promo 7, no show
// card and the global flag at 1. A field inserted in the middle would silently shift the values
// after it.
struct Item {
  int id, match, promo, showCard, global;
};
// Title and description are derived from the id, so id 3 gives "News 3" and "Text 3" and the tests
// can expect them without spelling them out in the data. A link that is not wanted is sent as 0,
// not left out.
std::string ItemJson(const Item& i) {
  return R"({"id":)" + std::to_string(i.id) + R"(,"title":"News )" + std::to_string(i.id) +
         R"(","description":"Text )" + std::to_string(i.id) + R"(","match_id":)" + std::to_string(i.match) +
         R"(,"promo_id":)" + std::to_string(i.promo) + R"(,"show_card_id":)" + std::to_string(i.showCard) +
         R"(,"is_global":)" + std::to_string(i.global) + "}";
}
std::string NewsReply(const std::vector<Item>& mine, const std::vector<Item>& global) {
  auto list = [](const std::vector<Item>& items) {
    std::string out = "[";
    // A size above 1 means something already follows the opening bracket, so the comma goes in
    // front of the second item and later ones, and an empty list stays "[]".
    for (const Item& i : items) out += (out.size() > 1 ? "," : "") + ItemJson(i);
    return out + "]";
  };
  // Both lists are written even when empty. A test that needs a list to be absent writes its reply
  // by hand.
  return R"({"status":0,"my_news":)" + list(mine) + R"(,"global_news":)" + list(global) + "}";
}

// Stand-ins for the screens a news row opens: each records what it was opened for.
class RecordingPromo : public PromoModalBase {
 public:
  // Records the id held at the moment of the call, so the opener has to hand over promoID before
  // it gets here.
  void AttemptGetPromo() override { opened.push_back(promoID); }
  // Static, so the ids outlive the modal they came from and can be read without a reference to it.
  // The lists therefore last from one test to the next until SetUp clears them.
  static inline std::vector<int32_t> opened;
};
class RecordingDetails : public ShowCardDetailsComponentBase {
 public:
  void Render() override { opened.push_back(showCardID); }
  static inline std::vector<int32_t> opened;
};
}  // namespace

// The inbox under Panel as the scene builds it: its tab labels and
// scrollers, the news list with both row kinds (the row with buttons
// carrying both openers) and the coin list, each fed from its event after
// being emptied.
class InboxTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    RecordingPromo::opened.clear();
    RecordingDetails::opened.clear();
    // The default reply has one row of each kind for the player, since news 1 links to match 12
    // and news 2 links to nothing, and a different item for the global tab. Tests that need other
    // news replace it before calling Load.
    peer.Reply(kNews, NewsReply({{1, 12, 0, 0, 0}, {2, 0, 0, 0, 0}}, {{3, 0, 0, 0, 1}}));
    peer.Reply(kCoins, R"({"status":0,"coin_transactions":[]})");
    // The suffix marks this root as a clone. The match viewer test expects it to be gone when a
    // match opens, while a view named without the suffix stays.
    View& root = views.panel->CreateChild("InboxComponent(Clone)");
    InboxComponent& s = root.AddComponent<InboxComponent>();
    root.AddComponent<API::News::GetMyNews::Request>();
    root.AddComponent<API::Transaction::GetMyCoinTransactionHistory::Request>();
    // This has to run before the lists are built, because their views are created as children of
    // newsScroller and coinScroller.
    for (Ref<View>* v : {&s.myNewsTextOff, &s.myNewsTextOn, &s.globalNewsTextOff, &s.globalNewsTextOn,
                         &s.coinHistoryTextOff, &s.coinHistoryTextOn, &s.newsScroller, &s.coinScroller})
      *v = root.CreateChild("view");
    View& newsView = s.newsScroller->CreateChild("RenderNews");
    RenderNews& n = newsView.AddComponent<RenderNews>();
    n.scrollListContent = newsView.CreateChild("Content");
    n.noNewsWrap = newsView.CreateChild("noNewsWrap");
    // The row for news with at least one link. Its four optional views are in the order in which
    // the link test later reads them.
    n.newsItemTemplate = Template("NewsItem", [](View& row) {
      RenderNewsItem& r = row.AddComponent<RenderNewsItem>();
      r.newsItemTitle = row.CreateChild("title").AddComponent<Text>();
      r.newsDescription = row.CreateChild("description").AddComponent<Text>();
      for (Ref<View>* v : {&r.watchMatchBtn, &r.watchPromoBtn, &r.previewShowCardBtn, &r.globalFlag})
        *v = row.CreateChild("view");
      OpenPromoModal& promo = row.AddComponent<OpenPromoModal>();
      // The modals get the scene's Panel as their container and not the row, so the row does not
      // own what it opens.
      promo.ParentUIContainer = GameManager::Instance()->Panel;
      promo.promoTemplate = Template("PromoModal", [](View& v) { v.AddComponent<RecordingPromo>(); });
      r.openPromoModal = promo;
      OpenShowCardDetailsModal& details = row.AddComponent<OpenShowCardDetailsModal>();
      details.ParentUIContainer = GameManager::Instance()->Panel;
      details.showCardDetailsTemplate = Template("ShowCardDetailsComponent", [](View& v) { v.AddComponent<RecordingDetails>(); });
      r.openShowCardDetailsModal = details;
    });
    // This row has no link buttons and no openers, only the texts and the global flag. The tests
    // tell the two kinds apart by which component the row carries.
    n.newsItemNoBtnTemplate = Template("NewsItemNoBtn", [](View& row) {
      RenderNewsItemNoBtn& r = row.AddComponent<RenderNewsItemNoBtn>();
      r.newsItemTitle = row.CreateChild("title").AddComponent<Text>();
      r.newsDescription = row.CreateChild("description").AddComponent<Text>();
      r.globalFlag = row.CreateChild("globalFlag");
    });
    View& coinView = s.coinScroller->CreateChild("RenderCoinTransactions");
    RenderCoinTransactions& c = coinView.AddComponent<RenderCoinTransactions>();
    c.scrollListContent = coinView.CreateChild("Content");
    c.coinTransactionTemplate = Template("CoinTransaction", [](View& row) {
      RenderCoinTransaction& r = row.AddComponent<RenderCoinTransaction>();
      // The texts start as "editor", so one that the row fails to write does not match the
      // expected value.
      for (Ref<Text>* t : {&r.coinTypeName, &r.coinAmountRedText, &r.coinAmountGreenText, &r.newBalanceText, &r.coinDateText})
        *t = row.CreateChild("text").AddComponent<Text>("editor");
    });
    // The list asks for a parent through this event and receives its Content view. Rows,
    // ChildCount and Child all read that same view, so rows placed elsewhere would not be counted.
    n.OnRequestParentEvent.AddListener(n, [&n](Events::ParentSetter set) { set(n.scrollListContent); });
    c.OnRequestParentEvent.AddListener(c, [&c](Events::ParentSetter set) { set(c.scrollListContent); });
    // The fixture gives the news list no other source, so a change of news tab reaches the rows
    // through this event too. Without the clearing, the rows of one tab would pile up under those
    // of the other.
    s.OnGetMyNewsSuccessful.AddListener(n, [&n](Array<Models::NewsItem> items) {
      n.ClearContainer();
      n.Render(items);
    });
    s.OnGetMyCoinTransactionsSuccessful.AddListener(c, [&c](Array<Models::CoinTransaction> items) {
      c.ClearContainer();
      c.Render(items);
    });
    // Failures end up in events as strings such as "server failure" or "logic Log in again.", so
    // one comparison covers kind, message and order.
    RecordFailures(s, events);
    inbox = s;
    news = n;
    coins = c;
  }
  // Render starts the news request and Settle lets the reply arrive, so the rows can be read as
  // soon as this returns.
  void Load() {
    inbox->Render();
    Settle();
  }
  // The titles of the news rows shown, and the kind of each ("btn" or "plain").
  std::vector<std::string> Rows() const {
    // Both components are looked up separately: a row carrying both would give two entries and a
    // row with neither would give none, so a wrong template changes the result either way.
    std::vector<std::string> rows;
    for (View* row : news->scrollListContent->Children()) {
      if (auto* r = row->GetComponent<RenderNewsItem>()) rows.push_back("btn " + r->newsItemTitle->text);
      if (auto* r = row->GetComponent<RenderNewsItemNoBtn>()) rows.push_back("plain " + r->newsItemTitle->text);
    }
    return rows;
  }
  // Which tab labels show their selected look: my news, global, coins.
  std::vector<bool> SelectedTabs() const {
    std::vector<bool> on;
    for (auto [onView, offView] : {std::pair{inbox->myNewsTextOn, inbox->myNewsTextOff},
                                   std::pair{inbox->globalNewsTextOn, inbox->globalNewsTextOff},
                                   std::pair{inbox->coinHistoryTextOn, inbox->coinHistoryTextOff}}) {
      // Checks that just one label of each pair is active. Only then does the state of the "on"
      // label alone describe the tab.
      EXPECT_NE(onView->ActiveSelf(), offView->ActiveSelf());
      on.push_back(onView->ActiveSelf());
    }
    return on;
  }

  // A Ref tests false once its component is destroyed, which is how the match viewer test sees
  // that the inbox has closed.
  Ref<InboxComponent> inbox;
  Ref<RenderNews> news;
  Ref<RenderCoinTransactions> coins;
  std::vector<std::string> events;
};

TEST_F(InboxTest, TheNewsTabsShowTheLastReplyAndTheCoinTabAsksEachTime) {
  Load();
  EXPECT_EQ(LoaderText(), InboxComponent::kLoadingNews) << "no success text: the loader closes by its timer";
  EXPECT_EQ(LoaderIcon(), 0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"btn News 1", "plain News 2"}));
  EXPECT_EQ(SelectedTabs(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(Shown(inbox->newsScroller));
  EXPECT_FALSE(Shown(inbox->coinScroller));

  // There is no Settle between the change of tab and the check, so the rows must change within the
  // call itself, from the reply already held.
  inbox->ShowGlobalNews();
  EXPECT_EQ(Rows(), std::vector<std::string>{"plain News 3"});
  EXPECT_EQ(SelectedTabs(), (std::vector<bool>{false, true, false}));
  inbox->ShowMyNews();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"btn News 1", "plain News 2"}));
  EXPECT_EQ(peer.Hits(kNews), 1) << "the news tabs reuse the reply";

  // The loader text is read before Settle, while the request is under way. The tap number doubles
  // as the expected hit count, 1 and then 2, so a coin reply reused on the second tap would fail.
  for (int tap = 1; tap <= 2; ++tap) {
    inbox->AttemptGetMyCoinTransactionHistory();
    EXPECT_EQ(LoaderText(), InboxComponent::kLoadingCoins);
    Settle();
    EXPECT_EQ(peer.Hits(kCoins), tap);
    EXPECT_EQ(SelectedTabs(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(Shown(inbox->newsScroller));
    EXPECT_TRUE(Shown(inbox->coinScroller));
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(InboxTest, NewsRowsFollowTheirLinks) {
  // withButtons is the kind of row expected. For a plain row the shown list holds a single value,
  // its global flag.
  struct Case {
    Item item;
    bool withButtons;
    std::vector<bool> shown;  // match, promo, show card, global flag
  };
  // A link counts when it is above 0: item 7 has match -1 and still gets the plain row. The global
  // flag shows for exactly 1, so the value 2 in items 3 and 7 leaves it hidden.
  const Case cases[] = {
      {{1, 12, 0, 0, 0}, true, {true, false, false, false}},
      {{2, 0, 7, 0, 1}, true, {false, true, false, true}},
      {{3, 0, 0, 9, 2}, true, {false, false, true, false}},  // only 1 is news for everybody
      {{4, 5, 6, 7, 1}, true, {true, true, true, true}},
      {{5, 0, 0, 0, 0}, false, {false}},
      {{6, 0, 0, 0, 1}, false, {true}},
      {{7, -1, 0, 0, 2}, false, {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item.id);
    peer.Reply(kNews, NewsReply({c.item}, {}));
    Load();
    // The same inbox loads every case, so a count of one also shows that the row of the case
    // before was removed. It is an assertion because the next line takes Child(0).
    ASSERT_EQ(news->scrollListContent->ChildCount(), 1u);
    View* row = news->scrollListContent->Child(0);
    if (c.withButtons) {
      auto* r = row->GetComponent<RenderNewsItem>();
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->newsDescription->text, "Text " + std::to_string(c.item.id));
      EXPECT_EQ((std::vector<bool>{r->watchMatchBtn->ActiveSelf(), r->watchPromoBtn->ActiveSelf(),
                                   r->previewShowCardBtn->ActiveSelf(), r->globalFlag->ActiveSelf()}),
                c.shown);
    } else {
      auto* r = row->GetComponent<RenderNewsItemNoBtn>();
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->newsItemTitle->text, "News " + std::to_string(c.item.id));
      EXPECT_EQ(std::vector<bool>{r->globalFlag->ActiveSelf()}, c.shown);
    }
  }
}

TEST_F(InboxTest, ARowOpensItsMatchPromoOrShowCard) {
  ShowsTest::RecordingViewer& viewer = ShowsTest::InstallViewer(*views.shell, app.SceneRoot());
  // One item carries all three links with different ids, so an opener given the wrong link would
  // record the wrong number.
  peer.Reply(kNews, NewsReply({{1, 12, 7, 9, 0}}, {}));
  Load();
  auto* row = news->scrollListContent->Child(0)->GetComponent<RenderNewsItem>();
  row->CallPromoModal();
  row->CallShowCardDetailsModal();
  EXPECT_EQ(RecordingPromo::opened, std::vector<int32_t>{7});
  EXPECT_EQ(RecordingDetails::opened, std::vector<int32_t>{9});
  EXPECT_TRUE(inbox) << "promo and show card open over the inbox";
  // Named without the clone suffix, this view is expected to survive the clearing of Panel.
  View& kept = views.panel->CreateChild("PlacedInTheEditor");

  // The viewer notes the children of Panel at the moment it fetches, so the check covers the order
  // of steps: Panel is cleared first and the match is requested after that.
  row->CallMatchViewer();
  EXPECT_EQ(viewer.fetched, std::vector<int32_t>{12});
  EXPECT_EQ(viewer.panelAtFetch, std::vector<std::string>{"PlacedInTheEditor"}) << "every clone went first";
  EXPECT_FALSE(inbox);
  // After one more frame Panel still holds just the kept view, compared by pointer. The inbox and
  // both modals are gone and nothing has taken their place.
  app.RunFrame(app.Now());
  EXPECT_EQ(views.panel->Children(), std::vector<View*>{&kept});
}

TEST_F(InboxTest, EmptyAndMissingNews) {
  // The player's own list is empty but the global one is not, so the empty view has to follow the
  // list of the open tab and not the reply as a whole.
  peer.Reply(kNews, NewsReply({}, {{3, 0, 0, 0, 1}}));
  Load();
  EXPECT_TRUE(news->noNewsWrap->ActiveSelf());
  EXPECT_TRUE(Rows().empty());
  inbox->ShowGlobalNews();
  EXPECT_FALSE(news->noNewsWrap->ActiveSelf());
  EXPECT_EQ(Rows(), std::vector<std::string>{"plain News 3"});

  // The call framework reads an absent list as an empty one: a reply
  // without the player's list shows the empty view on their own tab.
  peer.Reply(kNews, R"({"status":0,"global_news":[]})");
  // The global tab is open when this is called, yet the checks below expect my news to be
  // selected: a new fetch returns to the player's own tab.
  inbox->AttemptGetMyNews();
  Settle();
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(news->noNewsWrap->ActiveSelf());
  EXPECT_EQ(SelectedTabs(), (std::vector<bool>{true, false, false}));
}

TEST_F(InboxTest, CoinRowsByTheirAmount) {
  // "EST5" is five hours behind UTC with no daylight saving rule. The dates in the reply are read
  // as UTC, so 00:05 on January 6 shows as 07:05 PM on January 5, and the March date shifts by the
  // same five hours.
  ZoneGuard zone{"EST5"};
  peer.Reply(kCoins, R"({"status":0,"coin_transactions":[)"
                     R"({"amount":-250,"new_balance":24750,"type":{"name":"Promo"},"transaction_date":"2026-01-06 00:05:00"},)"
                     R"({"amount":0,"new_balance":24750,"type":{"name":"Nothing"},"transaction_date":"2026-03-10 17:30:00"},)"
                     R"({"amount":1500,"new_balance":1234567,"type":{"name":"Match Purse"},"transaction_date":"2026-12-24 12:00:00"}]})");
  inbox->AttemptGetMyCoinTransactionHistory();
  Settle();
  // A null red or green means that this text must be hidden. Each row has exactly one of them,
  // which the choice of text in the loop below relies on.
  struct Row {
    const char* type;
    const char* red;
    const char* green;
    const char* balance;
    const char* date;
  };
  // Zero goes to the red text, so green means strictly above zero. Amounts and balances are
  // grouped by thousands: 1234567 becomes "1,234,567", while -250 needs no separator.
  const Row rows[] = {{"Promo", "-250", nullptr, "24,750", "07:05 PM Jan 05"},
                      {"Nothing", "0", nullptr, "24,750", "12:30 PM Mar 10"},
                      {"Match Purse", nullptr, "1,500", "1,234,567", "07:00 AM Dec 24"}};
  ASSERT_EQ(coins->scrollListContent->ChildCount(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(rows[i].type);
    auto* r = coins->scrollListContent->Child(i)->GetComponent<RenderCoinTransaction>();
    EXPECT_EQ(r->coinTypeName->text, rows[i].type);
    EXPECT_EQ(r->coinAmountRedText->GetView().ActiveSelf(), rows[i].red != nullptr);
    EXPECT_EQ(r->coinAmountGreenText->GetView().ActiveSelf(), rows[i].green != nullptr);
    EXPECT_EQ((rows[i].red ? r->coinAmountRedText : r->coinAmountGreenText)->text, rows[i].red ? rows[i].red : rows[i].green);
    EXPECT_EQ(r->newBalanceText->text, rows[i].balance);
    EXPECT_EQ(r->coinDateText->text, rows[i].date);
  }

  // An empty history shows no rows (an absent list reads as an empty one).
  peer.Reply(kCoins, R"({"status":0})");
  // Three rows are on screen from the first reply, so a count of zero also proves that they were
  // cleared.
  inbox->AttemptGetMyCoinTransactionHistory();
  Settle();
  EXPECT_EQ(coins->scrollListContent->ChildCount(), 0u);
}

TEST_F(InboxTest, FailuresAreRaisedAndOnlyTheCoinCallLogsThem) {
  // The flag coins picks which call is made, and a null logged means that neither log line may
  // appear.
  struct Case {
    bool coins;
    std::string reply;
    int status;
    std::vector<std::string> events;
    const char* logged;
  };
  // Both calls get the same two replies, so the raised events match and only the logging differs.
  // An HTTP 502 is a server failure, while a 200 whose status is -1 is a logic failure that
  // carries the message.
  const Case cases[] = {
      {false, "{}", 502, {"server failure"}, nullptr},
      {false, R"({"status":-1,"message":"Log in again."})", 200, {"logic Log in again."}, nullptr},
      {true, "{}", 502, {"server failure"}, InboxComponent::kFailLog},
      {true, R"({"status":-1,"message":"Log in again."})", 200, {"logic Log in again."}, InboxComponent::kLogicFailLog},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // Events and log lines accumulate over the fixture's life, so both are emptied before each
    // case.
    events.clear();
    log.Clear();
    peer.Reply(c.coins ? kCoins : kNews, c.reply, c.status);
    if (c.coins)
      inbox->AttemptGetMyCoinTransactionHistory();
    else
      inbox->AttemptGetMyNews();
    Settle();
    EXPECT_EQ(events, c.events);
    // Both lines are counted in every case, 1 for the expected one and 0 for the other. The null
    // test comes first because a std::string must not be built from a null pointer; the string
    // then makes the comparison go by text and not by address.
    for (const char* line : {InboxComponent::kFailLog, InboxComponent::kLogicFailLog})
      EXPECT_EQ(log.Count(LogLevel::Info, line), c.logged && std::string(c.logged) == line ? 1 : 0) << line;
  }
}

// The player's profile under Panel, its texts holding what the editor wrote.
class UserProfileTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    View& root = views.panel->CreateChild("UserProfileComponent(Clone)");
    UserProfileComponent& p = root.AddComponent<UserProfileComponent>();
    for (Ref<Text>* t : {&p.OrgNameText, &p.currentBalanceText, &p.winsText, &p.earningsText, &p.lossText})
      *t = root.CreateChild("text").AddComponent<Text>("editor");
    for (Ref<View>* v : {&p.supportBtn, &p.discordBtn, &p.settingsBtn, &p.settingsModal}) *v = root.CreateChild("view");
    profile = p;
    // Records the address and reports success, so no real browser starts during the tests.
    Browser::SetLauncher([this](const std::string& url) {
      launched.push_back(url);
      return true;
    });
  }
  // The launcher captures this fixture, so it is removed before the fixture goes away. Left in
  // place, it would point to a destroyed object.
  void TearDown() override {
    Browser::SetLauncher(nullptr);
    ScreenTest::TearDown();
  }
  // Loss comes before earnings here, unlike in SetUp, and the expected lists follow this order.
  std::vector<std::string> Texts() const {
    return {profile->OrgNameText->text, profile->currentBalanceText->text, profile->winsText->text,
            profile->lossText->text, profile->earningsText->text};
  }
  Ref<UserProfileComponent> profile;
  std::vector<std::string> launched;
};

TEST_F(UserProfileTest, FilledOnceFromTheHeldUser) {
  // Keeps the user alive while config holds none, so the same object can be put back afterwards.
  Ptr<Models::User> held = config->GetUser();
  config->user = nullptr;
  profile->Render();
  EXPECT_EQ(Texts(), std::vector<std::string>(5, "editor")) << "before any user is held";

  config->user = held;
  profile->Render();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Bell Ringers", "editor", "editor", "editor", "editor"}))
      << "a user without balance or record leaves those texts";
  // The held object is changed in place and config still points to it, so the next Render reads
  // the new values. Balance and record are separate objects, either of which may be null.
  held->currentBalance = MakePtr<Models::CoinTransaction>();
  held->currentBalance->newBalance = 1234567;
  held->userSeasonStats = MakePtr<Models::UserSeasonStats>();
  held->userSeasonStats->wins = 12;
  held->userSeasonStats->loss = 3;
  held->userSeasonStats->earnings = -2500;
  profile->Render();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Bell Ringers", "1,234,567", "12", "3", "-2,500"}));

  auto later = MakePtr<Models::User>();
  later->name = "Renamed";
  // No Render follows the update, so a changed name here could only come from the profile
  // listening for it.
  config->UpdateUser(later);
  EXPECT_EQ(profile->OrgNameText->text, "Bell Ringers") << "the profile does not follow updates";

  profile->ShowSettings();
  EXPECT_TRUE(Shown(profile->settingsModal));
  profile->HideSettings();
  EXPECT_FALSE(Shown(profile->settingsModal));
}

TEST_F(UserProfileTest, TheOutsidePagesOpenOnlyWhenSetAndOnlyOverTheWeb) {
  struct Case {
    const char* support;  // null: the key is absent
    const char* chat;
    bool supportShown, chatShown;
    std::vector<std::string> launched;
  };
  // Being set decides whether a button shows, and the value decides whether a page opens. The
  // file: and javascript: values show both buttons but launch nothing, and so does the chat
  // address with a space in it.
  const Case cases[] = {
      {nullptr, nullptr, false, false, {}},
      {"https://help.example/ringvale", nullptr, true, false, {"https://help.example/ringvale"}},
      {nullptr, "http://chat.example/invite", false, true, {"http://chat.example/invite"}},
      {"file:///etc/passwd", "javascript:alert(1)", true, true, {}},
      {"", "https://chat.example/x y", false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.support ? c.support : "-") + " " + (c.chat ? c.chat : "-"));
    // A null in the case means an absent key, so both are deleted first. Otherwise the value of
    // the case before would remain.
    settings->DeleteKey(SettingKeys::kSupportUrl);
    settings->DeleteKey(SettingKeys::kCommunityChatUrl);
    if (c.support) settings->SetString(SettingKeys::kSupportUrl, c.support);
    if (c.chat) settings->SetString(SettingKeys::kCommunityChatUrl, c.chat);
    launched.clear();
    profile->Render();
    EXPECT_EQ(profile->supportBtn->ActiveSelf(), c.supportShown);
    EXPECT_EQ(profile->discordBtn->ActiveSelf(), c.chatShown);
    // Both methods are called even when their button is hidden, so they have to cope with an
    // absent key themselves. Support comes first, which fixes the order in launched.
    profile->OpenSupport();
    profile->OpenDiscord();
    EXPECT_EQ(launched, c.launched);
  }
}
