#pragma once
// Copies the write-ahead log back into the world's file on a thread of its own. SQLite
// would otherwise do it inside whichever call's commit passes the log's threshold, while
// that call holds the world's lock and every writer waits behind it. A passive checkpoint
// on a connection of its own blocks neither the writer nor the readers; the log starts
// over once a checkpoint has caught up with it (forced when the log grows long).
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace GameServer {

class Db;

class Checkpointer {
 public:
  // Takes the checkpoints of `writer` (whose log is the world file's at `path`) over.
  Checkpointer(const std::string& path, Db& writer);
  ~Checkpointer();
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

 private:
  void Loop();

  Db& writer_;
  std::unique_ptr<Db> db_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool due_ = false;
  int pages_ = 0;  // in the log at the last commit
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace GameServer
