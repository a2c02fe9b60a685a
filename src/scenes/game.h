#pragma once
// The game's scenes: the start scene and "Main", registered for play against
// one API server. Which server that is (and whether one is started here) is
// the app's choice; the scenes only know its address.
#include <string>

class App;

// Registers the start scene and "Main" for a game against `apiUrl`.
void RegisterGameScenes(App& app, const std::string& apiUrl);
