/*
 * Draws a roster row from its wrestler and redraws it when a modal changes that wrestler. Render
 * works out the buttons afresh from the name, the upcoming show and the retired mark. The Call
 * methods pass the wrestler to an opener; the naming and show-entry openers report back to
 * listeners, which write the result into the wrestler and call Render.
 */
#include "screens/roster/my_wrestler_component.h"

#include "avatar/wrestler_card_component.h"
#include "core/openers/open_enter_show_modal.h"
#include "core/openers/open_move_card_modal.h"
#include "core/openers/open_name_wrestler_modal.h"
#include "core/openers/open_wrestler_profile.h"
#include "core/openers/parent_rule.h"
#include "core/view_helpers.h"
#include "models/wrestler.h"

void MyWrestlerComponent::Start() { RequestRowParent(*this, OnRequestParentEvent, ParentUIContainer); }

bool MyWrestlerComponent::NeedsName(const std::string& name) {
  // The search is case-sensitive, hence the two spellings: "Rename me" and "please rename" both
  // still need a name.
  return name.empty() || name.find("rename") != std::string::npos || name.find("Rename") != std::string::npos;
}

void MyWrestlerComponent::Render() {
  // All are turned off first, so a redraw after a rename does not leave the name button beside the
  // new ones.
  for (const Ref<View>* button : {&nameBtn, &enterShowBtn, &awaitingMatchBtn, &movesBtn}) SetShown(*button, false);
  if (!wrestler) {
    SetShown(wrestlerView, false);
    return;
  }
  if (NeedsName(wrestler->name)) {
    SetShown(nameBtn, true);
  } else {
    SetShown(wrestler->upcomingShow ? awaitingMatchBtn : enterShowBtn, true);
    SetShown(movesBtn, true);
  }
  ShowWrestlerCard(wrestlerView, wrestler);
  // Runs last to overrule the buttons chosen above. The name button is not touched, so a retired
  // wrestler without a name can still be given one.
  if (wrestler->retired == 1) {
    SetShown(enterShowBtn, false);
    SetShown(movesBtn, false);
  }
}

void MyWrestlerComponent::CallWrestlerProfile() {
  if (!openWrestlerProfile) return;
  openWrestlerProfile->wrestler = wrestler;
  openWrestlerProfile->Open();
}

void MyWrestlerComponent::CallMovesModal() {
  if (!openMovesModal) return;
  openMovesModal->wrestler = wrestler;
  openMovesModal->Open();
}

void MyWrestlerComponent::CallNameWrestlerModal() {
  if (!openNameWrestlerModal) return;
  openNameWrestlerModal->wrestler = wrestler;
  // The listener is added before Open, so it is in place whenever the modal reports a name.
  openNameWrestlerModal->OnWrestlerNamedEvent.AddListener(*this, [this](std::string name) { WrestlerNamedEvent(name); });
  openNameWrestlerModal->Open();
}

void MyWrestlerComponent::CallEnterShowModal() {
  if (!openEnterShowModal) return;
  openEnterShowModal->wrestler = wrestler;
  openEnterShowModal->OnEnterShowEvent.AddListener(
      *this, [this](Ptr<Models::ShowEntry> entry) { EnterShowEvent(entry); });
  openEnterShowModal->Open();
}

void MyWrestlerComponent::WrestlerSelectedEvent() { OnWrestlerSelectedEvent.Invoke(wrestler); }
void MyWrestlerComponent::ClosedProfileEvent() { OnClosedProfileEvent.Invoke(); }

void MyWrestlerComponent::WrestlerNamedEvent(const std::string& name) {
  // The name must change before Render, which reads it to swap the name button for the show and
  // moves buttons.
  if (wrestler) wrestler->name = name;
  Render();
}

void MyWrestlerComponent::EnterShowEvent(const Ptr<Models::ShowEntry>& showEntry) {
  // Once an entry is set, Render shows a named wrestler's awaiting-match button in place of the
  // enter button.
  if (wrestler) wrestler->upcomingShow = showEntry;
  Render();
}
