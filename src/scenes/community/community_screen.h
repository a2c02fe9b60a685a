#pragma once
// The community tab's template: the big-show banner (one background per big
// show over a steady panel), the two title holders (each a button to its
// history), the slots of the coming and of the recent shows (each a button
// to its card's details; an empty slot says "No show"), the buttons to every
// show, the recent shows and the standings, and the two history pop-ups with
// their current reign (and, for the world title, the number-one contender)
// over the list of reigns. Views are named after the fields; the lists'
// rows and feeding are the area's bindings (community_scene.cpp).
class Button;
class CommunityComponent;
class OpenStandingsModal;
class RenderChampHistories;
class View;

struct CommunityScreen {
  CommunityComponent& screen;
  RenderChampHistories& worldHistory;
  RenderChampHistories& battleHistory;
  // The close buttons of the two history pop-ups.
  Button& worldHistoryClose;
  Button& battleHistoryClose;
  OpenStandingsModal& standings;
};

CommunityScreen BuildCommunityScreen(View& root);
