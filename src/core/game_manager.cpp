/*
 * Drives the shared shell views for whichever screen asks, and ties them to the season calendar
 * and the news calls. Awake registers the shell; Start hides the news marker, raises
 * OnInitializeStart, writes the header and asks for the news count, whose reply may bring the
 * marker back. Loader, pop-up, banner and viewer components that the scene left unset are skipped.
 * The last news count and the last notified item id are kept in the stored settings, which the two
 * news checks read and update.
 */
#include "core/game_manager.h"

#include "api/news.h"
#include "core/config.h"
#include "core/error_modal.h"
#include "core/execute_call.h"
#include "core/in_app_notifications_modal.h"
#include "core/loader_modal.h"
#include "core/opened_screens.h"
#include "core/view_helpers.h"
#include "core/setting_keys.h"
#include "models/news.h"
#include "platform/app.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace {
Ref<GameManager> g_instance;
}

GameManager* GameManager::Instance() { return g_instance.Get(); }

void GameManager::Awake() {
  if (g_instance && !g_instance.Is(this)) {
    GetView().Destroy();
    return;
  }
  g_instance = Ref<GameManager>(this);
  if (App* app = App::Current()) {
    app->orientation = Orientation::Portrait;
    app->targetFrameRate = 60;
  }
}

void GameManager::OnDestroy() {
  // A second shell that removed itself must leave the first one registered.
  if (g_instance.Is(this)) g_instance.Reset();
}

void GameManager::Start() {
  HideNewsNote();
  OnInitializeStart.Invoke();
  // The header is written once; it is not refreshed while the game runs.
  WriteSeasonAndWeek();
  AttemptCheckNews();
}

void GameManager::CallLoader(const std::string& text, int iconCheckError) {
  if (!loaderModal) return;
  loaderModal->ShowLoader();
  // Setting the text also starts the close timer; a loader shown without it would have no timer of
  // its own to hide it.
  loaderModal->SetLoaderText(text);
  if (iconCheckError == kIconCheck)
    loaderModal->ShowCheck();
  else if (iconCheckError == kIconError)
    loaderModal->ShowErrorIcon();
  else
    loaderModal->ShowLoadingIcon();
}

void GameManager::CallError(const std::string& text) {
  if (!errorModal) return;
  errorModal->ShowModal();
  errorModal->SetModalText(text);
}

void GameManager::CallInAppNotification(const std::string& title, const std::string& text) {
  if (!inAppNotificationsModal) return;
  inAppNotificationsModal->ShowModal();
  inAppNotificationsModal->SetModalTitle(title);
  inAppNotificationsModal->SetModalText(text);
}

void GameManager::ClearAllClones() {
  if (!Panel) return;
  // Matches "Clone" anywhere in the name, case-sensitively; other children of Panel stay.
  for (View* child : Panel->Children())
    if (child->Name().find("Clone") != std::string::npos) child->Destroy();
}

void GameManager::CallMatchViewer(int32_t matchID) {
  // AttemptGetMatchDetails takes no argument, so the id has to be in place before it runs.
  if (matchViewer) matchViewer->matchID = matchID;
  SetShown(matchViewerView, true);
  if (matchViewer) matchViewer->AttemptGetMatchDetails();
}

void GameManager::EndMatchViewer() { SetShown(matchViewerView, false); }

void GameManager::ShowTabs() {
  SetShown(tabsComp, true);
  ShowInboxSeason();
}

void GameManager::HideTabs() {
  SetShown(tabsComp, false);
  HideInboxSeason();
}

void GameManager::ShowInboxSeason() {
  SetShown(seasonWeekComp, true);
  SetShown(inboxComp, true);
}

void GameManager::HideInboxSeason() {
  SetShown(seasonWeekComp, false);
  SetShown(inboxComp, false);
}

void GameManager::ShowNewsNote() { SetShown(newNewsNote, true); }
void GameManager::HideNewsNote() { SetShown(newNewsNote, false); }

void GameManager::OpenInbox() {
  // Comes before the checks, so the marker goes out even when no inbox can be opened.
  HideNewsNote();
  if (!Panel || !inboxTemplate) return;
  Ref<View> clone = Instantiate(inboxTemplate, *Panel);
  if (!clone) return;
  if (auto* inbox = clone->GetComponent<InboxComponentBase>()) inbox->AttemptGetMyNews();
}

void GameManager::WriteSeasonAndWeek() {
  Config* config = Config::Instance();
  if (!config) return;
  // One clock reading serves both texts, so season and week cannot fall on different sides of a
  // season change.
  Instant now = Now();
  if (seasonText) seasonText->SetText("Season " + std::to_string(config->GetSeasonFromDate(now)));
  if (weekText) weekText->SetText("Week " + std::to_string(config->GetWeekFromDate(now)));
}

// Both news checks are quiet: a failed call changes nothing and says nothing.
void GameManager::AttemptCheckNews() {
  Settings& settings = Settings::Current();
  // A missing key counts as 0, so on a first run a single news item is enough to show the marker.
  int32_t last = settings.HasKey(SettingKeys::kLastNewsCount) ? settings.GetInt(SettingKeys::kLastNewsCount) : 0;
  ExecuteCall<API::News::CheckNews::Request>(
      *this,
      [this, last](Ptr<API::News::CheckNews::Response> response) {
        // Example: with 3 stored and 5 in the reply, the marker appears and 5 is stored, so the
        // next check stays quiet until a sixth item. The count is stored even when it is lower
        // than before.
        if (last < response->newsLength) ShowNewsNote();
        Settings::Current().SetInt(SettingKeys::kLastNewsCount, response->newsLength);
      },
      [](int32_t) {}, [](Ptr<HttpResponse>) {});
}

void GameManager::AttemptGetNewsToNotify() {
  Settings& settings = Settings::Current();
  int32_t lastID = settings.HasKey(SettingKeys::kLastNewsID) ? settings.GetInt(SettingKeys::kLastNewsID) : 0;
  ExecuteCall<API::News::GetNewsToNotify::Request>(
      *this, lastID,
      [this](Ptr<API::News::GetNewsToNotify::Response> response) {
        Ptr<Models::NewsItem> item = response->newsItem;
        // Without an item the stored id stays, and the next call sends the same one.
        if (!item) return;
        // Stored whether or not a banner component exists to show the item.
        Settings::Current().SetInt(SettingKeys::kLastNewsID, item->id);
        CallInAppNotification(item->title, item->description);
      },
      [](int32_t) {}, [](Ptr<HttpResponse>) {});
}
