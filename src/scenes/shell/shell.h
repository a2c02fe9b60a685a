#pragma once
// The shell of "Main": the arena background, GameManager with its news calls
// and pop-up openers, the header, the tab bar over the tab screens'
// container, Panel for opened screens, the match viewer's view, the banner,
// the error pop-up and the loader, back to front in that order. What the tabs,
// the inbox and the viewer show is wired by main_scene.cpp.
#include "platform/view.h"

class GameManager;
class Opener;
class OpenUserProfile;
class TabsComponent;
class View;

struct ShellParts {
  GameManager& shell;
  TabsComponent& tabs;
  View& matchViewerView;
  OpenUserProfile& profile;  // the header's roster name
};

ShellParts BuildShell(View& root);

// An opener that a screen's template places: its screens open under the
// shell's Panel (left unset, with the parent rule's warning, without a shell).
void OpenOnShellPanel(Opener& opener);
// Adds an opener of type O to `view` whose screens open under the shell's Panel.
template <class O>
O& AddShellPanelOpener(View& view) {
  O& opener = view.AddComponent<O>();
  OpenOnShellPanel(opener);
  return opener;
}
