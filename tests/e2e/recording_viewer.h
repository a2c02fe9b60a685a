#pragma once
// Stands in for the match viewer where a test only needs to know what was to
// be played: records the matches the shell asks it to play, and how many
// clones Panel held at that moment (screens that close every clone first
// leave none). Playing a match is the viewer's own test.
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/opened_screens.h"
#include "platform/view.h"

class RecordingViewer : public MatchViewerBase {
 public:
  std::vector<int32_t> fetched;
  size_t clonesAtFetch = 0;
  void AttemptGetMatchDetails() override {
    fetched.push_back(matchID);
    clonesAtFetch = 0;
    for (View* child : GameManager::Instance()->Panel->Children())
      if (child->Name().find("Clone") != std::string::npos) ++clonesAtFetch;
  }

  // Puts a recorder in place of the shell's viewer; null without a shell.
  static RecordingViewer* Install() {
    GameManager* shell = GameManager::Instance();
    if (!shell) return nullptr;
    RecordingViewer& viewer = shell->matchViewerView->AddComponent<RecordingViewer>();
    shell->matchViewer = viewer;
    return &viewer;
  }
};
