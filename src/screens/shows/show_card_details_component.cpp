/*
 * Fetches one show card by id and shows the views that fit its state. Render hides the state views
 * and starts the call; the reply is stored in showCard and RenderShowCard draws it, raising the
 * matches for the scene to list. Failures leave through the two failure events. The entrants
 * pop-up is filled separately, from the entries of whichever match is passed in.
 */
#include "screens/shows/show_card_details_component.h"

#include "api/http_response.h"
#include "api/show.h"
#include "avatar/wrestler_card_component.h"
#include "core/execute_call.h"
#include "core/game_manager.h"
#include "core/shell_loader.h"
#include "core/view_helpers.h"
#include "models/match.h"
#include "models/show.h"
#include "platform/log.h"
#include "screens/shows/show_views.h"

void ShowCardDetailsComponent::Render() {
  for (const Ref<View>* v : {&notDrawnText, &showDateTextWrap, &drawDateTextWrap, &pastShowWrap, &matchesWrap})
    SetShown(*v, false);
  AttemptGetShowCardDetails();
}

void ShowCardDetailsComponent::AttemptGetShowCardDetails() {
  CallShellLoader(kLoading, GameManager::kIconSpinner);
  ExecuteCall<API::Show::GetShowCardDetails::Request>(
      *this, showCardID,
      [this](Ptr<API::Show::GetShowCardDetails::Response> response) {
        if (!response->showCard) {
          OnServerFailure.Invoke();
          return;
        }
        CallShellLoader(kComplete, GameManager::kIconCheck);
        showCard = response->showCard;
        RenderShowCard();
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) {
        // A refusal shows the server's own message in the loader before listeners hear of it.
        CallShellLoader(response->message, GameManager::kIconError);
        OnLogicFailure.Invoke(response);
      });
}

void ShowCardDetailsComponent::RenderShowCard() {
  if (!showCard) return;
  if (showNameText && showCard->show) showNameText->SetText(showCard->show->name);
  if (showDateText) showDateText->SetText(GetFormattedDate(showCard->showDate, ShowDates::kCardFormat));
  if (drawDateText) drawDateText->SetText(GetFormattedDate(showCard->drawDate, ShowDates::kCardFormat));
  RenderPictureOf(renderShowImage, showCard->show);

  if (showCard->drawn != 0) {
    SetShown(drawDateTextWrap, false);
    SetShown(notDrawnText, false);
    SetShown(matchesWrap, true);
    OnShowMatchesEvent.Invoke(showCard->matches);
  } else {
    // The matches view is not touched in this branch; it is hidden because Render hid it before
    // the fetch.
    SetShown(notDrawnText, true);
    SetShown(drawDateTextWrap, true);
  }
  // Checked apart from the draw: only run 2 counts as past. A card with drawn 1 and run 0 shows
  // its matches and still its show date.
  if (showCard->run == 2) {
    SetShown(showDateTextWrap, false);
    SetShown(pastShowWrap, true);
    SetShown(matchesWrap, true);
    OnShowMatchesEvent.Invoke(showCard->matches);
  } else {
    SetShown(showDateTextWrap, true);
    SetShown(pastShowWrap, false);
  }
}

void ShowCardDetailsComponent::CallMatchViewer(const Ptr<Models::Match>& match) {
  if (!match) return;
  if (GameManager* shell = GameManager::Instance()) shell->CallMatchViewer(match->id);
}

void ShowCardDetailsComponent::ShowMatchWrestlers(const Array<Models::MatchEntry>& entries) {
  // Clears the previous match's cards: after four entrants, a match of two would otherwise leave
  // the third and fourth card on view.
  HideWrestlers();
  size_t count = entries ? entries->size() : 0;
  if (count > wrestlerViews.size())
    Log::Warning("A match of " + std::to_string(count) + " entrants: the first " +
                 std::to_string(wrestlerViews.size()) + " are shown.");
  // Slot i holds the listener id of wrestlerViews[i], so the order of the views must not change
  // between calls. Resizing keeps the ids already stored and gives new slots 0.
  cardListeners_.resize(wrestlerViews.size(), 0);
  for (size_t i = 0; i < count && i < wrestlerViews.size(); ++i) {
    const Ptr<Models::MatchEntry>& entry = (*entries)[i];
    const Ref<View>& view = wrestlerViews[i];
    // A null entry leaves its card hidden; later entrants keep their own positions and do not move
    // up.
    if (!entry || !view) continue;
    if (auto* card = view->GetComponent<WrestlerCardComponent>()) {
      // The old listener has to go before its id is overwritten below, as the id is the only
      // handle kept for removing it.
      card->OnWrestlerSelectedEvent.RemoveListener(cardListeners_[i]);
      cardListeners_[i] = card->OnWrestlerSelectedEvent.AddListener(
          *this, [this](Ptr<Models::Wrestler> wrestler) { WrestlerSelectedEvent(wrestler); });
    }
    ShowWrestlerCard(view, entry->wrestler, /*showStats=*/false);
  }
  SetShown(wrestlersModal, true);
}

void ShowCardDetailsComponent::HideWrestlers() {
  for (const Ref<View>& view : wrestlerViews) SetShown(view, false);
}

void ShowCardDetailsComponent::HideWrestlersModal() { SetShown(wrestlersModal, false); }

std::string ShowCardDetailsComponent::GetFormattedDate(const std::string& date, std::string_view format) {
  return FormatShowDate(date, format);
}
