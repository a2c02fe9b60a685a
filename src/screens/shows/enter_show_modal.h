#pragma once
// EnterShowModal: the pop-up that enters one wrestler into a show. It lists
// the show cards open for entry when it starts (the scene feeds
// OnGetShowsToEnterSuccessful to the pop-up's show-card list), enters the
// wrestler into the card the player picks, asking first for the entry fee
// when the card's show wants one, and announces the entry with a banner.
// Closing it reports the entry made, or an unset one, through
// OnEnterShowEvent; the opener passes it on.
//
// The fee prompt stays up after an entry. A fee is typed with or without
// thousands separators ("1,500"); one that is not a whole number of coins is
// refused in the prompt and nothing is sent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "api/events.h"
#include "core/events.h"
#include "core/opened_screens.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class Text;
class TextInput;

class EnterShowModal : public EnterShowModalBase {
 public:
  static constexpr const char* kChecking = "Checking for shows to wrestle at...";
  static constexpr const char* kFound = "Found available shows...";
  static constexpr const char* kEntering = "Entering wrestler into show...";
  static constexpr const char* kConfirmed = "Show entry confirmed!";
  static constexpr const char* kEnteredTitle = "Waiting to wrestle...";
  static constexpr const char* kEnteredText = " has entered a show.";
  static constexpr const char* kFeeNotANumber = "Whole coins only, like 1,500.";

  Events::ShowCards OnGetShowsToEnterSuccessful;
  Events::ShowEntry OnEnterShowSuccessful;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;
  API::Events::CoinFailure OnCoinFailure;
  Ptr<Models::ShowEntry> showEntry;  // the entry made, if any
  Ref<TextInput> entryFeeText;
  Ref<View> entryFeeModal;
  int32_t entryFee = 0;
  Ptr<Models::ShowCard> showCard;  // the card being entered
  // The prompt's line for a fee that is not a whole number (optional).
  Ref<View> entryFeeErrorWrap;
  Ref<Text> entryFeeErrorText;

  // Lists the cards open for entry; runs when the pop-up starts.
  void AttemptGetShowsToEnter();
  // Enters the wrestler into `card`; a fee show waits for its fee first.
  void AttemptEnterShow(const Ptr<Models::ShowCard>& card);
  // The prompt's submit button: the held card again, with the typed fee.
  void SubmitEntryFee();
  void CancelEntryFee();
  void Render() {}
  // Reports showEntry through OnEnterShowEvent, then removes the pop-up.
  void Destroy();

  // The coins a typed fee stands for: "1,500" is 1500. Empty for text that is
  // not a whole number once its commas are gone (blanks around it allowed).
  static std::optional<int32_t> ParseFee(std::string_view typed);

 protected:
  void Start() override;

 private:
  void ShowFeeError(bool shown);
};
