#pragma once
// WrestlerProfileComponent: the profile of one of the player's wrestlers: its
// figure and stats, season record, earnings, popularity and career damage,
// its upcoming show, and every action on it: name it, enter it into a show
// or withdraw it, open its move cards, results and ring gear, make a retired
// wrestler a trainer, retire it or fire it.
//
// The wrestler is the object the roster row holds, so a rename, an entry, a
// withdrawal or a new trainer flag made here is seen by the row as well.
// Every close (the back button, or a retire or fire that went through)
// reports OnClosedProfileEvent.
//
// The profile's four calls (trainer, withdraw, retire, fire) report a
// refusal first through OnLogicFailure and then in the loader, a lack of
// coins included.
#include <string>

#include "api/events.h"
#include "core/events.h"
#include "core/opened_screens.h"
#include "platform/ref.h"

class Image;
class Text;
class OpenChangeGearModal;
class OpenEnterShowModal;
class OpenMatchResultsModal;
class OpenMoveCardModal;
class OpenNameWrestlerModal;
class OpenShowCardDetailsModal;

class WrestlerProfileComponent : public WrestlerProfileComponentBase {
 public:
  static constexpr const char* kRegisteringTrainer = "Registering wrestler as trainer...";
  static constexpr const char* kTrainerConfirmed = "Confirmed.";
  static constexpr const char* kRemovingEntry = "Removing entry from show...";
  static constexpr const char* kEntryRemoved = "Entry removed.";
  static constexpr const char* kRetiring = "Registering paperwork to retire wrestler...";
  static constexpr const char* kRetired = "Confirmed. Wrestler is now retired.";
  static constexpr const char* kFiring = "Registering paperwork...";
  static constexpr const char* kFired = "Wrestler removed from your roster.";
  static constexpr const char* kDamageMax = "/100";

  Ref<View> wrestlerStatsView;  // carries the stat bars
  Ref<Text> nameText, winsText, lossText, earningsText, damageText, popText;
  Ref<Image> damageBar;
  Ref<View> nameBtn, enterShowBtn, movesBtn, matchResultsBtn, gearBtn, retireBtn, fireBtn, makeTrainerBtn;
  Ref<View> confirmWithdrawModal;
  Ref<Text> confirmWithdrawModalText;
  Ref<View> confirmRetireModal;
  Ref<Text> confirmRetireModalText;
  Ref<View> confirmFireModal;
  Ref<Text> confirmFireModalText;
  Ref<View> confirmBecomeTrainer;
  Ref<View> upcomingShowView;  // carries the show-card row of the upcoming show
  Ref<OpenNameWrestlerModal> openNameWrestlerModal;
  Ref<OpenEnterShowModal> openEnterShowModal;
  Ref<OpenMatchResultsModal> openMatchResultsModal;
  Ref<OpenMoveCardModal> openMovesModal;
  Ref<OpenShowCardDetailsModal> openShowCardDetailsModal;
  Ref<OpenChangeGearModal> openChangeGearModal;
  ::WrestlerNamedEvent OnWrestlerNamedEvent;
  ::EnterShowEvent OnEnterShowEvent;
  ::ShowCardSelectedEvent OnShowCardSelectedEvent;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;
  // The wrestler's look beside its numbers, each optional: the figure (a
  // RenderWrestlerAvatar), the style icon (a RenderWrestlerType), and the
  // tags shown for a trainer and for a retired wrestler.
  Ref<View> wrestlerAvatarView, wrestlerTypeView, trainerIcon, retiredTag;

  // Draws the whole profile; nothing happens without a wrestler.
  void Render() override;
  // Hides the eight buttons and the upcoming show.
  void hideAllBtns();
  // The buttons the wrestler's name, show, retirement and trainer flag allow.
  void setupProfileBtns();
  void showWrestlerStats();
  void showUpcomingShow();

  void CallNameWrestlerModal();
  void CallEnterShowModal();
  void CallMovesModal();
  void CallMatchResultsModal();
  void CallChangeGearModal();
  // Opens the details of the upcoming show's card.
  void CallShowCardDetailsModal();

  void CallBecomeTrainer();
  void CancelBecomeTrainer();
  void AttemptSetWrestlerAsTrainer();
  // Asks to confirm the withdrawal; a drawn card opens its details instead.
  void CheckWithdraw();
  void CancelWithdraw();
  void AttemptWithdrawFromShow();
  void CheckRetire();
  void CancelRetire();
  void AttemptRetireWrestler();
  void CheckFire();
  void CancelFire();
  void AttemptFireWrestler();

  // Reports OnClosedProfileEvent, then removes the profile.
  void Destroy();

  // Listeners of the naming and show-entry openers and of the upcoming show's row.
  void WrestlerNamedEvent(const std::string& name);
  void EnterShowEvent(const Ptr<Models::ShowEntry>& entry);
  void ShowCardSelectedEvent(const Ptr<Models::ShowCard>& showCard) { OnShowCardSelectedEvent.Invoke(showCard); }

  // The texts of the three questions for a wrestler named `name`.
  static std::string WithdrawQuestion(const std::string& name);
  static std::string RetireQuestion(const std::string& name);
  static std::string FireQuestion(const std::string& name);
  // "37.5/100" for a career damage of 37.5; "0/100" for none.
  static std::string DamageText(float careerDamage);

 private:
  // Runs one of the four profile calls: the loader with `loading`, then
  // `onSuccess`, or the profile's failure events and the refusal's message.
  template <class Request, class OnSuccess>
  void RunProfileCall(const char* loading, int32_t id, OnSuccess onSuccess);
  void showWrestlerLook();

  // The upcoming show's row is listened to once, however often it is drawn.
  bool listensToUpcomingShow_ = false;
};
