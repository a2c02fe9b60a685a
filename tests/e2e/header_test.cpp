// The one header band of "Main": the title names the tab shown and stays
// while a tab hides the inbox and the season block; the coin pill stays too.
#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"

TEST_F(GameTest, TheHeaderNamesTheTabShownAndKeepsItsTitleWhenTheInboxHides) {
  EnterMain();
  EXPECT_EQ(TextAt("Header/screenTitle"), "Roster");
  struct Case {
    const char* tab;
    const char* title;
    bool inboxAndSeason;
  } cases[] = {
      {"TrainTab", "Training", true},
      {"StoreTab", "Store", false},
      {"CommunityTab", "Community", true},
      {"WrestlersTab", "Roster", true},
  };
  for (const Case& c : cases) {
    Tap(std::string("tabsComp/Tabs/") + c.tab);
    Pass(1.0);
    EXPECT_EQ(TextAt("Header/screenTitle"), c.title) << c.tab;
    EXPECT_TRUE(Visible("Header/screenTitle")) << c.tab;
    EXPECT_TRUE(Visible("Header/coinBalance")) << c.tab;
    EXPECT_EQ(Visible("Header/inboxComp"), c.inboxAndSeason) << c.tab;
    EXPECT_EQ(Visible("Header/seasonWeekComp"), c.inboxAndSeason) << c.tab;
  }
}
