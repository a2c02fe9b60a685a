#pragma once
// CommunityComponent: the community tab. It shows the holders of the two
// titles, the times of the coming shows and the dates of the recent ones
// (each slot opening its card's details), and the banner of the big show the
// season is heading for. The two title buttons open the titles' histories in
// pop-ups (the world title's with its number-one contender); the scene feeds
// each history event to its pop-up's RenderChampHistories.
//
// This screen shows no loader: a failed call only raises OnServerFailure or
// OnLogicFailure, and nothing of the screen changes.
#include <cstdint>
#include <vector>

#include "api/events.h"
#include "core/events.h"
#include "core/opened_screens.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class OpenShowCardDetailsModal;
class RenderShowImage;
class Text;

class CommunityComponent : public CommunityComponentBase {
 public:
  static constexpr const char* kVacant = "Vacant";
  static constexpr const char* kNotAvailable = "N/A";
  static constexpr const char* kUpcomingFormat = "hh:mm tt";
  static constexpr const char* kReignFormat = "MMM dd yyyy";

  Array<Models::ShowCard> upcomingShowCards;
  Array<Models::ShowCard> recentShowCards;
  Ptr<Models::Wrestler> worldChampion;
  Ptr<Models::Wrestler> battleChampion;
  Events::Shows OnGetShowsSuccessful;  // declared; never raised
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;
  // The slots of the two show lists: card i fills slot i; a slot without a
  // card keeps what the template gave it.
  std::vector<Ref<Text>> upcomingShowTimesText;
  std::vector<Ref<RenderShowImage>> upcomingShowImages;
  std::vector<Ref<Text>> recentShowTimesText;
  std::vector<Ref<RenderShowImage>> recentShowImages;
  // Views carrying a RenderWrestlerAvatar (made with their belt).
  Ref<View> worldChampionAvatar;
  Ref<View> worldChampionVacant;
  Ref<Text> worldChampionNameText;
  Ref<View> battleChampionAvatar;
  Ref<View> battleChampionVacant;
  Ref<Text> battleChampionNameText;

  Ref<View> worldChampionHistoryModal;
  Ref<Text> worldChampRecapNameText;
  Ref<View> worldChampionModalAvatar;
  Ref<Text> worldChampRecapStartDateText;
  Ref<Text> worldChampRecapDefensesText;
  Ref<View> worldChampionVacantModal;
  Ref<Text> worldContenderRecapNameText;
  Ref<View> worldContenderModalAvatar;
  Ref<View> worldContenderVacantModal;
  Array<Models::ChampionshipHistory> worldChampionshipHistory;
  Ptr<Models::Wrestler> worldContender;
  Events::ChampionshipHistory OnGetChampionshipHistorySuccessful;

  Ref<View> battleChampionHistoryModal;
  Ref<Text> battleChampRecapNameText;
  Ref<View> battleChampionModalAvatar;
  Ref<Text> battleChampRecapStartDateText;
  Ref<Text> battleChampRecapDefensesText;
  Ref<View> battleChampionVacantModal;
  Array<Models::ChampionshipHistory> battleChampionshipHistory;
  Events::ChampionshipHistory OnGetBattleChampHistorySuccessful;

  Ref<OpenShowCardDetailsModal> openShowCardDetailsModal;
  Ref<View> standingsModal;  // declared; no operation uses it
  std::vector<Ref<View>> bigShowBGs;  // one per big show, index 0 to 10
  Ref<Text> bigShowTitle;
  Ref<Text> bigShowDesc;

  // Called by the tab bar once the tab is cloned: hides the vacancy markers,
  // fetches the overview and shows the week's big-show banner.
  void Render() override;
  void AttemptGetCommunityOverview();
  void ShowWorldChampionshipHistory() { AttemptGetWorldChampionshipHistory(); }
  void ShowBattleBeltHistory() { AttemptGetBattleChampionHistory(); }
  void AttemptGetWorldChampionshipHistory();
  void AttemptGetBattleChampionHistory();
  // The pop-ups' close buttons: hide the pop-up and bring the tabs back.
  void HideWorldChampionshipHistory();
  void HideBattleBeltHistory();
  // The show slots: open the details of the card in slot `index`. A slot
  // without a card opens nothing.
  void CallShowCardDetailsUpModal(int index);
  void CallShowCardDetailsModal(int index);
  void DisplayBigShowGraphic();
  void CloseAllBigShow();
  void renderWorldChampion();
  void renderBattleChampion();
  void renderUpcomingShows();
  void renderRecentShows();
  void Destroy();

 private:
  void OpenDetailsOf(const Array<Models::ShowCard>& cards, int index);
};
