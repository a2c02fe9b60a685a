// The list of show cards as the shows area builds it for a screen that lists
// cards (the show entry pop-up): its rows drawn from the real templates, a
// row's buttons tapped through hit testing, and its empty view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/build.h"
#include "models/show.h"
#include "platform/app.h"
#include "platform/ui_driver.h"
#include "platform/view.h"
#include "scenes/shows/show_card_list.h"
#include "screens/shows/render_show_cards.h"
#include "support/quiet_log.h"
#include "support/zone_guard.h"

namespace {
// Each test that looks for a row renders a single card, so this path has only one row to match.
const std::string kRow = "ShowCards/RenderShowCards/Content/ShowCard(Clone)";

Array<Models::ShowCard> Cards(const std::vector<std::string>& json) {
  Array<Models::ShowCard> cards = MakeArray<Models::ShowCard>();
  for (const std::string& j : json) cards->push_back(Models::ParseModel<Models::ShowCard>(j));
  return cards;
}
// The fixed values feed the expectations below: three entries give the count "3", show id 2
// selects the image Show2, and 19:05 reads "07:05 PM".
std::string Card(int id, int drawn) {
  return R"({"id":)" + std::to_string(id) + R"(,"drawn":)" + std::to_string(drawn) +
         R"(,"show_date":"2025-01-06 19:05:00","draw_date":"2025-01-06 18:45:00",)"
         R"("show":{"id":2,"name":"Friday Fury"},"entries":[{"id":1},{"id":2},{"id":3}]})";
}

class ShowCardListTest : public ::testing::Test {
 protected:
  RenderShowCards& Build(ShowCardRowButtons buttons) {
    return ShowCardList(app.SceneRoot(), RectTransform::Fill(), buttons);
  }
  QuietLog quiet;
  // The zone is pinned so the expected times do not depend on the machine. Members are constructed
  // in declaration order, so it is in place before the app exists.
  ZoneGuard zone{"UTC0"};
  App app;
  UiDriver ui{app};
};
}  // namespace

TEST_F(ShowCardListTest, ARowShowsItsCardAndItsPickButtonReportsIt) {
  RenderShowCards& list = Build(ShowCardRowButtons::Pick);
  list.Render(Cards({Card(7, 0)}));
  app.Advance(0.1);  // the row starts and its container request is answered
  ASSERT_TRUE(ui.IsVisible(kRow)) << ui.DumpTree();
  EXPECT_EQ(ui.TextOf(kRow + "/showNameText"), "Friday Fury");
  EXPECT_EQ(ui.TextOf(kRow + "/showDateText"), "07:05 PM Jan 06");
  EXPECT_EQ(ui.TextOf(kRow + "/drawDateText"), "06:45 PM Jan 06");
  EXPECT_EQ(ui.TextOf(kRow + "/entriesCount"), "3");
  EXPECT_TRUE(ui.IsVisible(kRow + "/Spot/renderShowImage/Show2"));
  EXPECT_FALSE(ui.IsVisible(kRow + "/Spot/renderShowImage/Show1"));
  EXPECT_FALSE(ui.IsVisible("ShowCards/noShowCardsWrap"));

  std::vector<int32_t> picked;
  // The listener holds `picked` by reference, so the vector has to outlive the tap below.
  list.OnShowCardSelectedEvent.AddListener([&picked](Ptr<Models::ShowCard> c) { picked.push_back(c->id); });
  UiResult tap = ui.Tap(kRow + "/ShowCardSelectedEvent");
  ASSERT_TRUE(tap) << tap.error;
  // The whole vector is compared, so a tap that raised the event twice would fail as well.
  EXPECT_EQ(picked, std::vector<int32_t>{7});
}

TEST_F(ShowCardListTest, RowsWithTheEntryButtonsOfferPreviewOrWithdrawalByTheDraw) {
  RenderShowCards& list = Build(ShowCardRowButtons::PreviewOrWithdraw);
  for (int drawn : {0, 1}) {
    SCOPED_TRACE(drawn);
    // Both passes share one list. The row of the pass before has to go first, or kRow could still
    // match it and show the buttons of the other draw state.
    list.ClearContainer();
    list.Render(Cards({Card(7, drawn)}));
    app.Advance(0.1);
    EXPECT_EQ(ui.IsVisible(kRow + "/previewBtn"), drawn == 1);
    EXPECT_EQ(ui.IsVisible(kRow + "/withdrawBtn"), drawn == 0);
    EXPECT_TRUE(ui.IsVisible(kRow + "/CallShowMatchTypesModal"));
    // A null Find asks for more than a hidden button: rows built in this mode must not hold the
    // pick button at all.
    EXPECT_EQ(ui.Find(kRow + "/ShowCardSelectedEvent"), nullptr);
  }
}

TEST_F(ShowCardListTest, AnEmptyListShowsThatNoShowIsOpen) {
  RenderShowCards& list = Build(ShowCardRowButtons::Pick);
  // This passes an empty array rather than a null one, so it covers a list that was answered but
  // holds nothing.
  list.Render(Cards({}));
  app.Advance(0.1);
  EXPECT_TRUE(ui.IsVisible("ShowCards/noShowCardsWrap"));
  EXPECT_EQ(ui.TextOf("ShowCards/noShowCardsWrap/Heading"), "No shows open");
  EXPECT_EQ(ui.TextOf("ShowCards/noShowCardsWrap/Hint"), "A new card opens soon");
  EXPECT_EQ(ui.Find(kRow), nullptr);
}
