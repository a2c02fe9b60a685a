// Time from process start to the first presented frame, and peak memory, of
// the game against a bare SDL program that opens the same window and presents
// one cleared frame: the renderer's own start (bench_first_frame), and the
// whole client with its local game server on an existing world (ringvale
// drawing one frame of its start scene in the window, then exiting), for a
// player who has not registered yet and for a returning one, whose start
// logs in. The first frame is the moment a program writes "First frame
// presented" on its standard error (the client's log says it after its first
// present); the whole run, to the program's exit, is timed beside it. Each is
// run several times; medians are printed with their ratio. Paths of other
// builds of the client given after the number of runs are timed beside them.
// Without a display, SDL's offscreen video driver is used for all, so the
// comparison stays fair.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {
constexpr std::string_view kFirstFrame = "First frame presented";

struct Run {
  double frameMs = 0;  // to the first presented frame
  double exitMs = 0;   // to the program's exit
  long peakKiB = 0;
  bool ok = false;
};

Run Once(const std::vector<std::string>& args) {
  Run r;
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const std::string& program = args[0];
  int out[2];
  if (pipe(out) != 0) return r;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return r;
  }
  // Its standard error, read as it comes, up to the end: the line that says the
  // frame is up is timed when it arrives.
  std::string text;
  char buffer[4096];
  bool seen = false;
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    text.append(buffer, static_cast<size_t>(n));
    if (!seen && text.find(kFirstFrame) != std::string::npos) {
      seen = true;
      r.frameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return r;
  r.exitMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  r.peakKiB = usage.ru_maxrss;
  // A build from before the line was written has its whole run timed only.
  if (!seen) r.frameMs = -1;
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!r.ok) std::fprintf(stderr, "%s", text.c_str());
  return r;
}

template <class T>
T Median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string bin = RINGVALE_BENCH_BIN;
  // The client's data folder, with its world made by a first run before the timed ones.
  char folder[] = "/tmp/rv-startup-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  const std::string script = std::string(folder) + "/one-frame.txt";
  if (FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs("wait 0\n", f);
    std::fclose(f);
  }
  const std::vector<std::string> client = {RINGVALE_CLIENT_EXE, "--data-dir", std::string(folder) + "/data",
                                           "--in-window", "--automation", script};
  if (!Once(client).ok) {
    std::fprintf(stderr, "%s failed to run (no display? set SDL_VIDEODRIVER)\n", client[0].c_str());
    return 1;
  }
  struct Program {
    std::string label;
    std::vector<std::string> args;
    std::vector<double> frameMs, exitMs;
    std::vector<long> kib;
  };
  std::vector<Program> programs = {{"bare SDL window", {bin + "/bench_bare_window"}, {}, {}, {}},
                                   {"ringvale first frame", {bin + "/bench_first_frame"}, {}, {}, {}},
                                   {"client + local server", client, {}, {}, {}}};
  // A returning player: a roster registered (offscreen, by the automation script that
  // enters "Main") on a data folder of its own, so the start logs in.
  std::vector<std::string> returning = client;
  returning[2] = std::string(folder) + "/returning";
  std::vector<std::string> enter = {RINGVALE_CLIENT_EXE, "--data-dir", returning[2], "--automation",
                                    RINGVALE_ENTER_MAIN_SCRIPT};
  if (!Once(enter).ok) {
    std::fprintf(stderr, "%s could not register a roster\n", enter[0].c_str());
    return 1;
  }
  programs.push_back({"client, returning", returning, {}, {}, {}});
  // The same client against a server address where nothing listens: what the local
  // server adds to the start is the difference.
  std::vector<std::string> remote = client;
  remote.insert(remote.begin() + 1, {"--server", "http://127.0.0.1:9"});
  programs.push_back({"client, no server", remote, {}, {}, {}});
  // Other builds of the client, each on a data folder of its own, side by side.
  for (int i = 2; i < argc; ++i) {
    std::vector<std::string> other = client;
    other[0] = argv[i];
    other[2] = std::string(folder) + "/data" + std::to_string(i);
    if (!Once(other).ok) return std::fprintf(stderr, "%s failed to run\n", argv[i]), 1;
    programs.push_back({argv[i], other, {}, {}, {}});
  }
  for (int i = 0; i < runs; ++i)
    for (auto& p : programs) {
      Run r = Once(p.args);
      if (!r.ok) {
        std::fprintf(stderr, "%s failed to run (no display? set SDL_VIDEODRIVER)\n", p.args[0].c_str());
        return 1;
      }
      p.frameMs.push_back(r.frameMs);
      p.exitMs.push_back(r.exitMs);
      p.kib.push_back(r.peakKiB);
    }
  std::printf("video driver: %s, %d runs each (medians)\n",
              std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "default", runs);
  for (auto& p : programs)
    std::printf("  %-22s first frame %7.1f ms   whole run %7.1f ms   peak memory %7.1f MiB\n", p.label.c_str(),
                Median(p.frameMs), Median(p.exitMs), Median(p.kib) / 1024.0);
  std::printf("  (a first frame of -1 ms: the program does not say when its frame is up)\n");
  const Program& bare = programs[0];
  for (size_t i = 1; i < programs.size(); ++i)
    std::printf("  ratio %-16s/ bare: first frame %.2fx   whole run %.2fx   memory %.2fx\n", programs[i].label.c_str(),
                Median(programs[i].frameMs) / Median(bare.frameMs), Median(programs[i].exitMs) / Median(bare.exitMs),
                static_cast<double>(Median(programs[i].kib)) / Median(bare.kib));
  std::filesystem::remove_all(folder);
  return 0;
}
