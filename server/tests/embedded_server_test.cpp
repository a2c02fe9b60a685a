// Embedded mode: the server starts inside the calling program on a free loopback port,
// makes its data folder private, and stops cleanly (also twice).
#include <sys/stat.h>

#include "server_fixture.h"

namespace ServerTest {
namespace {

TEST(EmbeddedServer, StartsInAFreshFolderOnAFreePortAndStopsCleanly) {
  char pattern[] = "/tmp/rv-embedded-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::string dir = pattern;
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
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace ServerTest
