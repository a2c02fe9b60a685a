#include "scenes/shell/tab_bar.h"

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/tabs_component.h"
#include "platform/layout.h"
#include "platform/ref.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"

using namespace Theme;
using Kit::At;

namespace {
// The four tabs: view names, labels and icons, and the marker each shows
// when selected.
struct TabInfo {
  const char* button;
  const char* marker;
  const char* label;
  const char* icon;
  Ref<View> TabsComponent::*selected;
};
const TabInfo kTabs[] = {
    {"WrestlersTab", "WrestlersTabSelected", "Roster", "icons/tab_roster", &TabsComponent::WrestlersTabSelected},
    {"TrainTab", "TrainTabSelected", "Training", "icons/tab_training", &TabsComponent::TrainTabSelected},
    {"StoreTab", "StoreTabSelected", "Store", "icons/tab_store", &TabsComponent::StoreTabSelected},
    {"CommunityTab", "CommunityTabSelected", "Community", "icons/tab_community", &TabsComponent::CommunityTabSelected},
};
}  // namespace

TabsComponent& BuildTabBar(View& root, GameManager& shell, View& content) {
  std::vector<Kit::TabSpec> specs;
  for (const TabInfo& t : kTabs) specs.push_back({t.button, t.label, t.icon});
  Kit::TabBarHandle bar = Kit::TabBar(root, "tabsComp", specs);
  TabsComponent& tabs = bar.view.AddComponent<TabsComponent>();
  tabs.ParentUIContainer = content;
  shell.tabsComp = bar.view;
  for (size_t i = 0; i < std::size(kTabs); ++i) {
    const TabInfo& t = kTabs[i];
    const Kit::TabHandle& tab = bar.tabs[i];
    int number = static_cast<int>(i) + 1;
    Kit::OnTap(tab, tabs, [&tabs, number] { tabs.ChangeTab(number); });
    // The selection is a marker of our own that the tab bar shows and
    // hides: an accent bar, icon and label over the resting ones.
    View& marker = tab.view.CreateChild(t.marker, RectTransform::Fill());
    float width = kCanvasWidth / std::size(kTabs);
    Kit::Panel(marker, "Bar", At({0.5f, 0}, {width - 2 * kMargin, 8}, {0, 0}, {0.5f, 0}), kAccent, 4);
    Kit::Picture(marker, "Icon", t.icon, At({0.5f, 0}, {72, 72}, {0, 28}, {0.5f, 0}), kAccent);
    TextStyle s = Style(kCaptionSize, kAccent, true, HAlign::Center);
    s.wrap = false;
    Kit::Label(marker, "Label", t.label, s, At({0.5f, 1}, {width, 48}, {0, -26}, {0.5f, 1}));
    marker.SetActive(false);
    tabs.*(t.selected) = marker;
  }
  // Every tab at rest underneath the markers.
  Kit::SelectTab(bar, std::size(kTabs));
  // The header's title names the tab shown.
  if (View* title = root.Find("Header/screenTitle"))
    if (auto* text = title->GetComponent<Text>()) {
      Ref<Text> ref(*text);
      tabs.OnTabChanged.AddListener(tabs, [ref](int tab) {
        int index = tab >= 2 && tab <= 4 ? tab - 1 : 0;
        if (ref) ref->SetText(kTabs[index].label);
      });
    }
  shell.OnInitializeStart.AddListener(tabs, [&tabs] { tabs.GoDefault(); });
  return tabs;
}
