// A second copy of the client on a data folder whose world another program has open is
// refused with a message that names the folder, before it changes anything.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gameserver/world.h"

TEST(SecondCopy, ASecondClientOnTheSameDataFolderIsRefusedNamingIt) {
  std::string pattern = (std::filesystem::temp_directory_path() / "rv-second-copy-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  const std::filesystem::path data = dir / "data";
  std::filesystem::create_directories(data);
  // The first copy: its world open, as a running client has it.
  auto first = std::make_unique<GameServer::World>(GameServer::WorldOptions{(data / "world.db").string(), nullptr, 1});

  // Drawn offscreen, the world is opened before anything else; in a window, beside the
  // window's making, and the window closes again before the player is told.
  std::ofstream(dir / "one-frame.txt") << "wait 0\n";
  struct Run {
    std::string how, command;
  };
  const std::string client = std::string(RINGVALE_CLIENT_EXE) + " --data-dir '" + dir.string() + "'";
  const std::vector<Run> runs = {
      {"offscreen", client + " --screenshot '" + (dir / "shot.png").string() + "' 2>&1"},
      // (Under the address sanitizer: the GL driver keeps a few allocations to the end.)
      {"in a window", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 " +
                          client + " --in-window --automation '" + (dir / "one-frame.txt").string() + "' 2>&1"},
  };
  auto runOnce = [](const std::string& command, std::string& output) {
    output.clear();
    FILE* run = ::popen(command.c_str(), "r");
    if (!run) return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, run)) output += buffer;
    int status = ::pclose(run);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  std::string output;
  for (const Run& run : runs) {
    SCOPED_TRACE(run.how);
    EXPECT_EQ(runOnce(run.command, output), 1) << output;
    EXPECT_NE(output.find("ringvale: Ringvale is already running with the data folder " + data.string() +
                          ". Close that copy first, or give this one a folder of its own with --data-dir DIR.\n"),
              std::string::npos)
        << output;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));

  // Once the first copy has closed, the same folder starts, either way.
  first.reset();
  for (const Run& run : runs) {
    SCOPED_TRACE(run.how);
    EXPECT_EQ(runOnce(run.command, output), 0) << output;
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
  std::filesystem::remove_all(dir);
}
