/*
 * Keeps a settings map in memory and mirrors it to a line-based text file that other processes may
 * share. Construction reads an existing file once; after that each setter goes through Update,
 * which notes the change in pending_, takes the lock, rereads the file, puts pending_ on top and
 * hands the result to Save. Parse and Serialize are each other's inverse and must change together.
 * The lock has to span the reread, the merge and the rename, or a change made by another writer in
 * between would be lost.
 */
#include "platform/file_settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/log.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {
// Parse compares the whole first line with this, so after a change here existing files no longer
// load and are set aside.
constexpr std::string_view kHeader = "ringvale-settings 1";

// Leaves no raw tab or line break in a field, so Parse can split on them. The backslash is doubled
// to tell a literal backslash followed by t from an escaped tab. Appends to `out`, whereas
// Unescape clears it first.
void Escape(std::string_view in, std::string& out) {
  for (char c : in) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
}

bool Unescape(std::string_view in, std::string& out) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    // A backslash at the very end escapes nothing, and reading on would pass the end of the text.
    if (++i == in.size()) return false;
    switch (in[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return false;
    }
  }
  return true;
}

// 64-bit FNV-1a: enough to keep server addresses apart in file names.
uint64_t Fnv1a(std::string_view text) {
  uint64_t h = 14695981039346656037ull;
  // Taken as unsigned: a negative char would sign-extend into the upper bits and give a different
  // file name where char is signed.
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// write may take only part of the data, so what was written is cut off the front and the rest goes
// round again. On false, errno is still that of the failed write, and Save reports it.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// UTC to the second, so two calls within one second give the same text; SetAside adds a counter
// for that case.
std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}
}  // namespace

FileSettings::FileSettings(fs::path file) : file_(std::move(file)) { Load(); }

std::shared_ptr<FileSettings> FileSettings::ForServer(std::string_view serverAddress) {
  return std::make_shared<FileSettings>(Paths::ConfigDir() / FileNameFor(serverAddress));
}

// "LocalHost:8080/A/" is normalised to "localhost:8080/A", the path keeping its case. With no
// scheme the host starts at 0, and the name becomes "server-localhost_8080-", 16 hex digits and
// ".settings".
std::string FileSettings::FileNameFor(std::string_view address) {
  // Trailing slashes and the case of scheme and host do not make another server.
  while (!address.empty() && address.back() == '/') address.remove_suffix(1);
  if (address.empty()) return "local.settings";
  std::string normal(address);
  size_t hostStart = normal.find("://");
  hostStart = hostStart == std::string::npos ? 0 : hostStart + 3;
  size_t hostEnd = normal.find('/', hostStart);
  if (hostEnd == std::string::npos) hostEnd = normal.size();
  for (size_t i = 0; i < hostEnd; ++i)
    if (normal[i] >= 'A' && normal[i] <= 'Z') normal[i] = static_cast<char>(normal[i] - 'A' + 'a');

  std::string readable;
  // Hosts that agree in their first 48 characters, or differ only in replaced ones, get the same
  // readable part; the hash over scheme, host, port and path tells them apart.
  for (size_t i = hostStart; i < hostEnd && readable.size() < 48; ++i) {
    char c = normal[i];
    bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    readable += keep ? c : '_';
  }
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(normal)));
  return "server-" + readable + "-" + hash + ".settings";
}

// One line per value: kind, key and value separated by tabs. The number 7 under "volume" becomes
// i, tab, volume, tab, 7. The last line ends in a newline too, which Parse insists on.
std::string FileSettings::Serialize(const Map& values) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : values) {
    if (auto* text = std::get_if<std::string>(&value)) {
      out += "t\t";
      Escape(key, out);
      out += '\t';
      Escape(*text, out);
    } else {
      out += "i\t";
      Escape(key, out);
      out += '\t';
      out += std::to_string(std::get<int32_t>(value));
    }
    out += '\n';
  }
  return out;
}

// On failure `values` may hold the lines read so far, so ReadFile parses into a map of its own. If
// a key occurs twice, the later line wins.
bool FileSettings::Parse(std::string_view text, Map& values, std::string& error) {
  values.clear();
  size_t lineNo = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    // Every complete line ends in a newline, so a tail without one means the text was cut short,
    // even if what is left would parse.
    if (end == std::string_view::npos) {
      error = "the file ends in the middle of a line";
      return false;
    }
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    ++lineNo;
    if (lineNo == 1) {
      if (line != kHeader) {
        error = "unknown header";
        return false;
      }
      continue;
    }
    size_t tab1 = line.find('\t');
    size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    // Exactly two tabs are accepted. With no first tab, tab2 takes over npos, so an empty line is
    // refused here as well.
    if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos) {
      error = "malformed line " + std::to_string(lineNo);
      return false;
    }
    std::string_view kind = line.substr(0, tab1);
    std::string key, value;
    if (!Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1), key) ||
        !Unescape(line.substr(tab2 + 1), value)) {
      error = "bad escape on line " + std::to_string(lineNo);
      return false;
    }
    if (kind == "t") {
      values[key] = std::move(value);
    } else if (kind == "i") {
      int32_t number = 0;
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
      // The number must use up the whole field: "12x" stops at the x and is refused, as is a value
      // outside int32_t.
      if (ec != std::errc() || ptr != value.data() + value.size() || value.empty()) {
        error = "bad number on line " + std::to_string(lineNo);
        return false;
      }
      values[key] = number;
    } else {
      error = "unknown value kind on line " + std::to_string(lineNo);
      return false;
    }
  }
  if (lineNo == 0) {
    error = "the file is empty";
    return false;
  }
  return true;
}

namespace {
// An exclusive lock on "<file>.lock", held while it lives. The lock file is
// never removed: removing it would let two writers lock two different files.
class FileLock {
 public:
  explicit FileLock(const fs::path& file) {
    fs::path lock = file;
    lock += ".lock";
    // O_CLOEXEC keeps the descriptor out of programs this process starts, where a copy would hold
    // the lock on. O_NOFOLLOW makes the open fail if the lock's name is a symbolic link.
    fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) {
      error_ = std::string("cannot open the lock file: ") + std::strerror(errno);
      return;
    }
    // Blocks until the other holder lets go. The lock belongs to this one open of the file, so two
    // stores in the same process shut each other out too.
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      // The message is built before close, which may change errno.
      error_ = std::string("cannot lock the settings file: ") + std::strerror(errno);
      ::close(fd_);
      fd_ = -1;
      return;
    }
  }
  ~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool Held() const { return fd_ >= 0; }
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};
}  // namespace

void FileSettings::Load() {
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link counts as present and is not taken
  // for a first run.
  if (!fs::exists(fs::symlink_status(file_, ec))) return;  // first run: start clean
  FileLock lock(file_);
  Map loaded;
  // Loaded without a write: reading a file never rewrites it.
  if (ReadFile(loaded) == Read::Loaded) ReplaceAll(std::move(loaded));
  // A file left readable by others (an older copy, a restore) is tightened.
  struct stat st {};
  if (::stat(file_.c_str(), &st) == 0 && (st.st_mode & 0077) != 0) ::chmod(file_.c_str(), 0600);
}

FileSettings::Read FileSettings::ReadFile(Map& values) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(file_, ec))) return Read::Missing;
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    SetAside(std::string("it cannot be opened: ") + std::strerror(errno));
    return Read::SetAside;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // An empty file is no read error; it reaches Parse as empty text and is refused there.
  if (in.bad()) {
    SetAside("it cannot be read");
    return Read::SetAside;
  }
  Map loaded;
  std::string error;
  if (!Parse(buffer.str(), loaded, error)) {
    SetAside(error);
    return Read::SetAside;
  }
  values = std::move(loaded);
  return Read::Loaded;
}

void FileSettings::SetAside(const std::string& reason) {
  fs::path aside = file_;
  aside += ".corrupt-" + Timestamp();
  std::error_code ec;
  // rename would silently replace an earlier file of the same name, so a number is added until the
  // name is free.
  for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n) {
    aside = file_;
    aside += ".corrupt-" + Timestamp() + "-" + std::to_string(n);
  }
  fs::rename(file_, aside, ec);
  if (ec)
    Log::Warning("The settings file " + file_.string() + " could not be used (" + reason +
                 ") nor moved aside (" + ec.message() + "); starting with empty settings.");
  else
    Log::Warning("The settings file " + file_.string() + " could not be used (" + reason +
                 "); it was moved to " + aside.string() + " and the client starts with empty settings.");
}

void FileSettings::SetString(std::string_view key, std::string_view value) {
  Update(key, Value(std::string(value)));
}

void FileSettings::SetInt(std::string_view key, int32_t value) { Update(key, Value(value)); }

void FileSettings::DeleteKey(std::string_view key) { Update(key, std::nullopt); }

// With a=1 in memory, a=1 and b=2 on disk and a change to a=3, the file and the memory both end up
// with a=3 and b=2. If the lock or the write fails, memory still takes the change and pending_
// keeps it for the next call.
void FileSettings::Update(std::string_view key, std::optional<Value> value) {
  pending_.insert_or_assign(std::string(key), std::move(value));
  // What is held now stands in for a file that is missing, set aside or out of reach.
  Map values = Values();
  std::string error;
  std::optional<FileLock> lock;
  fs::path dir = file_.parent_path();
  if (dir.empty() || Paths::EnsurePrivateDir(dir, &error)) {
    lock.emplace(file_);
    if (!lock->Held()) error = lock->Error();
  }
  const bool locked = lock && lock->Held();
  Map onDisk;
  const bool read = locked && ReadFile(onDisk) == Read::Loaded;
  if (read) values = onDisk;
  for (const auto& [k, v] : pending_) {
    if (v)
      values.insert_or_assign(k, *v);
    else if (auto it = values.find(k); it != values.end())
      values.erase(it);
  }
  // Nothing to write when the file already says all of it.
  const bool ok = locked && ((read && values == onDisk) || Save(values, error));
  lock.reset();
  ReplaceAll(std::move(values));
  if (ok) pending_.clear();
  // Warns only on the first of a run of failures; a successful write arms the warning again.
  if (!ok && !saveFailed_) Log::Warning("Could not save the settings to " + file_.string() + ": " + error);
  saveFailed_ = !ok;
}

void FileSettings::RemoveStaleTempFiles() const {
  // Under the lock no other writer is between creating and renaming its temp
  // file, so any temp file of ours is left from a writer that was killed.
  const std::string prefix = file_.filename().string() + ".tmp-";
  std::error_code ec;
  // A bare file name has an empty parent path, which cannot be listed, so the current folder is
  // named outright.
  fs::path dir = file_.parent_path().empty() ? fs::path(".") : file_.parent_path();
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().filename().string().rfind(prefix, 0) == 0) fs::remove(it->path(), ec);
}

// The caller must hold the lock, since leftover temp files are deleted first and a live writer's
// would go with them.
bool FileSettings::Save(const Map& values, std::string& error) {
  fs::path dir = file_.parent_path();
  RemoveStaleTempFiles();
  // A temp file of this write's own: a name no other writer can have.
  std::string temp = file_.string() + ".tmp-XXXXXX";
  // Replaces the X's inside `temp` itself, so the rename and unlink below use the name really
  // created.
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    error = std::string("cannot create the temp file: ") + std::strerror(errno);
    return false;
  }
  std::string text = Serialize(values);
  // The data is flushed before the rename; otherwise a crash could leave the new name on a file
  // whose contents never reached the disk.
  bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  if (!ok) error = std::string("cannot write the temp file: ") + std::strerror(errno);
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = std::string("cannot close the temp file: ") + std::strerror(errno);
  }
  if (ok && ::rename(temp.c_str(), file_.c_str()) != 0) {
    ok = false;
    error = std::string("cannot replace the file: ") + std::strerror(errno);
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new file is already in place, so failing to open the folder does not count as a failed
  // save.
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}
