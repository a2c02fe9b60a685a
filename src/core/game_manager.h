#pragma once
// GameManager: the shell of the scene "Main". It owns what every screen
// shares: the loader, the error pop-up, the notification banner, the header
// (inbox button with its news marker, season and week), the tab bar, the
// match viewer and `Panel`, the default container of opened screens. Screens
// reach it through Instance(); a second shell in a scene removes itself.
#include <cstdint>
#include <string>

#include "api/events.h"
#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"
#include "platform/text.h"

class LoaderModal;
class ErrorModal;
class InAppNotificationsModal;
class MatchViewerBase;

class GameManager : public Component {
 public:
  // The loader's icons (CallLoader's second argument); any other value is the spinner.
  static constexpr int kIconSpinner = 0;
  static constexpr int kIconCheck = 1;
  static constexpr int kIconError = 2;

  // The shell, or null while none is awake.
  static GameManager* Instance();

  Ref<View> contentWrapper;  // declared for the scene; nothing uses it
  Events::Event OnInitializeStart;
  Ref<View> Panel;
  Ref<View> loader;  // the loader is driven through loaderModal
  Ref<LoaderModal> loaderModal;
  Ref<View> errorView;  // the error pop-up is driven through errorModal
  Ref<ErrorModal> errorModal;
  Ref<View> matchViewerView;
  Ref<MatchViewerBase> matchViewer;
  Ref<View> tabsComp;
  Ref<View> inboxComp;
  Ref<View> seasonWeekComp;
  Ref<View> newNewsNote;
  Ref<Text> seasonText;
  Ref<Text> weekText;
  Template inboxTemplate;
  Ref<View> inAppNotificationsView;  // the banner is driven through inAppNotificationsModal
  Ref<InAppNotificationsModal> inAppNotificationsModal;
  API::Events::ServerFailure OnServerFailure;  // declared; the shell never raises it
  API::Events::LogicFailure OnLogicFailure;    // declared; the shell never raises it

  // Shows the loader with `text` and an icon; it closes itself 2 s later.
  void CallLoader(const std::string& text, int iconCheckError);
  // Shows the error pop-up with `text`; it stays until the player closes it.
  void CallError(const std::string& text);
  // Shows the banner; it closes itself 3 s later.
  void CallInAppNotification(const std::string& title, const std::string& text);
  // Destroys every direct child of Panel whose name contains "Clone".
  void ClearAllClones();
  void CallMatchViewer(int32_t matchID);
  void EndMatchViewer();
  void ShowTabs();
  void HideTabs();
  void ShowInboxSeason();
  void HideInboxSeason();
  void ShowNewsNote();
  void HideNewsNote();
  void OpenInbox();
  // Shows the news marker when the server holds more news than at the last check.
  void AttemptCheckNews();
  // Shows the newest news item not yet shown as a banner.
  void AttemptGetNewsToNotify();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void WriteSeasonAndWeek();
};
