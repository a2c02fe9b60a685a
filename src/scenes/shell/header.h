#pragma once
// The one band above a tab of "Main", left to right: the inbox button with its
// news marker, the screen's title ("screenTitle", set by the tab bar) over the
// season and week, the coin balance pill, and the roster name that opens the
// player's profile. Returns the profile's opener (its template is wired by
// main_scene.cpp).
class GameManager;
class OpenUserProfile;
class View;

OpenUserProfile& BuildHeader(View& root, GameManager& shell);
