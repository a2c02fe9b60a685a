// The world survives restarts: a clean stop of the embedded server, and a kill of the
// ringvale-server program in the middle of its life.
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "server_fixture.h"

namespace ServerTest {
namespace {

class Restart : public ServerFixture {};

TEST_F(Restart, AnEmbeddedRestartKeepsTheWorldAndTheSessions) {
  auto a = Registered("Durable Roster");
  int64_t w = a->HireNamed("Durable Dan");
  ASSERT_GT(w, 0);
  int64_t balance = a->Balance();
  RestartServer();
  // The port may differ after a restart; the session cookie still holds.
  auto again = NewPlayer("Durable Roster");
  again->SetCookie(a->cookie());
  Reply r = again->Post("/api/wrestler/getMyWrestlers", {{"retired", "0"}, {"keyword", ""}});
  ASSERT_EQ(r.Status(), 0) << r.body;
  ASSERT_EQ(Items(r.root, "wrestlers").size(), 1u);
  EXPECT_EQ(Text(Items(r.root, "wrestlers").at(0)["wrestler"], "name"), "Durable Dan");
  EXPECT_EQ(again->Balance(), balance);
}

// The real program on a free port: started, read for its port, and killed at will.
class ServerProcess {
 public:
  ServerProcess(const std::string& db) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execl(RINGVALE_SERVER_EXE, RINGVALE_SERVER_EXE, "--port", "0", "--db", db.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    FILE* f = fdopen(out[0], "r");
    char line[512] = {};
    if (f && fgets(line, sizeof line, f)) {
      std::string text = line;
      auto at = text.find("127.0.0.1:");
      if (at != std::string::npos) port_ = std::atoi(text.c_str() + at + 10);
    }
    if (f) fclose(f);
  }
  ~ServerProcess() { Kill(SIGKILL); }
  int port() const { return port_; }
  // Sends the signal and reaps the process; returns its wait status.
  int Kill(int signal) {
    if (pid_ <= 0) return -1;
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

TEST_F(Restart, AKilledServerKeepsEverythingItAnswered) {
  server_.reset();  // the fixture's own server is not needed here
  std::string db = dir_ + "/killed.db";
  std::string token, cookie;
  int64_t wrestler = 0;
  {
    ServerProcess first(db);
    ASSERT_GT(first.port(), 0);
    Player p(first.port(), "Survivor Roster");
    p.Register();
    token = p.token();
    cookie = p.cookie();
    wrestler = p.HireNamed("Survivor Sue");
    ASSERT_GT(wrestler, 0);
    int status = first.Kill(SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(status));
  }
  ServerProcess second(db);
  ASSERT_GT(second.port(), 0);
  Player p(second.port(), "Survivor Roster");
  Reply login = p.Post("/api/session/loginWithToken", {{"token", token}, {"appVersion", "1"}, {"platform", "android"}});
  ASSERT_EQ(login.Status(), 0) << login.body;
  Reply list = p.Post("/api/wrestler/getMyWrestlers", {{"retired", "0"}, {"keyword", ""}});
  ASSERT_EQ(Items(list.root, "wrestlers").size(), 1u) << list.body;
  EXPECT_EQ(Int(Items(list.root, "wrestlers").at(0), "id"), wrestler);
  Player old(second.port(), "Survivor Roster");
  old.SetCookie(cookie);
  EXPECT_EQ(old.Post("/api/user/getCurrentBalance").Status(), 0);
  // A polite stop ends with status 0.
  int status = second.Kill(SIGTERM);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(ServerProgram, AnswersHelpAndRefusesBadArguments) {
  auto run = [](const std::string& args) {
    std::string cmd = std::string(RINGVALE_SERVER_EXE) + " " + args + " > /dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(run("--help"), 0);
  EXPECT_EQ(run("--port"), 2);
  EXPECT_EQ(run("--port abc"), 2);
  EXPECT_EQ(run("--port 70000"), 2);
  EXPECT_EQ(run("--bogus"), 2);
}

}  // namespace
}  // namespace ServerTest
