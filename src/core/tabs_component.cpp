/*
 * Switches the tab screen from a table of entries. ChangeTab clears the old tab, looks up the
 * entry for the new one, shows its marker, clones its template and runs the entry's follow-up step
 * on the clone. Without a container, or when the tab is already shown, it returns before touching
 * any view.
 */
#include "core/tabs_component.h"

#include "core/game_manager.h"
#include "core/opened_screens.h"
#include "core/view_helpers.h"
#include "platform/log.h"

namespace {
// What each tab shows: its "selected" marker, its screen, and the step run on
// the screen once it is cloned.
struct TabEntry {
  int tab;
  // Marker and screen are pointers to members, so one constant table serves any TabsComponent,
  // which applies them with this->*.
  Ref<View> TabsComponent::*marker;
  Template TabsComponent::*screen;
  bool hidesInboxSeason;
  void (*afterClone)(View& clone);
};

template <class Screen>
void RenderScreen(View& clone) {
  if (auto* s = clone.GetComponent<Screen>()) s->Render();
}
void LoadGearPacks(View& clone) {
  if (auto* s = clone.GetComponent<StoreComponentBase>()) s->AttemptGetGearPacks();
}
// The roster screen loads its list when it starts.
void Nothing(View&) {}

constexpr TabEntry kTabs[] = {
    {TabsComponent::kCommunityTab, &TabsComponent::CommunityTabSelected,
     &TabsComponent::CommunityComponentTemplate, false, &RenderScreen<CommunityComponentBase>},
    {TabsComponent::kStoreTab, &TabsComponent::StoreTabSelected, &TabsComponent::StoreComponentTemplate,
     true, &LoadGearPacks},
    {TabsComponent::kTrainTab, &TabsComponent::TrainTabSelected, &TabsComponent::TrainComponentTemplate,
     false, &RenderScreen<TrainComponentBase>},
};
// Kept out of kTabs because it is the fallback: a number such as 0 or 9 matches no row there and
// gets this entry.
constexpr TabEntry kRoster = {TabsComponent::kRosterTab, &TabsComponent::WrestlersTabSelected,
                              &TabsComponent::WrestlersComponentTemplate, false, &Nothing};

const TabEntry& EntryFor(int tab) {
  for (const TabEntry& e : kTabs)
    if (e.tab == tab) return e;
  return kRoster;
}
}  // namespace

void TabsComponent::ChangeTab(int tab) {
  if (!ParentUIContainer) {
    Log::Warning("Parent not set, and default GameManager parent unavailable.");
    return;
  }
  if (tab == lastTab) return;
  ClearTabs();
  UnselectAllTabs();
  const TabEntry& entry = EntryFor(tab);
  SetShown(this->*entry.marker, true);
  // Has to come after ClearTabs, which shows the inbox and season block again on each switch and
  // would undo the hiding.
  if (entry.hidesInboxSeason)
    if (GameManager* shell = GameManager::Instance()) shell->HideInboxSeason();
  if (const Template& screen = this->*entry.screen) {
    if (Ref<View> clone = Instantiate(screen, *ParentUIContainer)) entry.afterClone(*clone);
  }
  // Recorded before the event is raised, so a listener that calls ChangeTab with the same number
  // returns at once instead of rebuilding the tab.
  lastTab = tab;
  OnTabChanged.Invoke(tab);
}

void TabsComponent::UnselectAllTabs() {
  for (auto marker : {&TabsComponent::WrestlersTabSelected, &TabsComponent::TrainTabSelected,
                      &TabsComponent::StoreTabSelected, &TabsComponent::CommunityTabSelected})
    SetShown(this->*marker, false);
}

void TabsComponent::ClearTabs() {
  if (GameManager* shell = GameManager::Instance()) shell->ShowInboxSeason();
  if (ParentUIContainer) ParentUIContainer->DestroyChildren();
}
