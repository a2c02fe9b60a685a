// A second copy of the client on a data folder whose world another program has open is
// refused with a message that names the folder, before it changes anything.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "gameserver/world.h"

TEST(SecondCopy, ASecondClientOnTheSameDataFolderIsRefusedNamingIt) {
  std::string pattern = (std::filesystem::temp_directory_path() / "rv-second-copy-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  const std::filesystem::path data = dir / "data";
  std::filesystem::create_directories(data);
  // The first copy: its world open, as a running client has it.
  auto first = std::make_unique<GameServer::World>(GameServer::WorldOptions{(data / "world.db").string(), nullptr, 1});

  const std::string command = std::string(RINGVALE_CLIENT_EXE) + " --data-dir '" + dir.string() +
                              "' --screenshot '" + (dir / "shot.png").string() + "' 2>&1";
  FILE* run = ::popen(command.c_str(), "r");
  ASSERT_NE(run, nullptr);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, run)) output += buffer;
  int status = ::pclose(run);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 1) << output;
  EXPECT_NE(output.find("\nringvale: Ringvale is already running with the data folder " + data.string() +
                        ". Close that copy first, or give this one a folder of its own with --data-dir DIR.\n"),
            std::string::npos)
      << output;
  EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));

  // Once the first copy has closed, the same folder starts.
  first.reset();
  run = ::popen(command.c_str(), "r");
  ASSERT_NE(run, nullptr);
  output.clear();
  while (std::fgets(buffer, sizeof buffer, run)) output += buffer;
  status = ::pclose(run);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
  std::filesystem::remove_all(dir);
}
