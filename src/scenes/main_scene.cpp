#include "scenes/main_scene.h"

#include "core/game_manager.h"
#include "core/opened_screens.h"
#include "core/tabs_component.h"
#include "platform/view.h"
#include "scenes/screen_templates.h"
#include "scenes/shell/shell.h"

void BuildMainScene(View& root) {
  ShellParts main = BuildShell(root);
  main.tabs.WrestlersComponentTemplate = Templates::WrestlersComponent();
  main.tabs.TrainComponentTemplate = Templates::TrainComponent();
  main.tabs.StoreComponentTemplate = Templates::StoreComponent();
  main.tabs.CommunityComponentTemplate = Templates::CommunityComponent();
  main.shell.inboxTemplate = Templates::InboxComponent();
  // The viewer's content lives inside its view, which the shell shows and hides.
  if (Ref<View> viewer = Instantiate(Templates::MatchViewer(), main.matchViewerView))
    main.shell.matchViewer = viewer->GetComponent<MatchViewerBase>();
}
