#pragma once
// CutAPromoComponent: the screen on which the player has one of their
// wrestlers cut a paid promo. Three steps: the player's own wrestler, the
// target (a named wrestler of another player, found by a search, or
// everyone), and the style; then the payment is confirmed and the promo is
// sent. Every refusal, the lack of coins included, shows in the loader.
#include <cstdint>

#include "api/events.h"
#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/template.h"

class Text;
class TextInput;

class CutAPromoComponent : public Component {
 public:
  static constexpr const char* kRetrieving = "Retrieving your wrestlers...";
  static constexpr const char* kLoadCompleted = "Load completed.";
  static constexpr const char* kFinding = "Finding wrestlers...";
  static constexpr const char* kDone = "Done.";
  static constexpr const char* kGenerating = "Generating promo...";
  static constexpr const char* kEveryone = "EVERYONE";
  // A search needs more than this many characters.
  static constexpr size_t kShortestKeyword = 3;

  Array<Models::UserWrestler> myUserWrestlers;
  Ptr<Models::Wrestler> myWrestlerChosen;
  Ptr<Models::Wrestler> publicWrestlerChosen;  // unset: the promo is against everyone
  int32_t promoTypeID = 0;                     // 1 angry, 2 gloat, 3 inspiring

  Template wrestlerTemplate;  // an item carrying a ChooseWrestlerComponent
  Ref<View> scrollListContentMy, scrollListContentPublic;
  Ref<TextInput> searchField;
  Ref<View> keywordLengthError;

  Ref<View> pickMyWrestlerModal, pickPublicWrestlerModal;
  Ref<View> pickMyWrestlerBtn, pickPublicWrestlerBtn, pickEveryoneWrestlerBtn;
  Ref<View> myWrestlerView, publicWrestlerView;
  Ref<Text> myWrestleName, publicWrestleName;

  Ref<View> setMyWrestler, setPublicWrestler, setPromoStyle;
  Ref<View> angryOn, angryOff, gloatOn, gloatOff, inspiringOn, inspiringOff;
  Ref<View> showPaymentWarning;

  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;
  // Declared with the screen's events; this screen never raises them.
  Events::Wrestlers OnGetWrestlersSuccessful;
  API::Events::CoinFailure OnCoinFailure;

  // The first step only: styles off, later steps and the warning hidden.
  void Render();
  void AttemptGetMyWrestlers();
  void HideMyPicker();
  void ShowPublicPicker();
  void HidePublicPicker();
  void AttemptGetWrestlersToCutPromoOn();
  void ChooseEveryone();
  void SetPromoStyle(int32_t styleID);
  void CancelPromoSubmit();
  void AttemptCutPromo();
  // Empties both pickers' lists, whichever fetch asks.
  void ClearContainer();
  void Destroy() { GetView().Destroy(); }

  void ChooseMyWrestler(const Ptr<Models::Wrestler>& wrestler);
  void ChoosePublicWrestler(const Ptr<Models::Wrestler>& wrestler);
  void MyWrestlerSelectedEvent(const Ptr<Models::Wrestler>& wrestler) { ChooseMyWrestler(wrestler); }
  void PublicWrestlerSelectedEvent(const Ptr<Models::Wrestler>& wrestler) { ChoosePublicWrestler(wrestler); }

 private:
  // A refusal's message with the error icon, then OnLogicFailure.
  void Refused(const Ptr<HttpResponse>& response);
  // One picker item per wrestler, its pick going to `picked`.
  template <class Picked>
  void FillPicker(const Ref<View>& content, const Array<Models::Wrestler>& wrestlers, Picked picked);
};
