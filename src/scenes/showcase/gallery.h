#pragma once
// The gallery: one scrolling screen with every head, body, gear piece and
// belt on real figures, the head thumbnails, every mode of the move card,
// a few wrestler cards and the motion of figures and cards. Reached with
// `ringvale --gallery`.
class App;
class View;

inline constexpr const char* kGalleryScene = "Gallery";

void BuildGallery(View& root);
void RegisterGallery(App& app);
