// Writes the benchmark's replies to files, for looking at them or feeding
// them to other tools: gen_replies [DIR] -> DIR/roster_50k.json, _1m, _10m.
#include <cstdio>
#include <fstream>
#include <string>

#include "reply_generator.h"

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : ".";
  const struct {
    const char* name;
    size_t bytes;
  } sizes[] = {{"roster_50k.json", 50 * 1024}, {"roster_1m.json", 1024 * 1024}, {"roster_10m.json", 10 * 1024 * 1024}};
  for (const auto& size : sizes) {
    std::string path = dir + "/" + size.name;
    std::ofstream out(path, std::ios::binary);
    std::string reply = MakeRosterReply(size.bytes);
    out << reply;
    if (!out) {
      std::fprintf(stderr, "could not write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s: %zu bytes\n", path.c_str(), reply.size());
  }
  return 0;
}
