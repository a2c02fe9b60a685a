// The server fuzzer's own checks (every reply an envelope, no server error, the world's
// invariants after each input) over its seed corpus and a run of made-up inputs. A
// broken check aborts the program with what broke, which fails the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

TEST(ServerFuzzInputs, SeedsAndMadeUpInputsKeepTheWorldSound) {
  LLVMFuzzerInitialize(nullptr, nullptr);
  int seeds = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(RINGVALE_SOURCE_DIR) + "/fuzz/server_corpus")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string input = bytes.str();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    ++seeds;
  }
  EXPECT_GT(seeds, 0);
  std::mt19937 random(20240617);
  for (int n = 0; n < 300; ++n) {
    std::vector<uint8_t> input(random() % 600);
    for (auto& byte : input) byte = static_cast<uint8_t>(random());
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
}
