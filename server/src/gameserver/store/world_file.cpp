#include "gameserver/store/world_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace GameServer {

namespace {

// Tightens an existing file to 0600 without following a link put in its place.
void MakePrivate(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  ::fchmod(fd, 0600);
  ::close(fd);
}

}  // namespace

WorldInUse::WorldInUse(const std::string& file)
    : std::runtime_error("the world " + file + " is already open in another Ringvale program"), file_(file) {}

WorldFile::WorldFile(const std::string& path) {
  if (path.empty() || path == ":memory:") return;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty() && !std::filesystem::exists(parent)) {
    std::filesystem::create_directories(parent);
    std::filesystem::permissions(parent, std::filesystem::perms::owner_all);
  }
  std::string lock = path + ".lock";
  lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lockFd_ < 0)
    throw std::runtime_error("cannot open the world's lock file " + lock + ": " + std::strerror(errno));
  while (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    int error = errno;
    ::close(lockFd_);
    lockFd_ = -1;
    if (error == EWOULDBLOCK) throw WorldInUse(path);
    throw std::runtime_error("cannot lock the world " + path + ": " + std::strerror(error));
  }
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::fchmod(fd, 0600);
    ::close(fd);
  }
  // SQLite gives the files it creates the world file's mode, but files left from before
  // keep theirs.
  for (const char* companion : {"-wal", "-shm", "-journal"}) MakePrivate(path + companion);
  MakePrivate(lock);
}

WorldFile::~WorldFile() {
  if (lockFd_ >= 0) ::close(lockFd_);  // closing lets the lock go
}

}  // namespace GameServer
