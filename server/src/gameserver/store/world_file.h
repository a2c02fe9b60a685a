#pragma once
// The world's file on disk, made ready before SQLite opens it. It holds the players'
// (hashed) secrets, so its folder is private and the file and SQLite's companions
// ("-wal", "-shm", "-journal") are readable by their owner only. One program at a time
// serves a world: each handler runs under a lock of its process, which another process
// does not see, so a second program on the same file is refused.
#include <stdexcept>
#include <string>

namespace GameServer {

// The world file is open in another program (another client playing locally, or a
// ringvale-server): it says which file.
class WorldInUse : public std::runtime_error {
 public:
  explicit WorldInUse(const std::string& file);
  const std::string& File() const { return file_; }

 private:
  std::string file_;
};

class WorldFile {
 public:
  // Creates the folder (0700) and the file (0600), tightens an existing file and its
  // companions to 0600, and takes the exclusive lock "<file>.lock" for as long as this
  // lives; throws WorldInUse when another program holds it. An in-memory world
  // (":memory:") has no file, and nothing is done for it.
  explicit WorldFile(const std::string& path);
  ~WorldFile();
  WorldFile(const WorldFile&) = delete;
  WorldFile& operator=(const WorldFile&) = delete;

 private:
  int lockFd_ = -1;
};

}  // namespace GameServer
