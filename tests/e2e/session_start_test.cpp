/*
 * Takes the client from launch to the Main scene, or to the screen where it has to stop, depending
 * on what is stored and whether the server answers. The settings outlive a LaunchClient within a
 * test, so a second launch plays a returning player with the token stored after the first.
 * StopServer and StartServer come between launches or taps to make a request fail and then
 * succeed. Main follows three seconds after the welcome, and the shell needs one more frame before
 * its header can be read.
 */
#include <regex>

#include "e2e_fixture.h"
#include "models/user.h"

namespace {
// Two loaders with the same layout: the first belongs to the registration screen, the second to
// the start-up of a player with a stored token.
constexpr const char* kLoaderText = "SignUpPage/signInLoader/Panel/Message";
constexpr const char* kWelcomeText = "initialLoader/Panel/Message";
}  // namespace

// The header shows the calendar of the season start the server sent.
void ExpectHeaderFromCalendar(UiDriver& ui) {
  Config* config = Config::Instance();
  ASSERT_NE(config, nullptr);
  std::string season = ui.TextOf("Header/seasonWeekComp/seasonText");
  std::string week = ui.TextOf("Header/seasonWeekComp/weekText");
  EXPECT_TRUE(std::regex_match(season, std::regex("Season [0-9]+"))) << season;
  EXPECT_TRUE(std::regex_match(week, std::regex("Week [0-9]+"))) << week;
  // One instant serves both lines, so season and week are worked out for the same moment.
  Instant now = Now();
  EXPECT_EQ(season, "Season " + std::to_string(config->GetSeasonFromDate(now)));
  EXPECT_EQ(week, "Week " + std::to_string(config->GetWeekFromDate(now)));
}

TEST_F(GameTest, NewPlayerGoesThroughTheStoryAndTheTermsAndLandsInMain) {
  LaunchClient();
  ASSERT_TRUE(Visible("SignUpPage/storyA"));
  EXPECT_FALSE(Visible("initialLoader"));
  Tap("SignUpPage/storyA/GoNext");
  Tap("SignUpPage/storyB/GoNext");
  ASSERT_TRUE(Visible("SignUpPage/storyC"));
  ASSERT_TRUE(Visible("SignUpPage/termsAcceptPanel"));

  // Refused before the terms are accepted: the notice, and nothing sent.
  Type("SignUpPage/storyC/OrgNameText", "Iron Rosters");
  Tap("SignUpPage/storyC/AttemptGetNewToken");
  EXPECT_TRUE(Visible("SignUpPage/storyC/errorTerms"));
  EXPECT_FALSE(Visible("SignUpPage/signInLoader"));
  // A registration would have stored a token, so its absence backs the claim that nothing was
  // sent.
  EXPECT_FALSE(settings->HasKey("token"));

  Tap("SignUpPage/termsAcceptPanel/ShowFullTerms");
  EXPECT_TRUE(Visible("SignUpPage/fullTerms"));
  Tap("SignUpPage/fullTerms/Panel/HideFullTerms");
  Tap("SignUpPage/termsAcceptPanel/AcceptTermsOfService");
  EXPECT_FALSE(Visible("SignUpPage/termsAcceptPanel"));
  EXPECT_EQ(settings->GetInt("terms"), 1);

  // Refused an empty name, locally.
  Type("SignUpPage/storyC/OrgNameText", "");
  Tap("SignUpPage/storyC/AttemptGetNewToken");
  EXPECT_FALSE(Visible("SignUpPage/storyC/errorTerms"));
  EXPECT_EQ(TextAt("SignUpPage/storyC/errorTextWrap/ErrorText"), "Enter a name.");
  EXPECT_EQ(TextAt(kLoaderText), "Registration issue found...");
  Pass(2.0);
  EXPECT_FALSE(Visible("SignUpPage/signInLoader"));

  Type("SignUpPage/storyC/OrgNameText", "Iron Rosters");
  Tap("SignUpPage/storyC/AttemptGetNewToken");
  EXPECT_EQ(TextAt(kLoaderText), "Registration successful. Welcome!");
  EXPECT_TRUE(Visible("SignUpPage/signInLoader/Panel/Check"));
  EXPECT_TRUE(Visible("SignUpPage/storyD"));
  EXPECT_FALSE(Visible("SignUpPage/storyC"));
  EXPECT_FALSE(settings->GetString("token").empty()) << "the server's token is stored";
  ASSERT_NE(Config::Instance()->GetUser(), nullptr);
  EXPECT_EQ(Config::Instance()->GetUser()->name, "Iron Rosters");

  Tap("SignUpPage/storyD/GoNext");
  EXPECT_EQ(TextAt(kLoaderText), "Welcome to Ringvale! Syncing App to your phone...");
  // The scene changes 3.0 seconds after the welcome: still the start scene at 2.9, Main after 0.1
  // more. A shorter or longer delay fails one of the two checks.
  Pass(2.9);
  EXPECT_EQ(Scene(), kStartSceneName);
  Pass(0.1);
  ASSERT_EQ(Scene(), "Main");
  Pass(0);  // the shell's first frame
  ExpectHeaderFromCalendar(*ui_);
  EXPECT_TRUE(Visible("TabContent/WrestlersComponent(Clone)")) << "the roster tab opens first";
  EXPECT_TRUE(Visible("tabsComp/Tabs/WrestlersTab/WrestlersTabSelected"));
  EXPECT_FALSE(Visible("LoaderModal/loader"));
}

TEST_F(GameTest, ReturningPlayerIsWelcomedBackByName) {
  LaunchClient();
  RegisterNewPlayer("Steel City");
  std::string token = settings->GetString("token");

  LaunchClient();
  EXPECT_FALSE(Visible("SignUpPage"));
  EXPECT_TRUE(Visible("initialLoader"));
  EXPECT_EQ(TextAt(kWelcomeText), "Welcome back, Steel City!");
  Pass(2.9);
  EXPECT_EQ(Scene(), kStartSceneName);
  Pass(0.1);
  ASSERT_EQ(Scene(), "Main");
  Pass(0);  // the shell's first frame
  ExpectHeaderFromCalendar(*ui_);
  EXPECT_EQ(settings->GetString("token"), token);

  // Tabs switch; the store hides the inbox and the season block.
  Tap("tabsComp/Tabs/StoreTab");
  EXPECT_TRUE(Visible("TabContent/StoreComponent(Clone)"));
  EXPECT_FALSE(Visible("Header/seasonWeekComp"));
  Tap("tabsComp/Tabs/CommunityTab");
  EXPECT_TRUE(Visible("Header/seasonWeekComp"));
  Tap("Header/inboxComp");
  EXPECT_TRUE(Visible("Panel/InboxComponent(Clone)"));
  EXPECT_FALSE(Visible("Header/inboxComp/newNewsNote"));
  Tap("Panel/InboxComponent(Clone)/Frame/Header/Destroy");
  EXPECT_FALSE(Visible("Panel/InboxComponent(Clone)"));
}

TEST_F(GameTest, ARefusedTokenLeadsToRegistrationAndStaysStored) {
  // Planted before the launch, so the client starts with it. The server does answer here, so the
  // failure pop-up must stay away; a refused token leads to registration instead.
  settings->SetString("token", "a-token-this-server-never-issued");
  LaunchClient();
  EXPECT_TRUE(Visible("SignUpPage/storyA"));
  EXPECT_FALSE(Visible("initialLoader"));
  EXPECT_EQ(settings->GetString("token"), "a-token-this-server-never-issued");
  EXPECT_FALSE(Visible("ServerFailureModal"));
}

TEST_F(GameTest, WithTheServerGoneTheLoaderStaysAndRetrySucceedsOnceItIsBack) {
  LaunchClient();
  // Registered while the server is up, so that the next launch has a token and goes to the
  // start-up loader, not to the story.
  RegisterNewPlayer("Night Shift");
  StopServer();

  LaunchClient();
  EXPECT_TRUE(Visible("initialLoader"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "OnServerFailure"));
  ASSERT_TRUE(Visible("ServerFailureModal"));
  EXPECT_EQ(TextAt("ServerFailureModal/Panel/Body/Retry"), "Try again");
  // Longer than the three seconds a welcomed player waits, so a scene change that did not depend
  // on the server would show up here.
  Pass(5);
  EXPECT_EQ(Scene(), kStartSceneName);
  EXPECT_TRUE(Visible("initialLoader")) << "the start-up loader stays under the pop-up";

  // Still gone: the pop-up comes back.
  Tap("ServerFailureModal/Panel/Body/Retry");
  EXPECT_TRUE(Visible("ServerFailureModal"));

  StartServer();
  Tap("ServerFailureModal/Panel/Body/Retry");
  EXPECT_FALSE(Visible("ServerFailureModal"));
  EXPECT_EQ(TextAt(kWelcomeText), "Welcome back, Night Shift!");
  Pass(3);
  EXPECT_EQ(Scene(), "Main");
}

TEST_F(GameTest, ARegistrationWithTheServerGoneLeavesThePlayerOnTheRegistrationScreen) {
  LaunchClient();
  StopServer();
  Tap("SignUpPage/storyA/GoNext");
  Tap("SignUpPage/storyB/GoNext");
  Tap("SignUpPage/termsAcceptPanel/AcceptTermsOfService");
  Type("SignUpPage/storyC/OrgNameText", "Late Bell");
  Tap("SignUpPage/storyC/AttemptGetNewToken");
  EXPECT_EQ(TextAt(kLoaderText), "Registration issue found...");
  ASSERT_TRUE(Visible("ServerFailureModal"));
  // In registration the button reads "OK" and just closes the pop-up, while at start-up it reads
  // "Try again" and repeats the request. Here the player has to tap AttemptGetNewToken again.
  EXPECT_EQ(TextAt("ServerFailureModal/Panel/Body/Retry"), "OK");

  StartServer();
  Tap("ServerFailureModal/Panel/Body/Retry");
  EXPECT_FALSE(Visible("ServerFailureModal"));
  EXPECT_TRUE(Visible("SignUpPage/storyC"));
  // The name is not typed again: what was entered before the failure has to be still there, or
  // this would be refused as empty.
  Tap("SignUpPage/storyC/AttemptGetNewToken");
  EXPECT_TRUE(Visible("SignUpPage/storyD"));
}
