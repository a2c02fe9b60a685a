#pragma once
// The header band of "Main": the inbox button with its news marker, the
// roster name that opens the player's profile, the coin balance pill, and the
// season and week. Returns the profile's opener (its template is wired by
// main_scene.cpp).
class GameManager;
class OpenUserProfile;
class View;

OpenUserProfile& BuildHeader(View& root, GameManager& shell);
