/*
 * Checks three things the client reads as text or acts on: automation scripts, the running of
 * those scripts against a small live view tree, and the command line. ParseAutomation turns a
 * script into steps that remember their line, and AutomationRunner plays them on an App, stopping
 * at the first failure and writing the reason to a stream. AutomationHooks lets a test stand in
 * for the network or for the player's hands. The option tests need no App: ParseOptions gives back
 * either filled options or nothing plus one exact message.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/automation.h"
#include "app/options.h"
#include "platform/app.h"
#include "platform/button.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "platform/view.h"

TEST(Automation, ParsesEveryStepAndKeepsTextAsWritten) {
  std::string error;
  auto steps = ParseAutomation(
      "# a comment\n"
      "tap Screen/Ok\n"
      "\n"
      "type Screen/Name  Zoë  the   Great \r\n"
      "wait 1.5\n"
      "expect-text Screen/Label Hello world\n"
      "expect-visible Screen\n"
      "expect-hidden Screen/Modal\n"
      "screenshot out.png\n"
      "dump-tree tree.txt",
      error);
  ASSERT_TRUE(steps) << error;
  ASSERT_EQ(steps->size(), 8u);
  EXPECT_EQ((*steps)[0].verb, "tap");
  EXPECT_EQ((*steps)[0].line, 2);
  EXPECT_EQ((*steps)[1].path, "Screen/Name");
  // The text begins after the path. The spaces around it and the carriage return are dropped,
  // while the runs of spaces between the words stay.
  EXPECT_EQ((*steps)[1].arg, "Zoë  the   Great");
  EXPECT_DOUBLE_EQ((*steps)[2].seconds, 1.5);
  EXPECT_EQ((*steps)[3].arg, "Hello world");
  // A step that writes a file keeps the file name in path, the same field that holds a view path
  // for the other steps.
  EXPECT_EQ((*steps)[7].path, "tree.txt");
  EXPECT_EQ((*steps)[7].line, 10);
}

TEST(Automation, RejectsMalformedScriptsWithTheLine) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"tap A\njump B", "line 2: unknown step \"jump\""},
      {"wait soon", "line 1: wait needs a number of seconds"},
      {"wait -1", "line 1: wait needs a number of seconds"},
      {"wait inf", "line 1: wait needs a number of seconds"},
      {"tap A\n\nwait 1e9", "line 3: wait takes at most 86400 seconds (a day of game time)"},
      {"wait 86400.5", "line 1: wait takes at most 86400 seconds (a day of game time)"},
      {"tap", "line 1: tap needs a view path"},
      {"screenshot", "line 1: screenshot needs a file"},
      {"tap A B", "line 1: unexpected \"B\""},
      {"scroll List", "line 1: scroll needs a view path and an amount in view units"},
      {"scroll List far", "line 1: scroll needs a view path and an amount in view units"},
      {"scroll List 10 20", "line 1: scroll needs a view path and an amount in view units"},
      {"scroll", "line 1: scroll needs a view path"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseAutomation(c.script, error)) << c.script;
    EXPECT_EQ(error, c.error) << c.script;
  }
  std::string error;
  EXPECT_TRUE(ParseAutomation("wait 86400", error)) << "a whole day is still allowed: " << error;
  // The amount may be negative and may use an exponent: -1.5e2 comes out as -150.
  auto scrolls = ParseAutomation("scroll Screen/List 600\nscroll Screen/List -1.5e2", error);
  ASSERT_TRUE(scrolls) << error;
  EXPECT_EQ((*scrolls)[0].path, "Screen/List");
  EXPECT_DOUBLE_EQ((*scrolls)[0].amount, 600);
  EXPECT_DOUBLE_EQ((*scrolls)[1].amount, -150);
}

namespace {
// A small screen that scripts can act on. State carries over between calls of Run on one fixture,
// so tap counts, texts and the scroll position add up within a test.
struct Fixture {
  App app;
  int taps = 0;
  Fixture() {
    // Side by side, so that no piece covers another where it is tapped.
    View& screen = app.SceneRoot().CreateChild("Screen", RectTransform::Fill());
    auto& ok = screen.CreateChild("Ok", RectTransform::At({0, 0}, {200, 100}, {0, 0}, {0, 0})).AddComponent<Button>();
    // The listener holds this, so the fixture has to stay where it was built and must not be
    // copied or moved.
    ok.onClick.AddListener([this] {
      ++taps;
      app.FindView("Screen/Label")->GetComponent<Text>()->SetText("Tapped");
    });
    screen.CreateChild("Label").AddComponent<Text>("Hello");
    screen.CreateChild("Name", RectTransform::At({0, 0}, {600, 100}, {0, 200}, {0, 0})).AddComponent<TextInput>();
    screen.CreateChild("Modal").SetActive(false);
    // A list 400 high holding 1000 of rows, below the rest.
    View& list = screen.CreateChild("List", RectTransform::At({0, 0}, {1080, 400}, {0, 400}, {0, 0}));
    scroll = &list.AddComponent<ScrollView>();
    // The content is 1000 high in a view of 400, which leaves 600 to scroll through.
    scroll->content = list.CreateChild("Content", RectTransform::At({0, 0}, {1080, 1000}, {0, 0}, {0, 0}));
  }
  // This initializer runs before the constructor's body although it is written below it, so the
  // pointer set there is kept.
  ScrollView* scroll = nullptr;
  // Parses and runs one script, which must be well formed. Whatever the runner wrote replaces the
  // old content of err, so nothing from an earlier run is left in it.
  bool Run(const std::string& script, std::string& err, AutomationHooks hooks = {}) {
    std::string error;
    auto steps = ParseAutomation(script, error);
    EXPECT_TRUE(steps) << error;
    std::ostringstream out;
    bool ok = AutomationRunner(app, hooks).Run(*steps, out);
    err = out.str();
    return ok;
  }
};
}  // namespace

TEST(Automation, RunsStepsAndReportsTheFirstFailure) {
  Fixture f;
  std::string err;
  // expect-hidden passes both for Modal, which exists but is inactive, and for Nothing, which does
  // not exist at all.
  EXPECT_TRUE(f.Run("expect-text Screen/Label Hello\ntap Screen/Ok\nexpect-text Screen/Label Tapped\n"
                    "type Screen/Name Señor X\nexpect-text Screen/Name Señor X\n"
                    "expect-visible Screen/Ok\nexpect-hidden Screen/Modal\nexpect-hidden Screen/Nothing",
                    err))
      << err;
  EXPECT_EQ(f.taps, 1);

  // The label already reads "Tapped" from the first run and this tap sets it again, so the second
  // step fails. The count goes from 1 to 2, where a third step that ran would have made it 3.
  EXPECT_FALSE(f.Run("tap Screen/Ok\nexpect-text Screen/Label Hello\ntap Screen/Ok", err));
  EXPECT_EQ(err, "automation failed at line 2: expect-text Screen/Label Hello\n  found the text \"Tapped\"\n");
  EXPECT_EQ(f.taps, 2);  // the step after the failure never ran

  // An optional tap passes over what is not shown, and taps what is.
  EXPECT_TRUE(f.Run("tap-if-visible Screen/Modal\ntap-if-visible Screen/Nothing\ntap-if-visible Screen/Ok", err)) << err;
  EXPECT_EQ(f.taps, 3);

  EXPECT_FALSE(f.Run("expect-visible Screen/Modal", err));
  EXPECT_NE(err.find("found it hidden"), std::string::npos) << err;
  // A plain tap on a missing path is a failure, unlike the optional tap above.
  EXPECT_FALSE(f.Run("tap Screen/Missing", err));
  EXPECT_NE(err.find("found no view at Screen/Missing"), std::string::npos) << err;
}

TEST(Automation, GameTimeHoldsWhileARequestIsInFlight) {
  Fixture f;
  int pending = 5;  // the "request" finishes after five polls
  int heldFrames = 0;
  // Adds one for each poll that still sees the clock at zero, which makes the frames spent waiting
  // on the request countable.
  f.app.AddHook(FramePhase::Poll, [&] { heldFrames += f.app.Now() == 0; });
  AutomationHooks hooks;
  // Reports the count and then lowers it: 5, 4, 3, 2, 1, then 0 from there on. Each call uses up
  // one poll, so the five held frames expected below also mean the runner asks once per held
  // frame.
  hooks.requestsInFlight = [&] { return static_cast<size_t>(pending > 0 ? pending-- : 0); };
  std::string err;
  ASSERT_TRUE(f.Run("wait 2", err, hooks)) << err;
  // The held frames must not be taken off the wait: the two seconds only begin to count once
  // nothing is in flight.
  EXPECT_EQ(f.app.Now(), SecondsToTicks(2));  // all two seconds, and no more
  EXPECT_EQ(heldFrames, 5);  // frames ran while the clock stood still
}

TEST(Options, ParsesTheCommandLine) {
  std::string error;
  auto o = ParseOptions({"--server", "https://example.test", "--data-dir", "/tmp/x", "--screenshot", "a.png",
                         "--after", "1.5", "--window", "720x1280", "--showcase"},
                        error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->server, "https://example.test");
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->screenshot, "a.png");
  EXPECT_DOUBLE_EQ(o->after, 1.5);
  EXPECT_EQ(o->windowW, 720);
  EXPECT_EQ(o->windowH, 1280);
  EXPECT_TRUE(o->showcase);
  EXPECT_FALSE(o->gallery);
  auto gallery = ParseOptions({"--gallery"}, error);
  ASSERT_TRUE(gallery) << error;
  EXPECT_TRUE(gallery->gallery);
  EXPECT_FALSE(gallery->inWindow);
  auto windowed = ParseOptions({"--automation", "steps.txt", "--in-window"}, error);
  ASSERT_TRUE(windowed) << error;
  EXPECT_EQ(windowed->automation, "steps.txt");
  EXPECT_TRUE(windowed->inWindow);
  // The largest value a 32-bit int can hold is still a valid match id. One more, 2147483648, is
  // refused in the table below rather than wrapping round.
  auto watch = ParseOptions({"--match", "2147483647"}, error);
  ASSERT_TRUE(watch) << error;
  EXPECT_EQ(watch->match, 2147483647);
  EXPECT_EQ(ParseOptions({}, error)->match, 0);  // no match unless asked for

  // Covers missing values, values out of range and flags that do not go together. For a match id
  // the whole argument has to be the number, so a leading space or a trailing letter is refused as
  // firmly as 0 or -3.
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } bad[] = {
      {{"--server"}, "--server needs a value"},
      {{"--server", "ftp://x"}, "--server needs an http:// or https:// address"},
      {{"--server", "http://user:pa@ss@127.0.0.1:1"}, "--server: the address cannot be read (write an @ inside a password as %40)"},
      {{"--after", "-2"}, "--after needs a number of seconds from 0 to 3600"},
      {{"--after", "1s"}, "--after needs a number of seconds from 0 to 3600"},
      {{"--window", "540"}, "--window needs a size like 540x960"},
      {{"--window", "10x10"}, "--window needs a size like 540x960"},
      {{"--fullscreen"}, "unknown option --fullscreen"},
      {{"--gallery", "--showcase"}, "--showcase and --gallery open different scenes: choose one"},
      {{"--in-window"}, "--in-window goes with --automation FILE"},
      {{"--match"}, "--match needs a value"},
      {{"--match", "0"}, "--match needs a match id, a whole number from 1"},
      {{"--match", "-3"}, "--match needs a match id, a whole number from 1"},
      {{"--match", " 7"}, "--match needs a match id, a whole number from 1"},
      {{"--match", "7x"}, "--match needs a match id, a whole number from 1"},
      {{"--match", "2147483648"}, "--match needs a match id, a whole number from 1"},
      {{"--match", "7", "--gallery"}, "--match plays in the game: it does not go with --showcase or --gallery"},
  };
  // The same error string serves every row, so a refusal that left it alone would show up as the
  // message of the row before.
  for (const Case& c : bad) {
    EXPECT_FALSE(ParseOptions(c.args, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

TEST(Automation, ScrollDragsAListAndTheStepsGoThroughTheHandsGiven) {
  Fixture f;
  std::string err;
  // A positive amount moves on through the content and a negative one moves back: 450 - 100 = 350,
  // inside the 600 available, so no end stop affects the result.
  ASSERT_TRUE(f.Run("wait 0.1\nscroll Screen/List 450\nscroll Screen/List -100", err)) << err;
  EXPECT_FLOAT_EQ(f.scroll->Position(), 350);
  // The view exists and is shown, but it has no ScrollView, and the step says so instead of
  // passing quietly.
  EXPECT_FALSE(f.Run("scroll Screen/Ok 300", err));
  EXPECT_EQ(err, "automation failed at line 1: scroll Screen/Ok 300\n  found Screen/Ok is not a scroll view\n");

  // Other hands (the real window's) get every step that acts as a player.
  struct Recording : PlayerHands {
    std::vector<std::string> steps;
    UiResult Tap(std::string_view path) override {
      steps.push_back("tap " + std::string(path));
      // A default UiResult counts as success, so the runner goes on to the next step.
      return {};
    }
    UiResult Type(std::string_view path, std::string_view text) override {
      steps.push_back("type " + std::string(path) + " " + std::string(text));
      return {};
    }
    UiResult Scroll(std::string_view path, float amount) override {
      // The cast drops the decimals that to_string would print for a float, so -75 is recorded as
      // "-75".
      steps.push_back("scroll " + std::string(path) + " " + std::to_string(static_cast<int>(amount)));
      // The step is recorded before it fails. The list therefore ends with the scroll, and the tap
      // after it is missing because the run stopped.
      return UiResult::Fail("the finger slipped");
    }
  } hands;
  AutomationHooks hooks;
  // The hooks hold a plain pointer, so hands must outlive the run.
  hooks.hands = &hands;
  EXPECT_FALSE(f.Run("tap Screen/Ok\ntype Screen/Name Zoë\nscroll Screen/List -75\ntap Screen/Ok", err, hooks));
  EXPECT_EQ(hands.steps, (std::vector<std::string>{"tap Screen/Ok", "type Screen/Name Zoë", "scroll Screen/List -75"}));
  EXPECT_NE(err.find("found the finger slipped"), std::string::npos) << err;
  EXPECT_EQ(f.taps, 0) << "the driver tapped nothing itself";
}
