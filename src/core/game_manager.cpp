#include "core/game_manager.h"

#include "core/error_modal.h"
#include "core/in_app_notifications_modal.h"
#include "core/loader_modal.h"
#include "core/opened_screens.h"
#include "core/view_helpers.h"
#include "platform/app.h"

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
  for (View* child : Panel->Children())
    if (child->Name().find("Clone") != std::string::npos) child->Destroy();
}

void GameManager::CallMatchViewer(int32_t matchID) {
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
  HideNewsNote();
  if (!Panel || !inboxTemplate) return;
  Ref<View> clone = Instantiate(inboxTemplate, *Panel);
  if (!clone) return;
  if (auto* inbox = clone->GetComponent<InboxComponentBase>()) inbox->AttemptGetMyNews();
}

void GameManager::WriteSeasonAndWeek() {}
void GameManager::AttemptCheckNews() {}
void GameManager::AttemptGetNewsToNotify() {}
