#include <string>

#include "e2e_fixture.h"
#include "platform/view.h"

namespace {
const std::string kRoster = "TabContent/WrestlersComponent(Clone)";
const std::string kRow = kRoster + "/RenderMyWrestlers/Content/MyWrestler(Clone)";
const std::string kHire = "Panel/HireWrestlerComponent(Clone)";
const std::string kOffer = kHire + "/Frame/Body/RenderWrestlerOffers/Content/WrestlerOffer(Clone)";
const std::string kNaming = "Panel/NameWrestlerModal(Clone)";
const std::string kNamingBody = kNaming + "/Frame/Panel/Body";
const std::string kLoaderText = "LoaderModal/loader/Panel/Message";
}  // namespace

// A player's wrestler from the roster through its profile against the local
// server: naming, show entry and withdrawal, retirement, training, firing.
class ProfileGameTest : public GameTest {
 protected:
  // Hires the first wrestler on offer and goes back to the roster, which
  // then holds it (unnamed) as its first row.
  void HireOne() {
    Tap(kRoster + "/Toolbar/OpenHireWrestlerComponent");
    ASSERT_TRUE(Visible(kOffer)) << ui_->DumpTree();
    Tap(kOffer + "/OfferSelectedEvent");
    Tap(kHire + "/confirmModal/Panel/Body/AttemptHireWrestler");
    Pass(3.5);
    Tap(kHire + "/Frame/Header/Destroy");
    Pass(2.5);
    ASSERT_TRUE(Visible(kRow + "/nameBtn")) << ui_->DumpTree();
  }
  // Names the row's wrestler through the naming pop-up the row opens.
  void NameFromRow(const std::string& name) {
    Tap(kRow + "/nameBtn");
    ASSERT_TRUE(Visible(kNaming)) << ui_->DumpTree();
    Type(kNamingBody + "/nameText", name);
    Tap(kNamingBody + "/AttemptNameWrestler");
  }
};

TEST_F(ProfileGameTest, AFreshHireIsNamedFromItsRosterRow) {
  EnterMain();
  HireOne();
  Tap(kRow + "/nameBtn");
  ASSERT_TRUE(Visible(kNaming));
  Tap(kNamingBody + "/AttemptNameWrestler");
  EXPECT_EQ(TextAt(kLoaderText), "Naming issue found...");
  EXPECT_TRUE(Visible(kNamingBody + "/errorTextWrap"));
  EXPECT_EQ(TextAt(kNamingBody + "/errorTextWrap/ErrorText"), "Enter a name.");

  // The server's own refusal shows in the loader, and the pop-up stays.
  Type(kNamingBody + "/nameText", "Rename Again");
  Tap(kNamingBody + "/AttemptNameWrestler");
  EXPECT_FALSE(Visible(kNamingBody + "/errorTextWrap"));
  EXPECT_EQ(TextAt(kLoaderText), "Pick a name without \"Rename\" in it.");
  EXPECT_TRUE(Visible(kNaming));

  Pass(2.5);
  Type(kNamingBody + "/nameText", "Mick Fury");
  Tap(kNamingBody + "/AttemptNameWrestler");
  EXPECT_EQ(TextAt(kLoaderText), "Name accepted!");
  EXPECT_FALSE(Visible(kNaming)) << "the pop-up closes itself";
  EXPECT_EQ(TextAt(kRow + "/wrestlerView/wrestleName"), "Mick Fury") << "the row is drawn again at once";
  EXPECT_TRUE(Visible(kRow + "/enterShowBtn"));
  EXPECT_TRUE(Visible(kRow + "/movesBtn"));
  EXPECT_FALSE(Visible(kRow + "/nameBtn"));
}
