#pragma once
// WrestlersComponent: the roster tab, the screen the player lands on in
// "Main". It lists the player's active or retired wrestlers (the scene feeds
// OnGetMyWrestlersSuccessful to RenderMyWrestlers), offers a name search for
// the retired list, and shows a one-time beta notice.
//
// The very first roster screen made against a server runs silently: every
// fetch it makes (the first list, a toggle, a search, a refetch) shows no
// loader text. The choice is made once, when the screen starts; the next
// roster screen shows the loader.
#include <cstdint>
#include <string>

#include "api/events.h"
#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"

class TextInput;

class WrestlersComponent : public Component {
 public:
  static constexpr const char* kLoading = "Loading roster...";
  static constexpr const char* kReady = "Roster is ready!";
  static constexpr size_t kMinKeywordLength = 4;

  bool showLoader = true;
  int32_t showRetired = 0;  // 0 active wrestlers, 1 retired ones
  std::string keywordSearch;
  Ref<View> activeBtn;   // marker of the active list's button
  Ref<View> retiredBtn;  // marker of the retired list's button
  Ref<View> searchWrap;
  Ref<TextInput> searchText;
  Ref<View> showSearchHelp;
  Ref<View> noActiveWrap;
  Ref<View> noRetiredWrap;
  Ref<View> betaMessage;
  Ref<View> wrestlersCountText;
  Events::UserWrestlers OnGetMyWrestlersSuccessful;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;

  // Fetches the list (retired or active, with the keyword) and publishes it.
  void AttemptGetMyWrestlers();
  // The same fetch without any loader text, so that a message already up
  // (the confirmation of a profile that closed itself) stays readable.
  void AttemptGetMyWrestlersWithoutLoader();
  // The search button: a keyword of fewer than four characters shows the
  // hint and keeps the keyword in use; a longer one is used and fetched.
  void SearchKeyword();
  // The two list buttons: 0 the active wrestlers, 1 the retired ones.
  void ToggleRetired(int32_t retired);
  void CloseBetaMessage();
  void Render() {}
  void Destroy() { GetView().Destroy(); }

 protected:
  void Start() override;

 private:
  void FetchMyWrestlers(bool loaderTexts);
  void CallLoader(bool loaderTexts, const std::string& text, int icon);
};
