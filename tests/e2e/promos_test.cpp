// Promos, the inbox and the player's profile against the local server: a
// promo cut against everyone and against a named wrestler, each found in the
// news and watched from there; both news tabs and the coin history; a match
// and a show card opened from news rows; the profile from the header.
#include <mutex>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "e2e_fixture.h"
#include "gameserver/game/wrestler_factory.h"
#include "gameserver/store/db.h"
#include "gameserver/world.h"
#include "models/news.h"
#include "models/wrestler.h"
#include "platform/view.h"
#include "screens/inbox/render_news_item.h"
#include "screens/roster/my_wrestler_component.h"

namespace {
// Each path is built from ones above it, and strings at namespace scope in one source file are
// initialised top to bottom, so kRoster has to stay above kRow, kCut above kSteps, and kInbox
// above kNews and kCoins.
const std::string kRoster = "TabContent/WrestlersComponent(Clone)";
const std::string kRow = kRoster + "/RenderMyWrestlers/Content/MyWrestler(Clone)";
const std::string kHire = "Panel/HireWrestlerComponent(Clone)";
const std::string kCut = "Panel/CutAPromoComponent(Clone)";
const std::string kSteps = kCut + "/Frame/Body";
const std::string kInbox = "Panel/InboxComponent(Clone)";
const std::string kNews = kInbox + "/Frame/Body/newsScroller/RenderNews/Content";
const std::string kCoins = kInbox + "/Frame/Body/coinScroller/RenderCoinTransactions/Content";
const std::string kPromo = "Panel/PromoModal(Clone)";
// Has to equal what the server charges for a promo. The coin history check spells the same amount
// out as "-500", so the two change together.
constexpr int32_t kPromoCost = 500;
}  // namespace

// Drives the promo and inbox screens by tapping paths in the view tree. The helpers with ASSERT
// macros return void, as those macros require; a failed one ends the helper, not the test that
// called it.
class PromosGameTest : public GameTest {
 protected:
  // A new player with one named wrestler, "Mick Fury", back on the roster.
  void EnterWithWrestler() {
    EnterMain();
    Tap(kRoster + "/betaMessage/CloseBetaMessage");
    Tap(kRoster + "/Toolbar/OpenHireWrestlerComponent");
    Tap(kHire + "/Frame/Body/RenderWrestlerOffers/Content/WrestlerOffer(Clone)/OfferSelectedEvent");
    Tap(kHire + "/confirmModal/Panel/Body/AttemptHireWrestler");
    // Time for the hire's banner to go before the hire screen is closed. The second wait lets the
    // roster come back with the new row, which the naming step taps.
    Pass(3.5);
    Tap(kHire + "/Frame/Header/Destroy");
    Pass(2.5);
    Tap(kRow + "/nameBtn");
    Type("Panel/NameWrestlerModal(Clone)/Frame/Panel/Body/nameText", "Mick Fury");
    Tap("Panel/NameWrestlerModal(Clone)/Frame/Panel/Body/AttemptNameWrestler");
    Pass(2.5);
  }
  // A named wrestler of another roster, written straight into the world.
  void AddRival(const std::string& name) {
    GameServer::World& world = server_->world();
    // The running server uses the same world, so the lock is held to the end of the helper, over
    // the roll, the query and the insert.
    std::lock_guard lock(world.Lock());
    GameServer::NewWrestler w = GameServer::RollWrestler(world.rng(), 2);
    // Borrows the owner of a wrestler already in the world, leaving out the player's own rows.
    // With no such row the result is the fallback -1, which the assertion below stops on before
    // anything is inserted.
    w.userId = world.db().ScalarInt(-1, "SELECT user_id FROM wrestlers WHERE user_id IS NOT NULL AND user_id <> ? LIMIT 1",
                                    PlayerId());
    ASSERT_GT(w.userId, 0);
    w.name = name;
    w.named = true;
    GameServer::InsertWrestler(world.db(), w, world.Now());
  }
  // Cuts a promo in `style` ("angry", "gloat", "inspiring") against the
  // wrestler whose name starts with `search`, or against everyone.
  void CutPromo(const std::string& search, const std::string& style) {
    Tap(kRoster + "/Toolbar/OpenCutAPromoModal");
    // The speaker comes first: the button that picks a named target stays hidden until one is set.
    Tap(kSteps + "/setMyWrestler/pickMyWrestlerBtn");
    Pass(0.5);
    Tap(kCut + "/pickMyWrestlerModal/Body/MyWrestlers/Content/ChooseWrestler(Clone)/wrestlerView");
    ASSERT_EQ(TextAt(kSteps + "/setMyWrestler/myWrestlerView/Name"), "Mick Fury");
    if (search.empty()) {
      Tap(kSteps + "/setPublicWrestler/pickEveryoneWrestlerBtn");
    } else {
      Tap(kSteps + "/setPublicWrestler/pickPublicWrestlerBtn");
      Type(kCut + "/pickPublicWrestlerModal/Body/searchField", search);
      Tap(kCut + "/pickPublicWrestlerModal/Body/AttemptGetWrestlersToCutPromoOn");
      Pass(0.5);
      Tap(kCut + "/pickPublicWrestlerModal/Body/PublicWrestlers/Content/ChooseWrestler(Clone)/wrestlerView");
    }
    // The style is part of the button's name: "angry" taps "angryOff".
    Tap(kSteps + "/setPromoStyle/" + style + "Off");
    Tap(kCut + "/showPaymentWarning/Panel/Body/AttemptCutPromo");
    Pass(0.5);
  }
  void OpenInbox() {
    Tap("Header/inboxComp");
    Pass(2.5);
    ASSERT_TRUE(Visible(kInbox)) << ui_->DumpTree();
  }
  // The news rows shown with buttons, each renamed by its place so a path
  // can reach it ("NewsItem(Clone) 2"), with the item each shows.
  std::vector<std::pair<std::string, Ptr<Models::NewsItem>>> LinkedRows() {
    std::vector<std::pair<std::string, Ptr<Models::NewsItem>>> rows;
    View* list = app_->FindView(kNews);
    if (!list) return rows;
    int place = 0;
    for (View* row : list->Children()) {
      // Counts each child, also one without a RenderNewsItem, so the number is the place in the
      // list: if the second child is skipped, the next row is still named "NewsItem(Clone) 3".
      ++place;
      auto* item = row->GetComponent<RenderNewsItem>();
      if (!item) continue;
      // A name that already holds a space was numbered before and is kept, so a second call does
      // not turn "NewsItem(Clone) 2" into "NewsItem(Clone) 2 2".
      if (row->Name().find(' ') == std::string::npos) row->SetName(row->Name() + " " + std::to_string(place));
      rows.emplace_back(kNews + "/" + row->Name(), item->newsItem);
    }
    return rows;
  }
  std::string SceneText(const std::string& set, int scene) const {
    return TextAt(kPromo + "/Stage/" + set + "/Scene" + std::to_string(scene) + "/TextPanel/Text");
  }
};

TEST_F(PromosGameTest, APromoAgainstEveryoneIsPaidForAnnouncedToAllAndWatchedFromTheNews) {
  EnterWithWrestler();
  // Read after the hire, so the difference checked below is the promo's cost alone.
  const int64_t before = ServerCoins();
  CutPromo("", "angry");
  EXPECT_EQ(TextAt("LoaderModal/loader/Panel/Message"), "Done.");
  EXPECT_FALSE(Visible(kCut));
  Pass(2.5);
  EXPECT_EQ(ServerCoins(), before - kPromoCost);
  EXPECT_EQ(CoinsIn(TextAt("Header/coinBalance/balanceText")), before - kPromoCost) << "the balance is refreshed";

  OpenInbox();
  ASSERT_TRUE(Visible(kNews + "/NewsItem(Clone)[everyone]/Buttons/watchPromoBtn")) << ui_->DumpTree();
  EXPECT_EQ(TextAt(kNews + "/NewsItem(Clone)[everyone]/newsDescription"), "Mick Fury called out everyone.");
  Tap(kInbox + "/Frame/Body/Tabs/ShowGlobalNews");
  const std::string challenge = kNews + "/NewsItem(Clone)[Challenge]";
  ASSERT_TRUE(Visible(challenge + "/globalFlag")) << ui_->DumpTree();
  Tap(challenge + "/Buttons/watchPromoBtn");
  Pass(0.5);
  EXPECT_EQ(TextAt("LoaderModal/loader/Panel/Message"), "Promo loaded.");
  ASSERT_TRUE(Visible(kPromo + "/Stage/promoAWrapper/Scene1")) << ui_->DumpTree();
  EXPECT_FALSE(Visible(kPromo + "/Stage/promoBWrapper"));
  // A scene's text opens with the target's name and a line break, as the test with Zelda Thunder
  // shows. With nobody named, the placeholder has to be gone and the break comes first.
  const std::string first = SceneText("promoAWrapper", 1);
  EXPECT_EQ(first.find("${name}"), std::string::npos);
  EXPECT_EQ(first.front(), '\n') << "no target: the name is left empty";
  // Scene 1 is already up, so three taps reach scene 4, and the tap after the loop ends the promo.
  for (int scene = 2; scene <= 4; ++scene) {
    Tap(kPromo + "/NextScene");
    EXPECT_TRUE(Visible(kPromo + "/Stage/promoAWrapper/Scene" + std::to_string(scene)));
  }
  Tap(kPromo + "/NextScene");
  EXPECT_FALSE(Visible(kPromo));
  EXPECT_TRUE(Visible(kInbox)) << "the inbox stays under the promo";

  // The coin history: the promo first, paid in red.
  Tap(kInbox + "/Frame/Body/Tabs/AttemptGetMyCoinTransactionHistory");
  Pass(0.5);
  EXPECT_EQ(TextAt(kCoins + "/CoinTransaction(Clone)/coinTypeName"), "Promo");
  EXPECT_EQ(TextAt(kCoins + "/CoinTransaction(Clone)/coinAmountRedText"), "-500");
  EXPECT_EQ(CoinsIn(TextAt(kCoins + "/CoinTransaction(Clone)/newBalanceText")), before - kPromoCost);
  EXPECT_TRUE(Visible(kCoins + "/CoinTransaction(Clone)[Starting]/coinAmountGreenText"));
  Tap(kInbox + "/Frame/Body/Tabs/ShowMyNews");
  EXPECT_TRUE(Visible(kNews + "/NewsItem(Clone)[everyone]"));
}

TEST_F(PromosGameTest, APromoAgainstANamedWrestlerNamesItInEveryScene) {
  EnterWithWrestler();
  AddRival("Zelda Thunder");
  // The target's step waits for the speaker.
  Tap(kRoster + "/Toolbar/OpenCutAPromoModal");
  EXPECT_FALSE(Visible(kSteps + "/setPublicWrestler/pickPublicWrestlerBtn"));
  Tap(kCut + "/Frame/Header/Destroy");

  // Four letters, the shortest search accepted; "Zed" in the next test is refused.
  CutPromo("Zeld", "gloat");
  EXPECT_EQ(TextAt("LoaderModal/loader/Panel/Message"), "Done.");
  Pass(2.5);
  OpenInbox();
  const std::string row = kNews + "/NewsItem(Clone)[Zelda]";
  EXPECT_EQ(TextAt(row + "/newsDescription"), "Mick Fury called out Zelda Thunder.");
  Tap(row + "/Buttons/watchPromoBtn");
  Pass(0.5);
  ASSERT_TRUE(Visible(kPromo + "/Stage/promoBWrapper/Scene1")) << ui_->DumpTree();
  // rfind with start position 0 can match at the very beginning alone, which makes this a
  // starts-with check.
  EXPECT_EQ(SceneText("promoBWrapper", 1).rfind("Zelda Thunder\n", 0), 0u);
  Tap(kPromo + "/endPromo");
  EXPECT_FALSE(Visible(kPromo));
}

TEST_F(PromosGameTest, TheSearchAsksForFourLetters) {
  EnterWithWrestler();
  Tap(kRoster + "/Toolbar/OpenCutAPromoModal");
  Tap(kSteps + "/setMyWrestler/pickMyWrestlerBtn");
  Pass(0.5);
  Tap(kCut + "/pickMyWrestlerModal/Body/MyWrestlers/Content/ChooseWrestler(Clone)/wrestlerView");
  Tap(kSteps + "/setPublicWrestler/pickPublicWrestlerBtn");
  Pass(2.5);  // the loader's close
  Type(kCut + "/pickPublicWrestlerModal/Body/searchField", "Zed");
  Tap(kCut + "/pickPublicWrestlerModal/Body/AttemptGetWrestlersToCutPromoOn");
  EXPECT_TRUE(Visible(kCut + "/pickPublicWrestlerModal/Body/keywordLengthError"));
  // The wait above has closed the loader of the earlier fetch, so a loader seen here would come
  // from the search. Its absence shows that the short word was refused without asking the server.
  EXPECT_FALSE(Visible("LoaderModal/loader"));
}

TEST_F(PromosGameTest, NewsRowsOpenAShowCardOverTheInboxAndAMatchInTheViewer) {
  EnterWithWrestler();
  // Mick Fury wrestles on the next card; its result news links the match.
  View* rosterRow = app_->FindView(kRow);
  ASSERT_NE(rosterRow, nullptr);
  const int32_t wrestlerId = rosterRow->GetComponent<MyWrestlerComponent>()->wrestler->id;
  int64_t card = 0;
  {
    // The block ends the lock before the calendar is run and the client goes on talking to the
    // server.
    GameServer::World& world = server_->world();
    std::lock_guard<std::mutex> lock(world.Lock());
    // The earliest show that is not drawn and whose draw is still ahead, so the calendar will draw
    // it with the new entry in it. The result is 0 if there is no such card.
    card = world.db().ScalarInt(0, "SELECT id FROM show_cards WHERE drawn = 0 AND draw_date > ? ORDER BY show_date LIMIT 1",
                                world.Now());
    world.db().Do("INSERT INTO show_entries (show_card_id, wrestler_id, user_id, entry_fee, created_at) VALUES (?, ?, ?, 0, ?)",
                  card, wrestlerId, PlayerId(), world.Now());
  }
  RunServerCalendarUntil(card, /*untilRun=*/true);
  Pass(5);  // the banners of the new news come and go
  OpenInbox();
  // The inbox opens on the player's own news. The first row with a match id above 0 is kept as a
  // path and not as a view, because the tab is changed before it is tapped.
  std::string matchRow;
  for (const auto& [path, item] : LinkedRows())
    if (item->matchID > 0 && matchRow.empty()) matchRow = path;
  ASSERT_FALSE(matchRow.empty()) << ui_->DumpTree();
  Tap(kInbox + "/Frame/Body/Tabs/ShowGlobalNews");
  std::string showRow;
  for (const auto& [path, item] : LinkedRows())
    if (item->showCardID == card && showRow.empty()) showRow = path;
  ASSERT_FALSE(showRow.empty()) << "the card's results are news for everybody";

  Tap(showRow + "/Buttons/previewShowCardBtn");
  Pass(0.5);
  EXPECT_TRUE(Visible("Panel/ShowCardDetailsComponent(Clone)")) << ui_->DumpTree();
  EXPECT_TRUE(Visible(kInbox));
  Tap("Panel/ShowCardDetailsComponent(Clone)/Frame/Header/Destroy");
  Pass(2.5);

  Tap(kInbox + "/Frame/Body/Tabs/ShowMyNews");
  // Called for its renaming, not its result: matchRow ends in a place number, which rows built
  // anew for this tab do not have until this runs.
  LinkedRows();
  // Unlike the show card above, which opened over the inbox and left it there, the viewer takes
  // its place.
  Tap(matchRow + "/Buttons/watchMatchBtn");
  EXPECT_FALSE(Visible(kInbox)) << "every clone closes before the viewer";
  EXPECT_TRUE(Visible("matchViewerView"));
}

TEST_F(PromosGameTest, TheProfileShowsTheRosterFromTheHeader) {
  EnterMain("Bell Ringers");
  EXPECT_EQ(TextAt("Header/OpenUserProfile/rosterName"), "Bell Ringers");
  Tap("Header/OpenUserProfile");
  const std::string profile = "Panel/UserProfileComponent(Clone)";
  ASSERT_TRUE(Visible(profile)) << ui_->DumpTree();
  EXPECT_EQ(TextAt(profile + "/Frame/Body/Roster/OrgNameText"), "Bell Ringers");
  // Nothing has been hired or bought in this test, so the balance is still the starting one and
  // the record stands at 0 wins.
  EXPECT_EQ(CoinsIn(TextAt(profile + "/Frame/Body/Roster/currentBalanceText")), kStartingCoins);
  EXPECT_EQ(TextAt(profile + "/Frame/Body/Record/winsTextTile/winsText"), "0");
  EXPECT_FALSE(Visible(profile + "/Frame/Body/supportBtn")) << "no address set for this server";
  Tap(profile + "/Frame/Header/settingsBtn");
  EXPECT_TRUE(Visible(profile + "/settingsModal"));
  Tap(profile + "/settingsModal/Panel/Body/HideSettings");
  Tap(profile + "/Frame/Header/Destroy");
  EXPECT_FALSE(Visible(profile));
}
