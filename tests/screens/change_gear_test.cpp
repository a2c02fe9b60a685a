/*
 * Tests the gear chooser from opening to saving, with scripted replies in place of the server. The
 * fixture opens it through its real opener; the template's builder stores the new screen and
 * figure in the fixture so that tests can call the screen's methods directly. The wrestler and its
 * avatar are shared between fixture and screen, so browsing changes what Worn reads back, while
 * the update call is sent only on saving. Tests set their replies before the call that uses them
 * and let Settle finish the exchange before they look at the result.
 */
#include <string>
#include <vector>

#include "api/gear.h"
#include "avatar/figure_fixture.h"
#include "core/openers/open_change_gear_modal.h"
#include "models/gear.h"
#include "models/wrestler.h"
#include "screen_fixture.h"
#include "screens/cards/change_gear_component.h"

namespace {
constexpr const char* kMyGear = "/api/gear/getMyGear";
constexpr const char* kUpdate = "/api/gear/updateWrestlerGear";

// The key of gear id n (1 to 4): pieces the high-flyer figure holds.
std::string Key(int id) { return kHighFlyerGear.at(static_cast<size_t>(id - 1)); }
// Owned gear `ids`, each described "Piece <id>".
std::string MyGearReply(const std::vector<int>& ids) {
  // The owned copy gets id 50 + id, so gear 2 arrives as copy 52. The save test expects gear_id
  // "2", which catches a screen that sends the copy's id instead. No ids give an empty list.
  std::string list;
  for (int id : ids)
    list += (list.empty() ? "" : ",") + (R"({"id":)" + std::to_string(50 + id) + R"(,"gear":{"id":)" + std::to_string(id) +
                                         R"(,"key_name":")" + Key(id) + R"(","description":"Piece )" +
                                         std::to_string(id) + R"("}})");
  return R"({"status":0,"user_gears":[)" + list + "]}";
}
}  // namespace

// The chooser as the profile opens it: its opener under Panel with the
// wrestler, which calls Render. The wrestler wears "HF-OWN".
class ChangeGearTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    peer.Reply(kMyGear, MyGearReply({1, 2, 3}));
    peer.Reply(kUpdate, R"({"status":0})");
    wrestler = MakePtr<Models::Wrestler>();
    wrestler->id = 7;
    wrestler->name = "Mick Fury";
    wrestler->wrestlerAvatar = MakeAvatar("highflyer", "HF-OWN", 3);
    wrestler->wrestlerAvatar->gear->description = "Worn in";
    opener = &PanelOpener<OpenChangeGearModal>();
    // The builder stores the figure and the screen it has just made, so after another Open both
    // members refer to the newest chooser and not to the closed one.
    opener->changeGearModalTemplate = Template("ChangeGearComponent", [this](View& v) {
      ChangeGearComponent& s = v.AddComponent<ChangeGearComponent>();
      v.AddComponent<API::Gear::GetMyGear::Request>();
      v.AddComponent<API::Gear::UpdateWrestlerGear::Request>();
      figure = BuildFigure(v, "wrestlerAvatarObj");
      // The figure starts hidden, so finding it shown later proves that the screen revealed it.
      figure.root->SetActive(false);
      s.wrestlerAvatarObj = *figure.root;
      s.gearHint = v.CreateChild("gearHint").AddComponent<Text>();
      s.wrestlerName = v.CreateChild("wrestlerName").AddComponent<Text>();
      s.prevGearBtn = v.CreateChild("PrevGear");
      s.nextGearBtn = v.CreateChild("NextGear");
      RecordFailures(s, events);
      screen = s;
    });
  }

  // Clears the panel of any earlier chooser, opens a new one and waits until its fetch is
  // answered. Events recorded on the way are dropped, so a test sees only what it causes itself.
  // The fetch uses whatever kMyGear reply is set at that moment.
  ChangeGearComponent& Open() {
    views.panel->DestroyChildren();
    opener->wrestler = wrestler;
    opener->Open();
    Settle();
    events.clear();
    return *screen;
  }
  // The gear the wrestler's own avatar holds, as every view sees it.
  std::string Worn() const { return wrestler->wrestlerAvatar->gear ? wrestler->wrestlerAvatar->gear->keyName : ""; }
  // The gear piece the figure shows.
  std::vector<std::string> SeenGear() const {
    std::vector<std::string> out;
    // The figure reports all its visible parts, and only names that begin with "HF-" are gear
    // here. A result of exactly one entry also shows that the piece worn before is gone.
    for (const std::string& part : figure.Seen())
      if (part.rfind("HF-", 0) == 0) out.push_back(part);
    return out;
  }

  Ptr<Models::Wrestler> wrestler;
  OpenChangeGearModal* opener = nullptr;
  // Turns false once the chooser is closed, which is how the tests check that it went away.
  Ref<ChangeGearComponent> screen;
  FigureFixture figure;
  std::vector<std::string> events;
};

TEST_F(ChangeGearTest, OpeningShowsTheGearTheWrestlerWearsWithItsDescription) {
  // Opened by hand because Open would already have let the fetch finish, and the loader's fetching
  // text has to be read before that.
  opener->wrestler = wrestler;
  opener->Open();
  EXPECT_EQ(LoaderText(), ChangeGearComponent::kFetching);
  EXPECT_EQ(LoaderIcon(), 0);
  Settle();
  EXPECT_EQ(peer.Field(kMyGear, "wrestler_id"), "7");
  EXPECT_EQ(LoaderText(), ChangeGearComponent::kDone);
  EXPECT_EQ(LoaderIcon(), 1);
  EXPECT_EQ(screen->myUserGears->size(), 3u);
  // The cursor points at the first owned gear although nothing is chosen yet: the worn gear is not
  // part of the owned list, and the first press will show index 0.
  EXPECT_EQ(screen->userGearIndex, 0);
  EXPECT_EQ(screen->chosenUserGear, nullptr);
  EXPECT_TRUE(Shown(screen->wrestlerAvatarObj));
  EXPECT_EQ(figure.figure->wrestlerAvatar, wrestler->wrestlerAvatar) << "the wrestler's own avatar is drawn";
  EXPECT_EQ(screen->gearHint->text, "Worn in");
  EXPECT_EQ(screen->wrestlerName->text, "Mick Fury");
  EXPECT_EQ(Worn(), "HF-OWN");
}

// The cursor names the gear to show next; each press shows a gear and puts
// it on the wrestler's shared avatar at once.
TEST_F(ChangeGearTest, TheArrowsBrowseTheOwnedGearWithWrapAround) {
  // `shown` holds one gear id for each press and is indexed by the press number, so it must be at
  // least as long as `presses`.
  struct Case {
    const char* what;
    std::vector<int> owned;
    std::string presses;  // n next, p previous
    std::vector<int> shown;  // gear ids
    int cursor;
  };
  // A press shows the gear at the cursor and then moves the cursor in its direction. With gear 1,
  // 2, 3, "nnp" shows 1 and 2, leaving the cursor at 2; previous then shows index 2, gear 3, and
  // steps back to 1. From 0, previous shows gear 1 and wraps to 2, which is why "ppp" gives 1, 3,
  // 2.
  const Case cases[] = {
      {"next four times", {1, 2, 3}, "nnnn", {1, 2, 3, 1}, 1},
      {"next, next, previous", {1, 2, 3}, "nnp", {1, 2, 3}, 1},
      {"previous first", {1, 2, 3}, "ppp", {1, 3, 2}, 0},
      {"one gear", {4}, "npnp", {4, 4, 4, 4}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Browsing writes to the shared avatar, so each case starts with a new one instead of the gear
    // the last case left on.
    wrestler->wrestlerAvatar = MakeAvatar("highflyer", "HF-OWN", 3);
    peer.Reply(kMyGear, MyGearReply(c.owned));
    ChangeGearComponent& s = Open();
    for (size_t i = 0; i < c.presses.size(); ++i) {
      if (c.presses[i] == 'n') s.NextGear();
      else s.PrevGear();
      EXPECT_EQ(Worn(), Key(c.shown[i])) << "press " << i;
      EXPECT_EQ(SeenGear(), std::vector<std::string>{Key(c.shown[i])});
      EXPECT_EQ(s.gearHint->text, "Piece " + std::to_string(c.shown[i]));
      // With one gear both directions wrap back to 0, so the cursor is checked after each press
      // and not just at the end.
      if (c.owned.size() == 1) {
        EXPECT_EQ(s.userGearIndex, 0);
      }
    }
    EXPECT_EQ(s.userGearIndex, c.cursor);
  }
  // Waiting first gives any save that was still under way the time to arrive and be counted.
  Settle();
  EXPECT_EQ(peer.Hits(kUpdate), 0) << "browsing saves nothing";
}

TEST_F(ChangeGearTest, SavingSendsTheChosenGearAndClosesAndSavingUnchangedSendsNothing) {
  ChangeGearComponent& unchanged = Open();
  // Nothing was browsed, so no gear is chosen: the chooser closes without a call. Its reference
  // must not be used after that, so the test asks `screen` instead.
  unchanged.AttemptUpdateWrestlerGear();
  Settle();
  EXPECT_EQ(peer.Hits(kUpdate), 0);
  EXPECT_FALSE(screen) << "the chooser closes";
  EXPECT_EQ(Worn(), "HF-OWN");

  ChangeGearComponent& s = Open();
  s.NextGear();
  // The second press shows index 1, which is gear 2, the id expected in the request below.
  s.NextGear();
  s.AttemptUpdateWrestlerGear();
  EXPECT_EQ(LoaderText(), ChangeGearComponent::kSaving);
  Settle();
  EXPECT_EQ(peer.Field(kUpdate, "wrestler_id"), "7");
  EXPECT_EQ(peer.Field(kUpdate, "gear_id"), "2");
  EXPECT_EQ(LoaderText(), ChangeGearComponent::kDone);
  EXPECT_EQ(LoaderIcon(), 1);
  EXPECT_FALSE(screen);
  EXPECT_EQ(Worn(), Key(2));
  EXPECT_EQ(events, std::vector<std::string>{});
}

TEST_F(ChangeGearTest, AnEmptyGearListHidesTheArrowsAndKeepsTheWornGear) {
  // Replaces the three pieces from SetUp, and has to come before Open because the fetch happens
  // there.
  peer.Reply(kMyGear, MyGearReply({}));
  ChangeGearComponent& s = Open();
  EXPECT_FALSE(Shown(s.prevGearBtn));
  EXPECT_FALSE(Shown(s.nextGearBtn));
  // The methods are called directly although the arrows are hidden, to show that an empty list is
  // never indexed and the worn gear stays.
  s.NextGear();
  s.PrevGear();
  EXPECT_EQ(Worn(), "HF-OWN");
  EXPECT_EQ(s.chosenUserGear, nullptr);
  EXPECT_EQ(s.gearHint->text, "Worn in");
}

TEST_F(ChangeGearTest, RefusalsShowInTheLoaderAndFailuresRaiseOnServerFailure) {
  // `events` and `loader` describe the end state: a refusal records its message and puts it in the
  // loader, while a failed call records "server failure" and leaves the progress text standing.
  struct Case {
    const char* what;
    const char* path;
    std::string body;
    int status;
    std::vector<std::string> events;
    std::string loader;
    bool open;  // the chooser still open afterwards
  };
  const Case cases[] = {
      {"fetch refused", kMyGear, R"({"status":2,"message":"Not your wrestler."})", 200, {"logic Not your wrestler."},
       "Not your wrestler.", true},
      {"fetch failed", kMyGear, "", 500, {"server failure"}, ChangeGearComponent::kFetching, true},
      {"save refused", kUpdate, R"({"status":2,"message":"That gear is not yours."})", 200, {"logic That gear is not yours."},
       "That gear is not yours.", true},
      {"save failed", kUpdate, "", 500, {"server failure"}, ChangeGearComponent::kSaving, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before may have left a bad reply behind, and Open needs a good fetch to reach a
    // working chooser. The case's own reply is therefore set only after Open.
    peer.Reply(kMyGear, MyGearReply({1, 2}));
    peer.Reply(kUpdate, R"({"status":0})");
    ChangeGearComponent& s = Open();
    peer.Reply(c.path, c.body, c.status);
    // The path is turned into a string so that its text is compared and not the pointer. Fetch
    // cases repeat the fetch on the open chooser; save cases choose a gear first, since an
    // unchanged save sends nothing.
    if (std::string(c.path) == kMyGear) {
      s.AttemptGetMyGear();
    } else {
      s.NextGear();
      s.AttemptUpdateWrestlerGear();
    }
    Settle();
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(LoaderText(), c.loader);
    EXPECT_EQ(static_cast<bool>(screen), c.open);
    // Only the refusals reach this check, because their loader text is the server's message; they
    // end with icon 2, where success gives 1.
    if (c.loader != ChangeGearComponent::kFetching && c.loader != ChangeGearComponent::kSaving) {
      EXPECT_EQ(LoaderIcon(), 2);
    }
  }
}

TEST_F(ChangeGearTest, WithoutAWrestlerNothingIsFetchedOrSent) {
  ChangeGearComponent& s = Open();
  // Open has already fetched once with a wrestler present. Taking the wrestler away afterwards
  // means the single hit expected below is that first fetch, and Render adds none.
  s.wrestler = nullptr;
  s.Render();
  s.NextGear();
  s.AttemptUpdateWrestlerGear();
  Settle();
  EXPECT_EQ(peer.Hits(kMyGear), 1);
  EXPECT_EQ(peer.Hits(kUpdate), 0);
}
