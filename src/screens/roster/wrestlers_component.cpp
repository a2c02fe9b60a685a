/*
 * Fetches the player's active or retired wrestlers and publishes the list to the listeners. The
 * start of the screen, the list buttons, the search and the silent refetch all end in
 * FetchMyWrestlers, which reads showRetired and keywordSearch, so a caller sets those before
 * calling it. Whether the loader speaks is passed along as a flag, so one fetch can be silent
 * without changing showLoader.
 */
#include "screens/roster/wrestlers_component.h"

#include "api/http_response.h"
#include "api/wrestler.h"
#include "core/execute_call.h"
#include "core/game_manager.h"
#include "core/setting_keys.h"
#include "core/view_helpers.h"
#include "platform/settings.h"
#include "platform/text_input.h"

void WrestlersComponent::Start() {
  SetShown(betaMessage, false);
  SetShown(activeBtn, true);
  SetShown(retiredBtn, false);
  SetShown(noActiveWrap, true);
  SetShown(noRetiredWrap, false);
  SetShown(wrestlersCountText, false);

  Settings& settings = Settings::Current();
  // The key is written on the first start, so later starts find it. showLoader has to be settled
  // before the fetch at the end of Start, which reads it.
  if (settings.HasKey(SettingKeys::kFirstLoad)) {
    showLoader = true;
  } else {
    settings.SetString(SettingKeys::kFirstLoad, "Y");
    showLoader = false;
  }
  if (!settings.HasKey(SettingKeys::kSeenBeta)) SetShown(betaMessage, true);
  AttemptGetMyWrestlers();
}

void WrestlersComponent::AttemptGetMyWrestlers() { FetchMyWrestlers(showLoader); }

void WrestlersComponent::AttemptGetMyWrestlersWithoutLoader() { FetchMyWrestlers(false); }

void WrestlersComponent::FetchMyWrestlers(bool loaderTexts) {
  CallLoader(loaderTexts, kLoading, GameManager::kIconSpinner);
  // The search belongs to the retired list: the active list, which has no
  // search row to clear it with, is never filtered by a keyword.
  std::string keyword = showRetired == 1 ? keywordSearch : std::string();
  ExecuteCall<API::Wrestler::GetMyWrestlers::Request>(
      *this, showRetired, keyword,
      [this, loaderTexts](Ptr<API::Wrestler::GetMyWrestlers::Response> response) {
        // A reply without a list counts as a server failure and must leave before the ready text;
        // an empty list is still published.
        if (!response->userWrestlers) {
          OnServerFailure.Invoke();
          return;
        }
        CallLoader(loaderTexts, kReady, GameManager::kIconCheck);
        OnGetMyWrestlersSuccessful.Invoke(response->userWrestlers);
        if (showRetired == 0) SetShown(wrestlersCountText, true);
        if (GameManager* shell = GameManager::Instance()) shell->AttemptGetNewsToNotify();
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this, loaderTexts](Ptr<HttpResponse> response) {
        CallLoader(loaderTexts, response->message, GameManager::kIconError);
        OnLogicFailure.Invoke(response);
      });
}

void WrestlersComponent::SearchKeyword() {
  SetShown(showSearchHelp, false);
  std::string text = searchText ? searchText->GetText() : std::string();
  // The length is counted in code points, not bytes, so an accented letter does not count double.
  if (TextInput::CodePointCount(text) < kMinKeywordLength) {
    SetShown(showSearchHelp, true);
    return;
  }
  keywordSearch = text;
  AttemptGetMyWrestlers();
}

void WrestlersComponent::ToggleRetired(int32_t retired) {
  // The keyword is kept through a toggle, so returning to the retired list applies the last search
  // again.
  showRetired = retired;
  bool retiredList = retired == 1;
  SetShown(activeBtn, !retiredList);
  SetShown(noActiveWrap, !retiredList);
  SetShown(wrestlersCountText, !retiredList);
  SetShown(retiredBtn, retiredList);
  SetShown(searchWrap, retiredList);
  SetShown(noRetiredWrap, retiredList);
  AttemptGetMyWrestlers();
}

void WrestlersComponent::CloseBetaMessage() {
  SetShown(betaMessage, false);
  // Start asks only whether this key exists, so storing it is what keeps the notice from coming
  // back.
  Settings::Current().SetInt(SettingKeys::kSeenBeta, 1);
}

void WrestlersComponent::CallLoader(bool loaderTexts, const std::string& text, int icon) {
  if (!loaderTexts) return;
  if (GameManager* shell = GameManager::Instance()) shell->CallLoader(text, icon);
}
