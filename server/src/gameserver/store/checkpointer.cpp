#include "gameserver/store/checkpointer.h"

#include <iostream>

#include "gameserver/store/db.h"

namespace GameServer {

namespace {
// SQLite's own threshold for its automatic checkpoint.
constexpr int kCheckpointPages = 1000;
// Reads running beside the writer keep a passive checkpoint from ever catching up with
// the log, so the log would grow for as long as the load lasts. Past this, the
// checkpoint waits (a few milliseconds) for the reads under way to end and starts the
// log over; writers wait for it meanwhile.
constexpr int kRestartPages = 4 * kCheckpointPages;
}  // namespace

Checkpointer::Checkpointer(const std::string& path, Db& writer) : writer_(writer), db_(std::make_unique<Db>(path)) {
  writer_.OnCommitToLog([this](int pages) {
    if (pages < kCheckpointPages) return;
    std::lock_guard<std::mutex> lock(mutex_);
    due_ = true;
    pages_ = pages;
    wake_.notify_one();
  });
  thread_ = std::thread([this] { Loop(); });
}

Checkpointer::~Checkpointer() {
  writer_.OnCommitToLog(nullptr);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void Checkpointer::Loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return due_ || stopping_; });
    if (stopping_) return;
    due_ = false;
    const bool restart = pages_ >= kRestartPages;
    lock.unlock();
    try {
      db_->Exec(restart ? "PRAGMA wal_checkpoint(RESTART)" : "PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const std::exception& error) {
      std::cerr << "ringvale-server: the world's log could not be copied back: " << error.what() << "\n";
    }
    lock.lock();
  }
}

}  // namespace GameServer
