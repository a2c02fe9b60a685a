/*
 * Checks the in-memory and file-backed settings stores, the file names given to servers, and the
 * folders that Paths reports. The file tests work in a temporary folder of their own and mostly
 * write through one FileSettings and read through a second, so they check what reached the disk
 * and not what the first still held in memory. The file they expect is a header line followed by
 * one line per value, with kind, key and value separated by tabs. The stderr echo, data folder,
 * environment, file size limit and current store belong to the whole process, so a change left in
 * place reaches later tests.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "platform/file_settings.h"
#include "platform/log.h"
#include "platform/memory_settings.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {
// Returns the bytes unchanged. A file that cannot be opened gives an empty string, the same as an
// empty file.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
// Replaces any earlier content. The stream closes on return, so the text can be read back straight
// away.
void WriteFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}
// The mask drops the file type and keeps the permission bits along with setuid, setgid and sticky.
// If stat fails, the test is marked failed and the result is 0.
mode_t ModeOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

// Files of this process cannot grow beyond `bytes` while it lives, as on a
// full disk: a write past it fails with EFBIG (the signal that would end the
// process is ignored meanwhile).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Ignored before the limit drops, so there is no moment when an oversized write could end the
    // process.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Starts from the old values so that only the soft limit changes. An unprivileged process may
    // raise its soft limit again up to the hard one, but could not undo a lowered hard limit.
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undone in reverse: the limit is lifted before the signal gets its old handling back.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

// Gives each test a fresh folder and silences the warnings that the tests provoke on purpose.
class SettingsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so it needs this modifiable string and
    // not a constant.
    std::string pattern = (fs::temp_directory_path() / "rv-settings-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    Log::SetEchoToStderr(false);
  }
  void TearDown() override {
    Log::SetEchoToStderr(true);
    // Undoes the data folder that a test may have set, which would otherwise point later tests at
    // a deleted folder.
    Paths::SetDataDir({});
    // The owner's rights come back first, because the folder cannot be emptied without them.
    fs::permissions(root_, fs::perms::owner_all);
    fs::remove_all(root_);
  }
  // Files in `dir` whose names start with `prefix`.
  std::vector<fs::path> Matching(const fs::path& dir, const std::string& prefix) {
    // rfind with position 0 can match only at the very start, which makes it a starts-with test.
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    return out;
  }
  fs::path root_;
};
}  // namespace

TEST(MemorySettings, KeepsTextAndNumbersApartByKind) {
  MemorySettings s;
  EXPECT_FALSE(s.HasKey("token"));
  EXPECT_EQ(s.GetString("token", "none"), "none");
  s.SetString("token", "abc");
  s.SetInt("lastNewsCount", 12);
  EXPECT_TRUE(s.HasKey("token"));
  EXPECT_EQ(s.GetString("token"), "abc");
  EXPECT_EQ(s.GetInt("lastNewsCount"), 12);
  // Reading a value as the other kind gives the fallback, not a conversion.
  EXPECT_EQ(s.GetInt("token", -1), -1);
  EXPECT_EQ(s.GetString("lastNewsCount", "x"), "x");
  // A key changes kind when it is set as the other kind.
  s.SetInt("token", 3);
  EXPECT_EQ(s.GetInt("token"), 3);
  // The text is gone and not hidden behind the number: a key holds one kind at a time.
  EXPECT_EQ(s.GetString("token"), "");
  s.DeleteKey("token");
  EXPECT_FALSE(s.HasKey("token"));
  // Deleting a key that does not exist is allowed and does nothing.
  s.DeleteKey("never-there");
}

TEST(MemorySettings, CurrentIsAnInMemoryStoreUntilOneIsInstalled) {
  auto mine = std::make_shared<MemorySettings>();
  Settings::SetCurrent(mine);
  Settings::Current().SetString("firstLoad", "Y");
  EXPECT_EQ(mine->GetString("firstLoad"), "Y");
  // Null takes the installed store out again, and Current() still returns a usable store that
  // knows nothing of the key set above.
  Settings::SetCurrent(nullptr);
  EXPECT_FALSE(Settings::Current().HasKey("firstLoad"));
}

TEST_F(SettingsFiles, ValuesSurviveReopeningWhateverTheyHold) {
  struct Case {
    std::string key;
    std::string text;
  };
  // Tab and newline separate the fields and lines of the file and backslash is its escape, so each
  // appears in a key and in a value. The text with a backslash before an n must not come back with
  // a line break.
  const std::vector<Case> cases = {
      {"token", "d41d8cd98f00b204e9800998ecf8427e"},
      {"empty", ""},
      {"tab\tkey", "a\tb"},
      {"new\nline", "first\nsecond\r\nthird"},
      {"back\\slash", "C:\\path\\n not a newline\\"},
      {"unicode", "Müller \xF0\x9F\x92\xAA"},
      {"spaces", "  leading and trailing  "},
  };
  fs::path file = root_ / "config" / "local.settings";
  {
    FileSettings s(file);
    for (auto& c : cases) s.SetString(c.key, c.text);
    // The smallest 32-bit integer, written as a sum because 2147483648 is itself too large for an
    // int.
    s.SetInt("lastNewsID", -2147483647 - 1);
    s.SetInt("terms", 1);
    EXPECT_FALSE(s.SaveFailed());
  }
  FileSettings again(file);
  for (auto& c : cases) EXPECT_EQ(again.GetString(c.key, "missing"), c.text) << c.key;
  EXPECT_EQ(again.GetInt("lastNewsID"), -2147483647 - 1);
  EXPECT_EQ(again.GetInt("terms"), 1);
  // The two numbers come on top of the text cases. A key or value that broke its line apart would
  // change the count or the contents.
  EXPECT_EQ(again.Values().size(), cases.size() + 2);
  again.DeleteKey("terms");
  // A third store opened at once no longer sees the key, so a deletion is saved immediately like
  // any other change.
  EXPECT_FALSE(FileSettings(file).HasKey("terms"));
}

TEST_F(SettingsFiles, FileIsPrivateInAPrivateFolder) {
  fs::path dir = root_ / "nested" / "ringvale";
  // Neither folder level exists yet, so the first save has to create both.
  FileSettings s(dir / "local.settings");
  EXPECT_FALSE(fs::exists(dir)) << "nothing is written before the first change";
  s.SetString("token", "secret");
  // The folder is open to its owner alone, and the file can be read and written only by its owner.
  EXPECT_EQ(ModeOf(dir), 0700u);
  EXPECT_EQ(ModeOf(dir / "local.settings"), 0600u);
}

TEST_F(SettingsFiles, LoosePermissionsAreTightened) {
  fs::path dir = root_ / "ringvale";
  fs::create_directories(dir);
  fs::permissions(dir, fs::perms::all);
  WriteFile(dir / "local.settings", "ringvale-settings 1\nt\ttoken\tabc\n");
  fs::permissions(dir / "local.settings", fs::perms::owner_read | fs::perms::owner_write |
                                              fs::perms::group_read | fs::perms::others_read);
  FileSettings s(dir / "local.settings");
  EXPECT_EQ(s.GetString("token"), "abc");
  // Checked before anything is written, so opening the store must have tightened the file by
  // itself. The folder is checked after the first change.
  EXPECT_EQ(ModeOf(dir / "local.settings"), 0600u);
  s.SetInt("terms", 1);
  EXPECT_EQ(ModeOf(dir), 0700u);
}

TEST_F(SettingsFiles, EveryChangeReplacesTheFileByRename) {
  fs::path file = root_ / "local.settings";
  FileSettings s(file);
  s.SetString("token", "one");
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  // The old file still exists while its replacement is written, so the two cannot share an inode
  // number and the comparison below is reliable.
  s.SetString("token", "two");
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  // A new inode: the file was replaced whole, not rewritten in place.
  EXPECT_NE(before.st_ino, after.st_ino);
  // The whole file is compared: the header and a single line for the key, with nothing left of the
  // earlier value.
  EXPECT_EQ(ReadFile(file), "ringvale-settings 1\nt\ttoken\ttwo\n");
  EXPECT_TRUE(Matching(root_, "local.settings.tmp").empty()) << "no temp file is left behind";
}

TEST_F(SettingsFiles, AFailedWriteKeepsTheOldFileWhole) {
  fs::path file = root_ / "local.settings";
  fs::path lockName = root_ / "local.settings.lock";
  // One way to make a save fail. The failure lasts as long as the object returned by fail, or
  // until mend is called for a cause that no object holds.
  struct Case {
    const char* what;
    std::function<std::unique_ptr<FileSizeLimit>()> fail;  // keeps the write failing while held
    std::function<void()> mend;
  };
  // The limit of 8 bytes is shorter than the header line, which takes 20 with its newline, so no
  // save can fit under it.
  const Case cases[] = {
      // The disk is full: the temp file cannot take the text.
      {"a full disk", [] { return std::make_unique<FileSizeLimit>(8); }, [] {}},
      // The lock cannot be had: a folder stands where its file would be.
      {"no lock",
       [&] {
         // An earlier save may have left its lock file here, and a folder cannot be created over
         // it.
         fs::remove(lockName);
         fs::create_directory(lockName);
         // Nothing to hold: the folder itself keeps the lock from being taken until mend removes
         // it.
         return std::unique_ptr<FileSizeLimit>();
       },
       [&] { fs::remove(lockName); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileSettings s(file);
    s.SetString("token", "kept");
    const std::string good = ReadFile(file);
    {
      // Lives to the end of this block, so the size limit is lifted before the next good write.
      auto failing = c.fail();
      LogCapture log;
      s.SetString("token", "lost");
      EXPECT_TRUE(s.SaveFailed());
      EXPECT_EQ(ReadFile(file), good);
      EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
      // The value is still held for this run.
      EXPECT_EQ(s.GetString("token"), "lost");
    }
    c.mend();
    EXPECT_TRUE(Matching(root_, "local.settings.tmp").empty()) << "the failed temp file is removed";
    // The next good write stores it.
    s.SetInt("terms", 1);
    EXPECT_FALSE(s.SaveFailed());
    // Only "terms" was set since the failure, yet "lost" is on disk too, because a save writes all
    // the values the store holds and not just the changed one.
    EXPECT_EQ(FileSettings(file).GetString("token"), "lost");
    EXPECT_EQ(FileSettings(file).GetInt("terms"), 1);
    // Removed so that the next case has to write the key again to pass.
    s.DeleteKey("terms");
  }
}

TEST_F(SettingsFiles, AnUnreadableFileIsSetAsideAndTheStoreStartsClean) {
  // One bad line condemns the whole file, and so does an empty one. The missing final newline is
  // what gives away a file cut off mid-line, and 2147483648 is one above the largest 32-bit
  // integer.
  const std::vector<std::pair<std::string, std::string>> broken = {
      {"empty", ""},
      {"no header", "t\ttoken\tabc\n"},
      {"other format", "{\"token\": \"abc\"}\n"},
      {"cut mid-line", "ringvale-settings 1\nt\ttoken\tab"},
      {"missing field", "ringvale-settings 1\nt\ttoken\n"},
      {"extra field", "ringvale-settings 1\nt\ttoken\ta\tb\n"},
      {"bad escape", "ringvale-settings 1\nt\ttoken\tab\\x\n"},
      {"not a number", "ringvale-settings 1\ni\tterms\tone\n"},
      {"number too big", "ringvale-settings 1\ni\tterms\t2147483648\n"},
      {"unknown kind", "ringvale-settings 1\nf\tterms\t1.5\n"},
  };
  for (auto& [name, text] : broken) {
    SCOPED_TRACE(name);
    fs::path dir = root_ / ("case-" + std::to_string(&name - &broken[0].first));
    fs::create_directories(dir);
    fs::path file = dir / "local.settings";
    WriteFile(file, text);
    LogCapture log;
    FileSettings s(file);
    EXPECT_TRUE(s.Values().empty());
    ASSERT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    // The end of the name varies, so the file is looked up by its prefix. There must be exactly
    // one.
    auto aside = Matching(dir, "local.settings.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), text) << "the damaged file is kept as it was";
    // The damaged file was moved and not copied, so nothing stands at the old path until the next
    // save creates it.
    EXPECT_FALSE(fs::exists(file));
    s.SetString("token", "fresh");
    EXPECT_EQ(FileSettings(file).GetString("token"), "fresh");
  }
}

TEST_F(SettingsFiles, OneServersTokenIsUntouchedByAnothers) {
  // ForServer finds its folder through Paths, so this keeps its files inside the test's folder.
  Paths::SetDataDir(root_);
  auto local = FileSettings::ForServer("");
  auto a = FileSettings::ForServer("https://a.example");
  auto b = FileSettings::ForServer("https://b.example");
  local->SetString("token", "local-token");
  a->SetString("token", "a-token");
  b->SetString("token", "b-token");
  b->SetInt("lastNewsCount", 9);
  // From here on the stores are opened anew, so the values come from the files and not from the
  // three objects above.
  EXPECT_EQ(FileSettings::ForServer("")->GetString("token"), "local-token");
  EXPECT_EQ(FileSettings::ForServer("https://a.example")->GetString("token"), "a-token");
  EXPECT_FALSE(FileSettings::ForServer("https://a.example")->HasKey("lastNewsCount"));
  // The trailing slash does not make it another server; it leads to the same file.
  EXPECT_EQ(FileSettings::ForServer("https://b.example/")->GetString("token"), "b-token");
  EXPECT_EQ(a->File().parent_path(), root_ / "config");
}

TEST(SettingsFileNames, AreSafeAndKeepServersApart) {
  EXPECT_EQ(FileSettings::FileNameFor(""), "local.settings");
  // The same server however it is written.
  EXPECT_EQ(FileSettings::FileNameFor("https://Game.Example/"), FileSettings::FileNameFor("https://game.example"));
  // Different servers, ports or paths are different stores.
  EXPECT_NE(FileSettings::FileNameFor("https://game.example"), FileSettings::FileNameFor("https://game.example:8443"));
  EXPECT_NE(FileSettings::FileNameFor("https://game.example/a"), FileSettings::FileNameFor("https://game.example/b"));
  EXPECT_NE(FileSettings::FileNameFor("http://127.0.0.1:1"), FileSettings::FileNameFor("http://127.0.0.1:2"));
  // Nothing in the address chooses a path.
  for (const std::string& address : std::vector<std::string>{"../../etc/passwd", "https://../../x", "/abs/path", "https://a.example/../../..",
                              "..", ".", std::string(300, 'a'), "https://h\nost\\x"}) {
    std::string name = FileSettings::FileNameFor(address);
    EXPECT_EQ(name.find('/'), std::string::npos) << address;
    EXPECT_EQ(name.find('\\'), std::string::npos) << address;
    EXPECT_EQ(name.find('\n'), std::string::npos) << address;
    // The fixed prefix keeps names made from an address apart from local.settings and from special
    // names such as "..".
    EXPECT_EQ(name.rfind("server-", 0), 0u) << address;
    // An address of 300 characters must still give a short name, since common file systems limit a
    // name to 255 bytes.
    EXPECT_LT(name.size(), 100u) << address;
  }
}

TEST(Paths, FollowXdgUnlessADataDirIsGiven) {
  const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
  const char* oldState = std::getenv("XDG_STATE_HOME");
  const char* oldHome = std::getenv("HOME");
  // Copied before the first setenv, which may invalidate the pointers that getenv returned.
  // Afterwards the pointers only tell whether a variable was set at all.
  std::string savedConfig = oldConfig ? oldConfig : "", savedState = oldState ? oldState : "",
              savedHome = oldHome ? oldHome : "";

  ::setenv("HOME", "/home/player", 1);
  ::setenv("XDG_CONFIG_HOME", "/xdg/config", 1);
  ::setenv("XDG_STATE_HOME", "relative/state", 1);  // not absolute: ignored
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Paths::ConfigDir(), fs::path("/xdg/config/ringvale"));
  // The relative value is passed over and the path falls back to the default under HOME, just as
  // it does below for the data folder, whose variable is unset.
  EXPECT_EQ(Paths::StateDir(), fs::path("/home/player/.local/state/ringvale"));
  EXPECT_EQ(Paths::DataDir(), fs::path("/home/player/.local/share/ringvale"));

  // A data folder overrides all three variables at once, and each kind of file gets a subfolder of
  // its own.
  Paths::SetDataDir("/portable");
  EXPECT_EQ(Paths::ConfigDir(), fs::path("/portable/config"));
  EXPECT_EQ(Paths::DataDir(), fs::path("/portable/data"));
  EXPECT_EQ(Paths::StateDir(), fs::path("/portable/state"));
  Paths::SetDataDir({});
  EXPECT_EQ(Paths::ConfigDir(), fs::path("/xdg/config/ringvale"));

  auto restore = [](const char* name, const char* old, const std::string& saved) {
    // A variable that did not exist before is removed again and not left behind as an empty one.
    if (old) ::setenv(name, saved.c_str(), 1);
    else ::unsetenv(name);
  };
  restore("XDG_CONFIG_HOME", oldConfig, savedConfig);
  restore("XDG_STATE_HOME", oldState, savedState);
  restore("HOME", oldHome, savedHome);
}

// Two copies of the client on one settings file: each process writes keys of
// its own, one change at a time, and tells the test how far it got; both are
// then killed mid-stream. The file must still read cleanly and hold every key
// either one had finished writing, and the token written before them.
TEST_F(SettingsFiles, TwoProcessesWritingOneFileLoseNothing) {
  fs::path file = root_ / "config" / "local.settings";
  FileSettings(file).SetString("token", "shared-token");
  constexpr int kEach = 120;  // writes each process finishes before the kill

  struct Writer {
    pid_t pid = -1;
    int progress = -1;  // read end of the pipe the writer reports on
    // Starts at -1 because 0 is already a finished write.
    int done = -1;      // the last index it reported written
  };
  Writer writers[2];
  for (int w = 0; w < 2; ++w) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      // Opened after the fork, so each process has a store of its own and the two meet only
      // through the file.
      FileSettings mine(file);
      // Different prefixes keep the keys apart, so a missing key can only mean that one process
      // overwrote the other's save.
      const std::string prefix = w == 0 ? "a" : "b";
      for (int i = 0;; ++i) {
        mine.SetInt(prefix + std::to_string(i), i);
        // Sent only after SetInt has returned, so a number in the pipe stands for a finished save.
        // A write this small reaches a pipe whole. _exit skips the cleanup of the test program,
        // which belongs to the parent.
        if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(1);
      }
    }
    ::close(fds[1]);
    // The parent's copy of the write end is closed by now, before the next fork. Once the writer
    // is killed nobody holds it open, and the last read loop below sees the end of the pipe
    // instead of blocking.
    writers[w].pid = pid;
    writers[w].progress = fds[0];
  }
  // Wait until both have written their share (each keeps going meanwhile).
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while ((writers[0].done < kEach || writers[1].done < kEach) && std::chrono::steady_clock::now() < until) {
    for (Writer& w : writers) {
      // A writer that has done its share keeps writing; its further reports stay in the pipe until
      // they are read after the kill.
      if (w.done >= kEach) continue;
      int i = 0;
      if (::read(w.progress, &i, sizeof i) == sizeof i) w.done = i;
    }
  }
  for (Writer& w : writers) {
    ::kill(w.pid, SIGKILL);
    int status = 0;
    ::waitpid(w.pid, &status, 0);
    // What was reported before the kill is on disk; read what is left in the pipe.
    int i = 0;
    while (::read(w.progress, &i, sizeof i) == sizeof i) w.done = i;
    ::close(w.progress);
  }
  // Checked only now, so both processes have been killed and reaped even when the time ran out.
  ASSERT_GE(writers[0].done, kEach);
  ASSERT_GE(writers[1].done, kEach);

  // Must exist before the store is opened, because a damaged file is reported while it is being
  // read.
  LogCapture log;
  FileSettings after(file);
  EXPECT_TRUE(log.Messages(LogLevel::Warning).empty()) << "the file reads cleanly";
  EXPECT_TRUE(Matching(file.parent_path(), "local.settings.corrupt").empty());
  EXPECT_EQ(after.GetString("token"), "shared-token");
  for (int w = 0; w < 2; ++w) {
    const std::string prefix = w == 0 ? "a" : "b";
    int missing = 0;
    // The last reported index is included. A later key may also have reached the file without
    // being reported, and it is not checked. The fallback -1 is never a written value, so it
    // always counts as missing.
    for (int i = 0; i <= writers[w].done; ++i)
      if (after.GetInt(prefix + std::to_string(i), -1) != i) ++missing;
    EXPECT_EQ(missing, 0) << "keys of writer " << prefix << " lost, of " << writers[w].done + 1;
  }
}
