#pragma once
// The header band of "Main": the inbox button with its news marker, the coin
// balance pill, and the season and week.
class GameManager;
class View;

void BuildHeader(View& root, GameManager& shell);
