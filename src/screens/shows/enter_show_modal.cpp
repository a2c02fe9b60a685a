/*
 * Fetches the shows open for entry and enters the wrestler into the picked one. For a show with a
 * fee, AttemptEnterShow runs twice: the first pass keeps the card and opens the prompt, and
 * SubmitEntryFee then calls it again with the same card once a fee is typed. The entry from the
 * reply is held in showEntry until Destroy reports it.
 */
#include "screens/shows/enter_show_modal.h"

#include <charconv>

#include "api/http_response.h"
#include "api/show.h"
#include "core/coin_refusal.h"
#include "core/execute_call.h"
#include "core/shell_loader.h"
#include "core/view_helpers.h"
#include "models/show.h"
#include "models/wrestler.h"
#include "platform/text.h"
#include "platform/text_input.h"

void EnterShowModal::Start() { AttemptGetShowsToEnter(); }

void EnterShowModal::AttemptGetShowsToEnter() {
  CallShellLoader(kChecking, GameManager::kIconSpinner);
  ExecuteCall<API::Show::GetShowsToEnter::Request>(
      *this,
      [this](Ptr<API::Show::GetShowsToEnter::Response> response) {
        if (!response->showCards) {
          OnServerFailure.Invoke();
          return;
        }
        CallShellLoader(kFound, GameManager::kIconCheck);
        OnGetShowsToEnterSuccessful.Invoke(response->showCards);
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) {
        CallShellLoader(response->message, GameManager::kIconError);
        OnLogicFailure.Invoke(response);
      });
}

std::optional<int32_t> EnterShowModal::ParseFee(std::string_view typed) {
  std::string digits;
  // Commas are dropped wherever they stand, so "1,500" becomes "1500" before parsing.
  for (char c : typed)
    if (c != ',') digits += c;
  size_t first = digits.find_first_not_of(' ');
  // Text of nothing but blanks and commas has no first character to parse and gives no fee.
  if (first == std::string::npos) return std::nullopt;
  size_t last = digits.find_last_not_of(' ');
  const char* begin = digits.data() + first;
  const char* end = digits.data() + last + 1;
  int32_t fee = 0;
  auto [stop, error] = std::from_chars(begin, end, fee);
  // The whole trimmed text must be used up: "15 00" stops at the inner blank and "1.5" at the
  // point, so both are refused.
  if (error != std::errc() || stop != end) return std::nullopt;
  return fee;
}

void EnterShowModal::AttemptEnterShow(const Ptr<Models::ShowCard>& card) {
  // The card is stored before any check because SubmitEntryFee has no other way to know which card
  // was picked.
  showCard = card;
  if (!card || !wrestler) return;
  if (card->show && card->show->entryFee == 1) {
    SetShown(entryFeeModal, true);
    // Clears the error of an earlier try, so it shows again only if this fee fails too.
    ShowFeeError(false);
    std::string typed = entryFeeText ? entryFeeText->GetText() : std::string();
    // The player types the fee and submits, which comes back here.
    if (typed.empty()) return;
    std::optional<int32_t> fee = ParseFee(typed);
    if (!fee) {
      ShowFeeError(true);
      return;
    }
    entryFee = *fee;
  }
  CallShellLoader(kEntering, GameManager::kIconSpinner);
  ExecuteCall<API::Show::EnterShow::Request>(
      *this, card->id, wrestler->id, entryFee,
      [this](Ptr<API::Show::EnterShow::Response> response) {
        CallShellLoader(kConfirmed, GameManager::kIconCheck);
        if (GameManager* shell = GameManager::Instance())
          shell->CallInAppNotification(kEnteredTitle, wrestler->name + kEnteredText);
        // Kept for Destroy, which would otherwise report an unset entry.
        showEntry = response->showEntry;
        OnEnterShowSuccessful.Invoke(showEntry);
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      ReportCoinRefusal(OnLogicFailure, OnCoinFailure));
}

void EnterShowModal::SubmitEntryFee() { AttemptEnterShow(showCard); }

void EnterShowModal::CancelEntryFee() { SetShown(entryFeeModal, false); }

void EnterShowModal::ShowFeeError(bool shown) {
  if (shown && entryFeeErrorText) entryFeeErrorText->SetText(kFeeNotANumber);
  SetShown(entryFeeErrorWrap, shown);
}

void EnterShowModal::Destroy() {
  // The entry is reported before the view is removed, so listeners run while the pop-up still
  // exists.
  OnEnterShowEvent.Invoke(showEntry);
  GetView().Destroy();
}
