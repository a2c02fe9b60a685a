// The world's file on disk: private modes for it and SQLite's companion files, and one
// program at a time on it (another copy of the client, or a ringvale-server, is refused).
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>

#include "server_fixture.h"

namespace ServerTest {
namespace {

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

class WorldFiles : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    server_.reset();  // each test opens the worlds it needs
  }
  GameServer::WorldOptions Options(const std::string& path) const {
    return GameServer::WorldOptions{path, clock_, 7};
  }
};

TEST_F(WorldFiles, AWorldLeftReadableByOthersIsTightenedWithItsCompanions) {
  const std::string db = dir_ + "/old.db";
  // A world written under a loose umask, still open elsewhere in WAL mode, so its
  // -wal and -shm files exist; everything made readable by all.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, "PRAGMA journal_mode=WAL; CREATE TABLE t (x); INSERT INTO t VALUES (1);", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    ASSERT_EQ(::chmod((db + suffix).c_str(), 0644), 0) << suffix;
  }
  {
    GameServer::World world(Options(db));
    for (const char* suffix : {"", "-wal", "-shm", ".lock"}) EXPECT_EQ(ModeOf(db + suffix), 0600u) << suffix;
  }
  sqlite3_close(raw);

  // A new world under the same loose umask: SQLite's own files come out private too.
  mode_t old = ::umask(022);
  {
    GameServer::World fresh(Options(dir_ + "/new.db"));
    for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_EQ(ModeOf(dir_ + "/new.db" + suffix), 0600u) << suffix;
  }
  ::umask(old);
}

TEST_F(WorldFiles, OneProgramAtATimeServesAWorld) {
  const std::string db = DbPath();
  auto first = std::make_unique<GameServer::World>(Options(db));
  try {
    GameServer::World second(Options(db));
    ADD_FAILURE() << "a second world opened on " << db;
  } catch (const GameServer::WorldInUse& e) {
    EXPECT_EQ(e.File(), db);
    EXPECT_NE(std::string(e.what()).find(db), std::string::npos) << e.what();
  }
  // Once the first has gone, the world opens again.
  first.reset();
  EXPECT_NO_THROW(GameServer::World again(Options(db)));
}

TEST_F(WorldFiles, TheServerProgramRefusesAWorldAnotherProgramHasOpen) {
  GameServer::World held(Options(DbPath()));
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(out[1], STDERR_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    const std::string db = DbPath();
    ::execl(RINGVALE_SERVER_EXE, RINGVALE_SERVER_EXE, "--port", "0", "--db", db.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string output;
  FILE* f = ::fdopen(out[0], "r");
  char line[1024];
  bool serving = false;
  while (f && std::fgets(line, sizeof line, f)) {
    output += line;
    // A server that started serving would never end by itself.
    if (output.find("listening") != std::string::npos) {
      serving = true;
      ::kill(pid, SIGKILL);
      break;
    }
  }
  if (f) std::fclose(f);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_FALSE(serving) << output;
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 1) << output;
  EXPECT_NE(output.find("the world " + DbPath() + " is already open in another Ringvale program"), std::string::npos)
      << output;
}

}  // namespace
}  // namespace ServerTest
