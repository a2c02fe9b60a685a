// The ring drawn offscreen at the moments a player sees most: every picture
// it names exists and draws. Set RINGVALE_SHOT_DIR to keep the PNGs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/screenshot.h"
#include "ring_fixture.h"
#include "scenes/kit/renderer_look.h"

namespace RingTest {
namespace {

// Renders the ring to PNG files at chosen moments of short matches, and fails if a file cannot be
// saved or is empty, or if a warning was logged. ShotDir() picks and creates the folder, a
// temporary one when the variable is unset or empty. For each shot a new ring plays the replay up
// to its time and is then saved.
std::filesystem::path ShotDir() {
  const char* dir = std::getenv("RINGVALE_SHOT_DIR");
  std::filesystem::path path = dir && *dir ? dir : std::filesystem::temp_directory_path() / "ringvale-ring-shots";
  std::filesystem::create_directories(path);
  return path;
}

TEST(RingScreenshot, EveryMomentDrawsWithAllItsPictures) {
  struct Shot {
    const char* file;
    Replay replay;
    double at;
  };
  // The card is up from 0.5 to 2.0 s, the damage number comes up at 2.0 and the count of two lasts
  // from 2.0 to 3.5, so changed step timings call for new times here.
  const Shot shots[] = {
      {"ring_mid_move.png",
       Replay().Entrants(2).Background(1).Script({Start(), Move(11, 12, 3, 12.7f, 187.3f, 1.4f, 1.1f), End(11)}), 1.0},
      {"ring_damage.png",
       Replay().Entrants(3).Background(2).Script({Start(), Move(12, 13, 5, 21.5f, 120, 1.6f, 1.2f), End(12)}), 2.3},
      {"ring_pin_cage.png",
       Replay().Entrants(4).Cage().Background(3).Script({Start(), Pin(11, 12, false, 13), End(11)}), 2.2},
      {"ring_eight.png", Replay().Entrants(8).Script({Start(true), Eliminate(14, 11, false), End(14)}), 0.9},
      {"ring_winner.png", Replay().Entrants(2).Script({Start(), End(12)}), 1.0},
  };
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.file);
    RingFixture ring;
    ring.Play(s.replay);
    ring.At(s.at);
    std::filesystem::path file = ShotDir() / s.file;
    ASSERT_TRUE(SaveScreenshot(ring.app, file.string(), 540, 960, RINGVALE_ASSET_DIR, Theme::Look()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    // The streamed text is evaluated only on failure, when there is at least one warning for
    // front() to return.
    EXPECT_EQ(ring.Warnings(), 0) << ring.log.Messages(LogLevel::Warning).front();
  }
}

}  // namespace
}  // namespace RingTest
