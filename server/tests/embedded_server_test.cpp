// Embedded mode: the server starts inside the calling program on a free loopback port,
// makes its data folder private, and stops cleanly (also twice).
#include <sys/stat.h>

#include "server_fixture.h"
#include "gameserver/store/world_file.h"
#include "gameserver/world.h"

namespace ServerTest {
namespace {

// A folder of the test's own, removed with everything in it when the test ends.
class EmbeddedServer : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/rv-embedded-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
};

TEST_F(EmbeddedServer, StartsInAFreshFolderOnAFreePortAndStopsCleanly) {
  GameServer::EmbeddedServerOptions options;
  options.dbPath = dir + "/data/ringvale/world.db";
  auto first = GameServer::EmbeddedServer::Start(options);
  options.dbPath = dir + "/other/world.db";
  auto second = GameServer::EmbeddedServer::Start(options);
  EXPECT_GT(first->Port(), 0);
  EXPECT_NE(first->Port(), second->Port());
  EXPECT_EQ(first->BaseUrl(), "http://127.0.0.1:" + std::to_string(first->Port()));

  Player p(first->Port(), "Embedded Roster");
  p.Register();
  EXPECT_GT(p.id(), 0);

  struct stat file {}, folder {};
  ASSERT_EQ(stat((dir + "/data/ringvale/world.db").c_str(), &file), 0);
  ASSERT_EQ(stat((dir + "/data/ringvale").c_str(), &folder), 0);
  EXPECT_EQ(file.st_mode & 0777, 0600u);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);

  first->Stop();
  first->Stop();
  Player late(first->Port(), "Too Late");
  EXPECT_EQ(late.Post("/api/news/checkNews").http, 0) << "nothing listens after a stop";
  second.reset();
  first.reset();
}

// Started while its world is still opening (the client makes its window meanwhile): the
// port is there at once and a call made at once is answered once the world is open. A
// world another program holds is reported by WaitUntilOpen, and then nothing listens, so
// no client waits for an answer that cannot come. A stop while opening is clean.
TEST_F(EmbeddedServer, OpensItsWorldBesideTheCallerAndReportsAWorldItCannotOpen) {
  GameServer::EmbeddedServerOptions options;
  options.dbPath = dir + "/world.db";

  auto server = GameServer::EmbeddedServer::StartOpening(options);
  ASSERT_GT(server->Port(), 0);
  Player early(server->Port(), "Early Bird");
  early.Register();
  EXPECT_GT(early.id(), 0);
  EXPECT_NO_THROW(server->WaitUntilOpen());
  server.reset();

  // Another program has the world open.
  auto holder = std::make_unique<GameServer::World>(GameServer::WorldOptions{options.dbPath, nullptr, 1});
  auto refused = GameServer::EmbeddedServer::StartOpening(options);
  EXPECT_THROW(refused->WaitUntilOpen(), GameServer::WorldInUse);
  EXPECT_THROW(refused->WaitUntilOpen(), GameServer::WorldInUse) << "asked again, the same answer";
  Player turnedAway(refused->Port(), "Turned Away");
  EXPECT_EQ(turnedAway.Post("/api/news/checkNews").http, 0) << "nothing listens";
  refused.reset();
  holder.reset();

  // Stopped, and destroyed, before the world has had time to open.
  for (int i = 0; i < 3; ++i) {
    auto quick = GameServer::EmbeddedServer::StartOpening(options);
    quick->Stop();
  }
  auto quickest = GameServer::EmbeddedServer::StartOpening(options);
  quickest.reset();
}

}  // namespace
}  // namespace ServerTest
