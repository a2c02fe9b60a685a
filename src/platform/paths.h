#pragma once
// Where the client keeps its files, following the XDG base directories:
//   settings   $XDG_CONFIG_HOME/ringvale  (else ~/.config/ringvale)
//   the world  $XDG_DATA_HOME/ringvale    (else ~/.local/share/ringvale)
//   logs       $XDG_STATE_HOME/ringvale   (else ~/.local/state/ringvale)
//   caches     $XDG_CACHE_HOME/ringvale   (else ~/.cache/ringvale)
// A data-dir override (the --data-dir option) puts all three under one folder
// instead, as DIR/config, DIR/data, DIR/state and DIR/cache, for tests, demos and a
// portable install. Relative XDG values are ignored, as the XDG rules say.
#include <filesystem>
#include <string>

namespace Paths {
// Sets (or, with an empty path, clears) the data-dir override.
void SetDataDir(const std::filesystem::path& dir);
const std::filesystem::path& DataDirOverride();

std::filesystem::path ConfigDir();
std::filesystem::path DataDir();
std::filesystem::path StateDir();
std::filesystem::path CacheDir();

// Creates `dir` and its missing parents; the folder itself is made (or
// tightened to) mode 0700, because it holds the player's token. Returns false
// with a description in `error` when it cannot.
bool EnsurePrivateDir(const std::filesystem::path& dir, std::string* error);
}  // namespace Paths
