/*
 * Runs a table of addresses through Browser with a launcher that only records them, so no real
 * browser starts. IsOpenable and Open must agree on each address, and a refused one must not reach
 * the launcher.
 */
#include <gtest/gtest.h>

#include "platform/browser.h"
#include "platform/log.h"

TEST(Browser, OpensOnlyHttpAndHttpsAddresses) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://support.example/help", true},
      {"http://chat.example/invite/abc?x=1#top", true},
      {"HTTPS://Example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://files.example/", false},
      {"mailto:someone@example.com", false},
      {"//example.com/no-scheme", false},
      {"example.com", false},
      {"--help", false},
      {"https://exa mple.com/", false},
      {"https://example.com/\n--new-window", false},
      {"https://", false},
      {"", false},
  };
  std::vector<std::string> launched;
  Browser::SetLauncher([&](const std::string& url) {
    launched.push_back(url);
    return true;
  });
  LogCapture log;
  Log::SetEchoToStderr(false);
  size_t expectedLaunches = 0;
  for (const auto& [url, openable] : cases) {
    EXPECT_EQ(Browser::IsOpenable(url), openable) << url;
    EXPECT_EQ(Browser::Open(url), openable) << url;
    if (openable) {
      ++expectedLaunches;
      ASSERT_EQ(launched.size(), expectedLaunches);
      EXPECT_EQ(launched.back(), url) << "handed on exactly as given";
    }
  }
  EXPECT_EQ(launched.size(), expectedLaunches);
  // The launcher reports success each time, so these warnings come from refusals, one for each.
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), cases.size() - expectedLaunches);
  Log::SetEchoToStderr(true);
  // The launcher is shared by the whole process and captures the local launched by reference, so
  // it must not outlive this test.
  Browser::SetLauncher(nullptr);
}
