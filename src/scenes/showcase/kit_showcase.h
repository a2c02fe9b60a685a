#pragma once
// The kit showcase: one scrolling screen with every piece of the UI kit and a
// sample of the artwork, its pop-ups opened by its own buttons. Reached with
// `ringvale --showcase`, and the app's first scene until the game's start
// scene exists.
class App;
class View;

inline constexpr const char* kKitShowcaseScene = "KitShowcase";

void BuildKitShowcase(View& root);
void RegisterKitShowcase(App& app);
