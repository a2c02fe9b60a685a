/*
 * Checks that the error opener puts either a fixed apology or the message of a failed reply into
 * the shell's error modal, and that without a shell it only logs.
 */
#include "api/http_response.h"
#include "core/openers/open_error_modal.h"
#include "shell_fixture.h"

TEST_F(ShellTest, ErrorOpenerShowsTheApologyOrTheRepliesMessageExactly) {
  auto& opener = app.SceneRoot().CreateChild("Errors").AddComponent<OpenErrorModal>();
  opener.Open();
  EXPECT_TRUE(Shown(shell().errorModal->modal));
  EXPECT_EQ(shell().errorModal->modalText->text, "Something went wrong. Try again later, or contact support.");

  auto reply = std::make_shared<HttpResponse>();
  // The surrounding spaces and the line break are there to show that the message is passed on
  // without trimming.
  reply->message = "  That name is taken.\n";
  opener.OpenWithResponse(reply);
  EXPECT_EQ(shell().errorModal->modalText->text, "  That name is taken.\n");
}

TEST(ErrorOpenerWithoutShell, LogsAWarningAndShowsNothing) {
  LogCapture log;
  App app;
  auto& opener = app.SceneRoot().CreateChild("Errors").AddComponent<OpenErrorModal>();
  auto reply = std::make_shared<HttpResponse>();
  reply->message = "Unknown player.";
  opener.OpenWithResponse(reply);
  opener.Open();
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
}
