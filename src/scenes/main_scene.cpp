#include "scenes/main_scene.h"

#include "core/game_manager.h"
#include "core/opened_screens.h"
#include "core/openers/open_user_profile.h"
#include "core/tabs_component.h"
#include "platform/component.h"
#include "platform/view.h"
#include "scenes/screen_templates.h"
#include "scenes/shell/shell.h"

namespace {
// Opens the viewer on one match once "Main" has drawn its first frame, so the
// shell has started (header, tabs) before the viewer covers it.
class OpenMatchAfterFirstFrame : public Component {
 public:
  explicit OpenMatchAfterFirstFrame(int32_t matchID) : matchID(matchID) {}
  int32_t matchID;

 protected:
  void Start() override { StartSequence(Open()); }

 private:
  Sequence Open() {
    co_await NextFrame();
    if (GameManager* shell = GameManager::Instance()) shell->CallMatchViewer(matchID);
  }
};
}  // namespace

void BuildMainScene(View& root, int32_t openMatch) {
  ShellParts main = BuildShell(root);
  main.tabs.WrestlersComponentTemplate = Templates::WrestlersComponent();
  main.tabs.TrainComponentTemplate = Templates::TrainComponent();
  main.tabs.StoreComponentTemplate = Templates::StoreComponent();
  main.tabs.CommunityComponentTemplate = Templates::CommunityComponent();
  main.shell.inboxTemplate = Templates::InboxComponent();
  main.profile.userProfileTemplate = Templates::UserProfileComponent();
  // The viewer's content lives inside its view, which the shell shows and hides.
  if (Ref<View> viewer = Instantiate(Templates::MatchViewer(main.shell.GetView()), main.matchViewerView))
    main.shell.matchViewer = viewer->GetComponent<MatchViewerBase>();
  if (openMatch > 0) main.shell.GetView().AddComponent<OpenMatchAfterFirstFrame>(openMatch);
}
