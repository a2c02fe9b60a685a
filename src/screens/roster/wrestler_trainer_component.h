#pragma once
// WrestlerTrainerComponent: one item of the training picker: a wrestler to
// train ("trainBtn"), a trainer of the player's own ("useBtn", and
// "publicBtn" for its public-trainer settings) or another player's public
// trainer with its fee ("useBtn"). Picking raises OnWrestlerSelectedEvent.
//
// The public-trainer settings choose public or private and a fee; a public
// trainer's fee must lie between 1,000 and 50,000 coins. A saved setting
// updates the shared wrestler and draws the item again.
#include <cstdint>
#include <optional>
#include <string_view>

#include "api/events.h"
#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class Text;
class TextInput;

class WrestlerTrainerComponent : public Component {
 public:
  static constexpr int32_t kMinPublicFee = 1000;
  static constexpr int32_t kMaxPublicFee = 50000;
  static constexpr const char* kFeeTooLow = "The training fee must be at least 1,000 coins";
  static constexpr const char* kFeeTooHigh = "The training fee cannot exceed 50,000 coins";
  static constexpr const char* kRegistering = "Registering trainer information...";
  static constexpr const char* kComplete = "Complete";

  Ptr<Models::Wrestler> wrestler;
  Ref<View> ParentUIContainer;
  Ref<Text> priceText;
  Ref<View> wrestlerView;  // carries the wrestler card
  Ref<View> useBtn, trainBtn, publicBtn;
  Ref<View> publicWrap;
  Ref<View> isPublicOnBtn, isPublicOffBtn, isPrivateOnBtn, isPrivateOffBtn;
  Ref<TextInput> trainingFeeText;
  Ref<Text> trainingFeeError;
  int32_t setAsPublic = 0;
  int32_t trainingFee = 0;
  Events::RequestParent OnRequestParentEvent;
  ::WrestlerSelectedEvent OnWrestlerSelectedEvent;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;

  void Render();
  void ShowPublicTrainerModal();
  void HidePublicTrainerModal();
  // 1 public, anything else private.
  void TogglePublic(int32_t setPublic);
  // Sends the chosen setting, unless the fee is not a whole number (nothing
  // happens) or a public fee lies outside its range (the error says why).
  void AttemptSetTrainer();
  // Bound to useBtn and trainBtn.
  void WrestlerSelectedEvent() { OnWrestlerSelectedEvent.Invoke(wrestler); }
  void SetParent(Ref<View> view) { ParentUIContainer = view; }
  void Destroy();

  // `text` as a whole number: optional blanks around an optional sign and
  // digits, within 32 bits; nothing for anything else ("12a", "1,000", "").
  static std::optional<int32_t> ParseWholeNumber(std::string_view text);

 protected:
  void Start() override;

 private:
  void ShowFeeError(const char* message);
};
