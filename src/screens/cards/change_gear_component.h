#pragma once
// ChangeGearComponent: the ring-gear chooser of one wrestler, opened from its
// profile. It lists the gear the player owns that fits the wrestler's body,
// previews each piece on the wrestler's own figure with its description, and
// saves the choice.
//
// Browsing writes the previewed gear into the wrestler's shared avatar model
// at once, so every view that shows this wrestler sees the preview, saved or
// not. The arrows move a cursor that names the gear to show next: the first
// press of either arrow shows the first gear.
#include <cstdint>

#include "api/events.h"
#include "core/opened_screens.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class Text;
namespace Models {
class UserGear;
}

class ChangeGearComponent : public ChangeGearComponentBase {
 public:
  static constexpr const char* kFetching = "Fetching your ring gear...";
  static constexpr const char* kDone = "Done.";
  static constexpr const char* kSaving = "Saving new ring gear choice...";

  Array<Models::UserGear> myUserGears;
  int32_t userGearIndex = 0;
  Ptr<Models::UserGear> chosenUserGear;
  Ref<View> wrestlerAvatarObj;  // carries a RenderWrestlerAvatar
  Ref<Text> gearHint;
  // Ours: the wrestler's name over the figure, and the two arrows, hidden
  // while the reply lists no gear to show.
  Ref<Text> wrestlerName;
  Ref<View> prevGearBtn, nextGearBtn;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;

  // Fetches the owned gear when a wrestler is set.
  void Render() override;
  void AttemptGetMyGear();
  // Draws the wrestler's figure with the chosen gear (put on its avatar) or,
  // before any choice, with the gear it wears; the hint tells that gear.
  void RenderWrestlerAvatar();
  void NextGear();
  void PrevGear();
  // Saves the chosen gear and closes. Before any arrow was pressed nothing
  // was chosen: nothing is sent and the chooser closes.
  void AttemptUpdateWrestlerGear();
  void Destroy();

 private:
  // Chooses the gear under the cursor, then moves the cursor by `step` with
  // wrap-around. Nothing happens while no gear is listed.
  void Browse(int step);
  void ReportRefusal(const Ptr<HttpResponse>& response);
};
