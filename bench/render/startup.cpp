// Time from process start to the first presented frame, and peak memory, of
// the game against a bare SDL program that opens the same window and presents
// one cleared frame. Each is run several times; medians are printed with
// their ratio. Without a display, SDL's offscreen video driver is used for
// both, so the comparison stays fair.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {
struct Run {
  double ms = 0;
  long peakKiB = 0;
  bool ok = false;
};

Run Once(const std::string& program) {
  Run r;
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return r;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return r;
  r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  r.peakKiB = usage.ru_maxrss;
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
  struct Program {
    const char* label;
    std::string path;
    std::vector<double> ms;
    std::vector<long> kib;
  } programs[] = {{"bare SDL window", bin + "/bench_bare_window", {}, {}},
                  {"ringvale first frame", bin + "/bench_first_frame", {}, {}}};
  for (int i = 0; i < runs; ++i)
    for (auto& p : programs) {
      Run r = Once(p.path);
      if (!r.ok) {
        std::fprintf(stderr, "%s failed to run (no display? set SDL_VIDEODRIVER)\n", p.path.c_str());
        return 1;
      }
      p.ms.push_back(r.ms);
      p.kib.push_back(r.peakKiB);
    }
  std::printf("video driver: %s, %d runs each (medians)\n",
              std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "default", runs);
  for (auto& p : programs)
    std::printf("  %-22s start to first frame %7.1f ms   peak memory %7.1f MiB\n", p.label, Median(p.ms),
                Median(p.kib) / 1024.0);
  std::printf("  ratio game / bare:     time %.2fx   memory %.2fx\n", Median(programs[1].ms) / Median(programs[0].ms),
              static_cast<double>(Median(programs[1].kib)) / Median(programs[0].kib));
  return 0;
}
