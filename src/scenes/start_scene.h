#pragma once
// The start scene: the configuration (kept for the whole run), the log-in
// and the registration screen with its four story pages, the terms and the
// roster name. It decides whether the device already belongs to a player and
// moves on to "Main".
#include <string>

class View;

inline constexpr const char* kStartSceneName = "Start";

// Builds the start scene under `root`; calls go to the API server at `apiUrl`.
void BuildStartScene(View& root, const std::string& apiUrl);

// The text of the terms of service shown on the registration screen.
const std::string& TermsOfServiceText();
