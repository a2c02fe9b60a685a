#pragma once
// HireWrestlerComponent: the hire screen. It lists the wrestlers on offer
// (the scene feeds OnGetWrestlerOffersSuccessful to RenderWrestlerOffers),
// asks the player to confirm the price of the one picked, and sends the
// offer. A hire is announced with the "Roster Move" banner and refreshes the
// held user's balance; the screen stays open for more hires. Closing it
// reports whether any hire succeeded while it was open.
#include <string>

#include "api/events.h"
#include "core/events.h"
#include "core/opened_screens.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/text.h"

class HireWrestlerComponent : public HireWrestlerComponentBase {
 public:
  static constexpr const char* kChecking = "Checking for available wrestlers...";
  static constexpr const char* kFound = "Found available wrestlers...";
  static constexpr const char* kNegotiating = "Negotiating offer with wrestler...";
  static constexpr const char* kAccepted = "Offer accepted!";
  static constexpr const char* kHiredTitle = "Roster Move";
  static constexpr const char* kHiredText = "A new wrestler has joined your roster!";

  Ref<View> confirmModal;
  Ref<Text> confirmModalText;
  Ptr<Models::WrestlerOffer> currentOffer;
  bool hired = false;
  Events::WrestlerOffers OnGetWrestlerOffersSuccessful;
  Events::UserWrestler OnHireWrestlerSuccessful;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;
  API::Events::CoinFailure OnCoinFailure;

  void AttemptGetWrestlerOffers();
  // Asks to confirm the offer's price.
  void CheckHireWrestler(const Ptr<Models::WrestlerOffer>& offer);
  void CancelHire();
  // The confirm button: sends the offer awaiting confirmation.
  void AttemptHireWrestler();
  // Reports `hired` to OnHiredWrestlerEvent, then removes the screen.
  void Destroy();
  void Render() {}

  // The confirmation's question for a price ("12,500" with the separator).
  static std::string ConfirmText(int32_t price);

 protected:
  void Start() override;
};
