/*
 * Pins down the timing of the shell's three pop-ups. The loader closes after 2 s and the banner
 * after 3 s, each showing with its own timer, whereas the error pop-up waits to be closed by hand.
 * Tests open them through GameManager's Call methods and step the manual clock to just before and
 * exactly onto each deadline.
 */
#include "shell_fixture.h"

TEST_F(ShellTest, LoaderShowsExactlyTheIconItIsAskedFor) {
  struct Case {
    int icon;
    bool spinner, check, error;
  };
  // 1 picks the check and 2 the error icon; 0, 5 and -1 all fall back to the spinner. The clock
  // stands still between cases, so each call must also switch off the icon of the one before.
  for (Case c : {Case{1, false, true, false}, Case{2, false, false, true}, Case{0, true, false, false},
                 Case{5, true, false, false}, Case{-1, true, false, false}}) {
    SCOPED_TRACE(c.icon);
    shell().CallLoader("Done.", c.icon);
    EXPECT_TRUE(Shown(loader().loader));
    EXPECT_EQ(loader().loaderText->text, "Done.");
    EXPECT_EQ(Shown(loader().loaderIcon), c.spinner);
    EXPECT_EQ(Shown(loader().loaderCheck), c.check);
    EXPECT_EQ(Shown(loader().loaderErrorIcon), c.error);
  }
}

// Every call starts its own 2 s timer and none is restarted: the loader
// closes 2 s after the first of two quick calls, and a later timer closes it
// again even though an earlier one already hid it in between.
TEST_F(ShellTest, LoaderTimersRunIndependentlyOfEachOther) {
  // The calls at 0, 1.5 and 2.5 s have timers that end at 2.0, 3.5 and 4.5 s.
  shell().CallLoader("Loading roster...", 0);
  AdvanceTo(1.5);
  shell().CallLoader("Roster is ready!", 1);
  AdvanceTo(1.99);
  EXPECT_TRUE(Shown(loader().loader));
  AdvanceTo(2.0);
  EXPECT_FALSE(Shown(loader().loader)) << "closes when the first timer ends";
  AdvanceTo(2.5);
  shell().CallLoader("Saving...", 0);
  EXPECT_TRUE(Shown(loader().loader));
  EXPECT_EQ(loader().loaderText->text, "Saving...");
  AdvanceTo(3.49);
  EXPECT_TRUE(Shown(loader().loader));
  AdvanceTo(3.5);
  EXPECT_FALSE(Shown(loader().loader)) << "the 1.5 s call's timer closes the 2.5 s call's loader";
  // The last timer finds the loader already hidden and changes nothing.
  AdvanceTo(4.5);
  EXPECT_FALSE(Shown(loader().loader));
}

TEST_F(ShellTest, LoaderTimerStillRunsAfterTheLoaderWasHiddenByHand) {
  shell().CallLoader("Loading...", 0);
  loader().HideLoader();
  AdvanceTo(1.0);
  // Reopened at 1.0 s, yet closed at 2.0 s by the timer from CallLoader, since HideLoader does not
  // cancel it.
  loader().ShowLoader();
  AdvanceTo(2.0);
  EXPECT_FALSE(Shown(loader().loader));
}

TEST_F(ShellTest, ErrorPopUpStaysWhileTheLoaderClosesByItsTimer) {
  shell().CallLoader("Hiring...", 0);
  shell().CallError("Not enough coins.");
  EXPECT_TRUE(Shown(loader().loader));
  EXPECT_TRUE(Shown(shell().errorModal->modal));
  EXPECT_EQ(shell().errorModal->modalText->text, "Not enough coins.");
  // Far beyond the loader's 2 s, to show that no timer closes the error pop-up.
  AdvanceTo(10);
  EXPECT_FALSE(Shown(loader().loader));
  EXPECT_TRUE(Shown(shell().errorModal->modal));
  shell().errorModal->HideModal();
  EXPECT_FALSE(Shown(shell().errorModal->modal));
}

TEST_F(ShellTest, BannerShowsTitleAndTextAndClosesThreeSecondsAfterEachShowing) {
  shell().CallInAppNotification("Roster Move", "You hired a wrestler.");
  auto& banner = *shell().inAppNotificationsModal;
  EXPECT_TRUE(Shown(banner.modal));
  EXPECT_EQ(banner.modalTitle->text, "Roster Move");
  EXPECT_EQ(banner.modalText->text, "You hired a wrestler.");
  AdvanceTo(2.0);
  // Its own timer would end at 5.0 s, but the first showing's timer ends at 3.0 s and closes the
  // banner for both.
  shell().CallInAppNotification("Show Entry", "Entered.");
  AdvanceTo(2.99);
  EXPECT_TRUE(Shown(banner.modal));
  AdvanceTo(3.0);
  EXPECT_FALSE(Shown(banner.modal)) << "the first showing's timer is not restarted";
  AdvanceTo(5.0);
  EXPECT_FALSE(Shown(banner.modal));
}

TEST_F(ShellTest, TappingTheBannerOpensTheInboxUnderPanelAndHidesTheNewsMarker) {
  // Lets the start step run first; it hides the news marker and would otherwise undo ShowNewsNote.
  AdvanceTo(0.1);
  shell().ShowNewsNote();
  shell().CallInAppNotification("News", "A match was decided.");
  shell().inAppNotificationsModal->TapOnNotification();
  EXPECT_FALSE(Shown(shell().newNewsNote));
  ASSERT_EQ(views.panel->ChildCount(), 1u);
  View* inbox = views.panel->Child(0);
  EXPECT_EQ(inbox->Name(), "InboxComponent(Clone)");
  EXPECT_EQ(inbox->GetComponent<CountingInbox>()->loads, 1);
}
