/*
 * Checks which server address wins by passing each command line through ParseOptions and then
 * ChooseServer, with in-memory settings. Two results count in each case: the address returned,
 * where an empty one means the local server, and what the stored setting holds afterwards, because
 * choosing can also save or erase it.
 */
#include <gtest/gtest.h>

#include "app/options.h"
#include "app/server_choice.h"
#include "platform/memory_settings.h"

namespace {
struct Case {
  const char* name;
  std::vector<std::string> args;
  const char* stored;  // nullptr: nothing stored
  std::string expected;
  // What the setting must hold after the choice; nullptr means the key must be gone or never
  // written.
  const char* storedAfter;
};
}  // namespace

TEST(ServerChoice, FlagThenStoredAddressThenTheLocalServer) {
  const Case cases[] = {
      {"nothing anywhere: local", {}, nullptr, "", nullptr},
      {"stored address", {}, "https://ring.example", "https://ring.example", "https://ring.example"},
      {"flag wins over the stored one", {"--server", "http://127.0.0.1:9"}, "https://ring.example",
       "http://127.0.0.1:9", "https://ring.example"},
      {"flag saved", {"--server", "http://127.0.0.1:9", "--save-server"}, nullptr, "http://127.0.0.1:9",
       "http://127.0.0.1:9"},
      {"forgotten", {"--forget-server"}, "https://ring.example", "", nullptr},
      {"a stored non-web address is ignored", {}, "file:///etc/passwd", "", "file:///etc/passwd"},
      {"a trailing slash is the same server", {"--server", "http://127.0.0.1:9/"}, nullptr, "http://127.0.0.1:9",
       nullptr},
      {"saved without its trailing slashes", {"--server", "https://ring.example/game//", "--save-server"}, nullptr,
       "https://ring.example/game", "https://ring.example/game"},
      {"a stored trailing slash too", {}, "https://ring.example/", "https://ring.example", "https://ring.example/"},
      {"a stored address the parser cannot read", {}, "http://a:b@c@127.0.0.1", "", "http://a:b@c@127.0.0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto options = ParseOptions(c.args, error);
    ASSERT_TRUE(options) << error;
    // New settings for each row, so an address saved by one case cannot become the stored address
    // of the next.
    MemorySettings settings;
    if (c.stored) settings.SetString(kServerSettingKey, c.stored);
    EXPECT_EQ(ChooseServer(*options, settings), c.expected);
    if (c.storedAfter)
      EXPECT_EQ(settings.GetString(kServerSettingKey), c.storedAfter);
    else
      EXPECT_FALSE(settings.HasKey(kServerSettingKey));
  }
}

// The refusal comes from the parser, so the choice is never asked to save an address nobody gave.
TEST(ServerChoice, SaveServerNeedsAnAddress) {
  std::string error;
  EXPECT_FALSE(ParseOptions({"--save-server"}, error));
  EXPECT_EQ(error, "--save-server goes with --server URL");
}
