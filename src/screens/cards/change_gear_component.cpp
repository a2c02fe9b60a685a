/*
 * Lets the player step through the owned gear and put one piece on the wrestler. Render starts the
 * fetch, whose reply fills the list that Browse walks with a wrapping cursor. Each step sets the
 * chosen gear and redraws the figure, and saving sends that choice and then closes the view. Both
 * server calls report progress through the shell loader and pass failures to the two events.
 */
#include "screens/cards/change_gear_component.h"

#include "api/gear.h"
#include "api/http_response.h"
#include "avatar/render_wrestler_avatar.h"
#include "core/execute_call.h"
#include "core/shell_loader.h"
#include "core/view_helpers.h"
#include "models/gear.h"
#include "models/wrestler.h"
#include "platform/text.h"
#include "platform/view.h"

void ChangeGearComponent::Render() {
  if (!wrestler) return;
  if (wrestlerName) wrestlerName->SetText(wrestler->name);
  AttemptGetMyGear();
}

void ChangeGearComponent::AttemptGetMyGear() {
  if (!wrestler) return;
  CallShellLoader(kFetching, GameManager::kIconSpinner);
  ExecuteCall<API::Gear::GetMyGear::Request>(
      *this, wrestler->id,
      [this](Ptr<API::Gear::GetMyGear::Response> response) {
        // A reply without a list counts as a server failure, while an empty list is valid and only
        // hides the arrows.
        if (!response->userGears) {
          OnServerFailure.Invoke();
          return;
        }
        CallShellLoader(kDone, GameManager::kIconCheck);
        myUserGears = response->userGears;
        userGearIndex = 0;
        SetShown(prevGearBtn, !myUserGears->empty());
        SetShown(nextGearBtn, !myUserGears->empty());
        RenderWrestlerAvatar();
      },
      [this](int32_t) { OnServerFailure.Invoke(); }, [this](Ptr<HttpResponse> r) { ReportRefusal(r); });
}

void ChangeGearComponent::RenderWrestlerAvatar() {
  if (!wrestler || !wrestler->wrestlerAvatar) return;
  // The figure is hidden while its gear changes and shown again once drawn. A wrestler without an
  // avatar returns earlier, so its figure is not touched.
  if (wrestlerAvatarObj) wrestlerAvatarObj->SetActive(false);
  Ptr<Models::WrestlerAvatar> avatar = wrestler->wrestlerAvatar;
  if (chosenUserGear) avatar->gear = chosenUserGear->gear;
  if (gearHint) gearHint->SetText(avatar->gear ? avatar->gear->description : std::string());
  if (!wrestlerAvatarObj) return;
  if (auto* figure = wrestlerAvatarObj->GetComponent<::RenderWrestlerAvatar>()) {
    figure->wrestlerAvatar = avatar;
    figure->Render();
  }
  wrestlerAvatarObj->SetActive(true);
}

void ChangeGearComponent::NextGear() { Browse(+1); }
void ChangeGearComponent::PrevGear() { Browse(-1); }

void ChangeGearComponent::Browse(int step) {
  if (!myUserGears || myUserGears->empty()) return;
  const auto count = static_cast<int32_t>(myUserGears->size());
  if (userGearIndex < 0 || userGearIndex >= count) userGearIndex = 0;
  chosenUserGear = myUserGears->at(static_cast<size_t>(userGearIndex));
  // Adding count keeps the sum from going negative before the remainder is taken. With three
  // pieces and the cursor at 0, PrevGear shows piece 0 and moves the cursor to (0 - 1 + 3) % 3 =
  // 2, so the next press shows piece 2.
  userGearIndex = (userGearIndex + step + count) % count;
  RenderWrestlerAvatar();
}

void ChangeGearComponent::AttemptUpdateWrestlerGear() {
  if (!wrestler) return;
  // A listed entry that carries no gear has no id to send, so it closes the chooser just as no
  // choice does.
  if (!chosenUserGear || !chosenUserGear->gear) {
    Destroy();
    return;
  }
  CallShellLoader(kSaving, GameManager::kIconSpinner);
  ExecuteCall<API::Gear::UpdateWrestlerGear::Request>(
      *this, wrestler->id, chosenUserGear->gear->id,
      [this](Ptr<API::Gear::UpdateWrestlerGear::Response>) {
        CallShellLoader(kDone, GameManager::kIconCheck);
        if (wrestler->wrestlerAvatar && chosenUserGear) wrestler->wrestlerAvatar->gear = chosenUserGear->gear;
        Destroy();
      },
      [this](int32_t) { OnServerFailure.Invoke(); }, [this](Ptr<HttpResponse> r) { ReportRefusal(r); });
}

void ChangeGearComponent::Destroy() { GetView().Destroy(); }

void ChangeGearComponent::ReportRefusal(const Ptr<HttpResponse>& response) {
  CallShellLoader(response->message, GameManager::kIconError);
  OnLogicFailure.Invoke(response);
}
