#pragma once
// TabsComponent: the tab bar of "Main". Each of its four buttons calls
// ChangeTab with 1 (roster), 2 (training), 3 (store) or 4 (community); the tab
// shown is cloned into ParentUIContainer, which is not the shell's Panel, so
// clearing the opened screens never takes the tab screen with it.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/ref.h"
#include "platform/template.h"

class TabsComponent : public Component {
 public:
  static constexpr int kRosterTab = 1;
  static constexpr int kTrainTab = 2;
  static constexpr int kStoreTab = 3;
  static constexpr int kCommunityTab = 4;

  Ref<View> ParentUIContainer;
  Template WrestlersComponentTemplate;
  Template TrainComponentTemplate;
  Template StoreComponentTemplate;
  Template CommunityComponentTemplate;
  // The tab now shown. It starts at a value no button uses, so the first
  // GoDefault builds the roster tab.
  int lastTab = -1;
  Ref<View> WrestlersTabSelected;
  Ref<View> TrainTabSelected;
  Ref<View> StoreTabSelected;
  Ref<View> CommunityTabSelected;

  void GoDefault() { ChangeTab(kRosterTab); }
  // Shows `tab` unless it is already shown; any value other than 2, 3 and 4
  // is the roster tab.
  void ChangeTab(int tab);
  void UnselectAllTabs();
  // Shows the header's inbox and season block again and empties the container.
  void ClearTabs();
  void Destroy() { GetView().Destroy(); }

  // Raised with the tab's number once a different tab is shown.
  Event<int> OnTabChanged;
};
