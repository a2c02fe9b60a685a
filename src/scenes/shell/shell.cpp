/*
 * Assembles the main screen under one root and connects its parts through GameManager. Children
 * are created back to front, so moving a block changes what covers what. The tab screens'
 * container has to exist before the tab bar that receives it, and the openers get their parent
 * once Panel has been created. The returned references let the caller finish the wiring.
 */
#include "scenes/shell/shell.h"

#include "api/news.h"
#include "core/game_manager.h"
#include "core/openers/open_cant_afford_modal.h"
#include "core/openers/open_error_modal.h"
#include "core/openers/opener.h"
#include "platform/image.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "core/openers/open_user_profile.h"
#include "scenes/shell/header.h"
#include "scenes/shell/pop_ups.h"
#include "scenes/shell/tab_bar.h"

using namespace Theme;

ShellParts BuildShell(View& root) {
  Kit::Panel(root, "Background", RectTransform::Fill(), kArena).image.raycastTarget = true;

  View& shellView = root.CreateChild("GameManager", RectTransform::Fill());
  GameManager& shell = shellView.AddComponent<GameManager>();
  shellView.AddComponent<API::News::CheckNews::Request>();
  shellView.AddComponent<API::News::GetNewsToNotify::Request>();
  shellView.AddComponent<OpenErrorModal>();
  OpenCantAffordModal& cantAfford = shellView.AddComponent<OpenCantAffordModal>();
  cantAfford.cantAffordModal = CantAffordTemplate();

  // The tab screens sit between the header and the tab bar, outside Panel,
  // so clearing the opened screens never takes the tab screen with them.
  View& content = root.CreateChild("TabContent", Kit::Inset(0, kHeaderHeight, 0, kTabBarHeight));
  shell.contentWrapper = content;
  // The header comes before the tab bar because BuildTabBar looks up "Header/screenTitle" under
  // root; if it is not found, the title does not follow the selected tab.
  OpenUserProfile& profile = BuildHeader(root, shell);
  TabsComponent& tabs = BuildTabBar(root, shell, content);

  View& panel = root.CreateChild("Panel", RectTransform::Fill());
  shell.Panel = panel;
  cantAfford.ParentUIContainer = panel;
  profile.ParentUIContainer = panel;

  View& viewer = root.CreateChild("matchViewerView", RectTransform::Fill());
  // The viewer starts hidden, above Panel but below the banner, error pop-up and loader.
  viewer.SetActive(false);
  shell.matchViewerView = viewer;

  BuildBanner(root, shell);
  BuildErrorModal(root, shell);
  BuildLoader(root, shell);
  return {shell, tabs, viewer, profile};
}

void OpenOnShellPanel(Opener& opener) {
  if (GameManager* shell = GameManager::Instance()) opener.ParentUIContainer = shell->Panel;
}
