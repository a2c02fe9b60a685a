/*
 * Draws one item of the training picker and saves the public setting and fee of a trainer the
 * player owns. Render picks one of three layouts from the trainer flag and the ownership, and for
 * an own trainer it loads setAsPublic and the fee field from the wrestler. The toggles and the
 * field then change those values until AttemptSetTrainer checks and sends them. A successful reply
 * writes them into the wrestler and draws the item again.
 */
#include "screens/roster/wrestler_trainer_component.h"

#include <charconv>
#include <string>

#include "api/http_response.h"
#include "api/wrestler.h"
#include "avatar/wrestler_card_component.h"
#include "core/execute_call.h"
#include "core/game_manager.h"
#include "core/shell_loader.h"
#include "core/openers/parent_rule.h"
#include "core/view_helpers.h"
#include "models/wrestler.h"
#include "platform/culture.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "screens/roster/train_component.h"

void WrestlerTrainerComponent::Start() { RequestRowParent(*this, OnRequestParentEvent, ParentUIContainer); }

std::optional<int32_t> WrestlerTrainerComponent::ParseWholeNumber(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // std::from_chars accepts a minus but no plus, so one leading plus is removed here. "+5" gives
  // 5, while "+-5" keeps its plus and is refused.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that is no digit, so the end must be reached as well:
  // "12a" reads 12, stops at the "a" and gives nothing. A number beyond 32 bits sets the error
  // instead.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void WrestlerTrainerComponent::Render() {
  // All four markers start hidden because only the own-trainer layout shows a pair again, through
  // TogglePublic.
  for (const Ref<View>* toggle : {&isPublicOnBtn, &isPublicOffBtn, &isPrivateOnBtn, &isPrivateOffBtn})
    SetShown(*toggle, false);
  if (!wrestler) return;
  Ref<View> price = priceText ? Ref<View>(priceText->GetView()) : Ref<View>();
  if (wrestler->isTrainer != 1) {
    SetShown(price, false);
    SetShown(useBtn, false);
    SetShown(trainBtn, true);
    SetShown(publicBtn, false);
  } else if (TrainComponent::IsOwnTrainer(*wrestler)) {
    SetShown(price, false);
    SetShown(useBtn, true);
    SetShown(trainBtn, false);
    SetShown(publicBtn, true);
    trainingFee = wrestler->trainingFee;
    if (trainingFeeText) trainingFeeText->SetText(std::to_string(trainingFee));
    TogglePublic(wrestler->isPublic == 1 ? 1 : 0);
  } else {
    if (priceText) priceText->SetText(FormatNumber(wrestler->trainingFee, "n0"));
    SetShown(price, true);
    SetShown(useBtn, true);
    SetShown(trainBtn, false);
    SetShown(publicBtn, false);
  }
  ShowWrestlerCard(wrestlerView, wrestler);
}

void WrestlerTrainerComponent::ShowPublicTrainerModal() { SetShown(publicWrap, true); }

void WrestlerTrainerComponent::HidePublicTrainerModal() {
  if (trainingFeeError) trainingFeeError->GetView().SetActive(false);
  SetShown(publicWrap, false);
}

void WrestlerTrainerComponent::TogglePublic(int32_t setPublic) {
  // Any value but 1 is stored as 0, so one public and one private marker are always chosen
  // together.
  setAsPublic = setPublic == 1 ? 1 : 0;
  bool isPublic = setAsPublic == 1;
  SetShown(isPublicOnBtn, isPublic);
  SetShown(isPrivateOffBtn, isPublic);
  SetShown(isPublicOffBtn, !isPublic);
  SetShown(isPrivateOnBtn, !isPublic);
}

void WrestlerTrainerComponent::ShowFeeError(const char* message) {
  if (!trainingFeeError) return;
  trainingFeeError->SetText(message);
  trainingFeeError->GetView().SetActive(true);
}

void WrestlerTrainerComponent::AttemptSetTrainer() {
  if (trainingFeeError) trainingFeeError->GetView().SetActive(false);
  if (!wrestler) return;
  std::optional<int32_t> fee = ParseWholeNumber(trainingFeeText ? trainingFeeText->GetText() : std::string());
  // A missing fee field reads as empty text and ends here too, before trainingFee is changed.
  if (!fee) return;
  trainingFee = *fee;
  // Both limits bind public trainers only, and the limits themselves pass: 1000 and 50000 are
  // sent, 999 and 50001 are not.
  if (setAsPublic == 1 && trainingFee < kMinPublicFee) {
    ShowFeeError(kFeeTooLow);
    return;
  }
  if (setAsPublic == 1 && trainingFee > kMaxPublicFee) {
    ShowFeeError(kFeeTooHigh);
    return;
  }
  CallShellLoader(kRegistering, GameManager::kIconSpinner);
  // The reply is applied with the values sent, whatever the toggles show by then.
  const int32_t sentPublic = setAsPublic, sentFee = trainingFee;
  // Only success hides the settings and changes the wrestler; after a failure or refusal they stay
  // open with the choice intact.
  ExecuteCall<API::Wrestler::SetTrainer::Request>(
      *this, wrestler->id, sentPublic, sentFee,
      [this, sentPublic, sentFee](Ptr<API::Wrestler::SetTrainer::Response>) {
        CallShellLoader(kComplete, GameManager::kIconCheck);
        SetShown(publicWrap, false);
        wrestler->trainingFee = sentFee;
        wrestler->isPublic = sentPublic;
        Render();
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) { OnLogicFailure.Invoke(response); });
}

void WrestlerTrainerComponent::Destroy() { GetView().Destroy(); }
