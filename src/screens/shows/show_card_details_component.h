#pragma once
// ShowCardDetailsComponent: one show card in full: its show's name and
// picture, the show date (or, once it has taken place, the past-show mark),
// the draw date and the not-drawn note until the matches are drawn, then the
// matches (the scene feeds OnShowMatchesEvent to RenderMatchRecaps), a
// match's entrants in a pop-up, and the way into a match's replay. The card
// is fetched by id when the opener renders the screen.
#include <string>
#include <string_view>
#include <vector>

#include "api/events.h"
#include "core/events.h"
#include "core/opened_screens.h"
#include "platform/event.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/text.h"

class RenderShowImage;

class ShowCardDetailsComponent : public ShowCardDetailsComponentBase {
 public:
  static constexpr const char* kLoading = "Loading show information...";
  static constexpr const char* kComplete = "Complete.";

  Ptr<Models::ShowCard> showCard;
  Ref<Text> showNameText, showDateText;
  Ref<Text> drawDateText;  // may be absent
  Ref<View> drawDateTextWrap, showDateTextWrap;
  Ref<View> pastShowWrap;
  Ref<View> notDrawnText;
  Ref<View> matchesWrap;
  Ref<RenderShowImage> renderShowImage;  // may be absent
  Ref<View> wrestlersModal;
  // The entrants pop-up's wrestler cards, as many as the ring holds.
  std::vector<Ref<View>> wrestlerViews;
  ::ShowMatchesEvent OnShowMatchesEvent;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;

  // Hides the five views of the card's state and fetches the card. A reply
  // without a card is a server failure.
  void Render() override;
  void AttemptGetShowCardDetails();
  // Shows the card held: the views of its state, and its matches (raised once
  // for a drawn card and once more for one that has taken place).
  void RenderShowCard();
  // Opens the replay; the details stay open under it.
  void CallMatchViewer(const Ptr<Models::Match>& match);
  // Fills the entrants pop-up: one card per entrant, without stat bars. More
  // entrants than cards: the first ones, and one warning.
  void ShowMatchWrestlers(const Array<Models::MatchEntry>& entries);
  void HideWrestlers();
  void HideWrestlersModal();
  void WrestlerSelectedEvent(const Ptr<Models::Wrestler>&) {}
  static std::string GetFormattedDate(const std::string& date, std::string_view format);
  void Destroy() { GetView().Destroy(); }

 private:
  // The one listener each card of the pop-up carries, so filling the pop-up
  // again does not add another.
  std::vector<ListenerId> cardListeners_;
};
