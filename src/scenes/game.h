#pragma once
// The game's scenes: the start scene and "Main", registered for play against
// one API server. Which server that is (and whether one is started here) is
// the app's choice; the scenes only know its address.
#include <cstdint>
#include <string>

class App;

// Registers the start scene and "Main" for a game against `apiUrl`. With an
// `openMatch` id, "Main" opens the match viewer on that match after its first
// frame (for demos and screenshots).
void RegisterGameScenes(App& app, const std::string& apiUrl, int32_t openMatch = 0);
