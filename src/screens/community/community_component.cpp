/*
 * Fills the community screen from one overview call and opens two title-history pop-ups, each from
 * a call of its own. Replies are first stored in the component's fields, and the render methods
 * then draw from those fields. The helpers in the unnamed namespace serve both titles and both
 * show lists, so a change to one affects each of its users. Render clears the vacancy markers
 * before fetching, because the helpers only turn them on. The big-show banner depends on the date
 * and the config, not on the server's reply.
 */
#include "screens/community/community_component.h"

#include <string>

#include "api/community.h"
#include "core/config.h"
#include "core/execute_call.h"
#include "core/game_manager.h"
#include "core/openers/open_show_card_details_modal.h"
#include "core/view_helpers.h"
#include "models/show.h"
#include "models/wrestler.h"
#include "platform/culture.h"
#include "platform/text.h"
#include "replay/render_show_image.h"
#include "screens/community/big_show_banner.h"
#include "screens/community/champion_figure.h"
#include "screens/shows/show_views.h"

namespace {
// Skips a text the screen does not have, so the callers need no checks of their own.
void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// Card i fills slot i: its time in `format` and its show's picture. Slots
// beyond the cards keep what they hold; cards beyond the slots are not shown.
void FillSlots(const Array<Models::ShowCard>& cards, const std::vector<Ref<Text>>& times,
               const std::vector<Ref<RenderShowImage>>& images, std::string_view format) {
  if (!cards) return;
  // Times and pictures are bounded separately, as the two slot lists may differ in length. With
  // four cards, three times and two pictures, card 2 sets only its time and card 3 sets nothing. A
  // null card leaves its slot unchanged without shifting the later ones.
  for (size_t i = 0; i < cards->size(); ++i) {
    const Ptr<Models::ShowCard>& card = (*cards)[i];
    if (!card) continue;
    if (i < times.size()) SetText(times[i], FormatShowDate(card->showDate, format));
    if (i < images.size()) RenderPictureOf(images[i], card->show);
  }
}

// The holder of a title on the screen: the figure and the name, or the
// vacancy marker and "Vacant".
void RenderHolder(const Ptr<Models::Wrestler>& holder, const Ref<View>& avatarView, const Ref<View>& vacant,
                  const Ref<Text>& name) {
  // Neither branch undoes the other: the marker is only ever shown here, and it is Render that
  // hides it before an overview is fetched.
  if (holder) {
    ShowChampionFigure(avatarView, holder);
    SetText(name, holder->name);
  } else {
    SetShown(vacant, true);
    SetText(name, CommunityComponent::kVacant);
  }
}

// The current reign in a history pop-up: its champion's figure and name and,
// when the list has a first reign, its start and its defenses; a vacant
// title shows its marker and "N/A".
void RenderRecap(const Ptr<Models::Wrestler>& champion, const Array<Models::ChampionshipHistory>& reigns,
                 const Ref<View>& avatarView, const Ref<View>& vacant, const Ref<Text>& name, const Ref<Text>& startDate,
                 const Ref<Text>& defenses) {
  // A vacant title returns before the reigns are looked at, so an earlier champion's reign is not
  // presented as the current one.
  if (!champion) {
    SetShown(vacant, true);
    SetText(name, CommunityComponent::kVacant);
    SetText(startDate, CommunityComponent::kNotAvailable);
    SetText(defenses, CommunityComponent::kNotAvailable);
    return;
  }
  ShowChampionFigure(avatarView, champion);
  SetText(name, champion->name);
  // The first entry is taken as the current reign, which makes the order of the server's list
  // matter.
  if (reigns && !reigns->empty() && reigns->front()) {
    const Models::ChampionshipHistory& current = *reigns->front();
    SetText(startDate, FormatShowDate(current.startDate, CommunityComponent::kReignFormat));
    SetText(defenses, std::to_string(current.defenseTotal));
  }
}

void ShowPopUp(const Ref<View>& modal) {
  if (GameManager* shell = GameManager::Instance()) shell->HideTabs();
  SetShown(modal, true);
}

// Undoes ShowPopUp; the two must stay paired, or the shell's tabs remain hidden after the pop-up
// is gone.
void HidePopUp(const Ref<View>& modal) {
  SetShown(modal, false);
  if (GameManager* shell = GameManager::Instance()) shell->ShowTabs();
}
}  // namespace

void CommunityComponent::Render() {
  // All five vacancy markers, the pop-ups' included, are hidden before the request goes out, so
  // the reply only has to show those that apply.
  SetShown(worldContenderVacantModal, false);
  SetShown(worldChampionVacantModal, false);
  SetShown(worldChampionVacant, false);
  SetShown(battleChampionVacant, false);
  SetShown(battleChampionVacantModal, false);
  AttemptGetCommunityOverview();
  DisplayBigShowGraphic();
}

void CommunityComponent::AttemptGetCommunityOverview() {
  using Call = API::Community::GetCommunityOverview::Response;
  ExecuteCall<API::Community::GetCommunityOverview::Request>(
      *this,
      [this](Ptr<Call> response) {
        // Each field is assigned before its render method runs, since those methods take no
        // arguments and read the fields.
        upcomingShowCards = response->upcomingShowCards;
        renderUpcomingShows();
        recentShowCards = response->recentShowCards;
        renderRecentShows();
        worldChampion = response->worldChampion;
        renderWorldChampion();
        battleChampion = response->battleChampion;
        renderBattleChampion();
      },
      [this](int32_t) { OnServerFailure.Invoke(); }, [this](Ptr<HttpResponse> response) { OnLogicFailure.Invoke(response); });
}

void CommunityComponent::AttemptGetWorldChampionshipHistory() {
  using Call = API::Community::GetWorldChampionshipHistory::Response;
  ExecuteCall<API::Community::GetWorldChampionshipHistory::Request>(
      *this,
      [this](Ptr<Call> response) {
        // This replaces the champion the overview stored, but the figure on the main screen is not
        // redrawn until renderWorldChampion runs again.
        worldChampion = response->worldChampion;
        worldContender = response->contender;
        worldChampionshipHistory = response->championshipHistory;
        OnGetChampionshipHistorySuccessful.Invoke(worldChampionshipHistory);
        RenderRecap(worldChampion, worldChampionshipHistory, worldChampionModalAvatar, worldChampionVacantModal,
                    worldChampRecapNameText, worldChampRecapStartDateText, worldChampRecapDefensesText);
        if (worldContender) {
          ShowChampionFigure(worldContenderModalAvatar, worldContender);
          SetText(worldContenderRecapNameText, worldContender->name);
        } else {
          SetShown(worldContenderVacantModal, true);
          SetText(worldContenderRecapNameText, kVacant);
        }
        // The pop-up opens last, once its contents are filled in. A failed or refused call never
        // gets here, so the pop-up stays closed and the tabs are not hidden.
        ShowPopUp(worldChampionHistoryModal);
      },
      [this](int32_t) { OnServerFailure.Invoke(); }, [this](Ptr<HttpResponse> response) { OnLogicFailure.Invoke(response); });
}

void CommunityComponent::AttemptGetBattleChampionHistory() {
  using Call = API::Community::GetBattleChampionHistory::Response;
  ExecuteCall<API::Community::GetBattleChampionHistory::Request>(
      *this,
      [this](Ptr<Call> response) {
        battleChampion = response->battleChampion;
        battleChampionshipHistory = response->championshipHistory;
        OnGetBattleChampHistorySuccessful.Invoke(battleChampionshipHistory);
        RenderRecap(battleChampion, battleChampionshipHistory, battleChampionModalAvatar, battleChampionVacantModal,
                    battleChampRecapNameText, battleChampRecapStartDateText, battleChampRecapDefensesText);
        // As with the world title, the pop-up is shown only after the recap is filled; this title
        // has no contender to draw.
        ShowPopUp(battleChampionHistoryModal);
      },
      [this](int32_t) { OnServerFailure.Invoke(); }, [this](Ptr<HttpResponse> response) { OnLogicFailure.Invoke(response); });
}

void CommunityComponent::HideWorldChampionshipHistory() { HidePopUp(worldChampionHistoryModal); }

void CommunityComponent::HideBattleBeltHistory() { HidePopUp(battleChampionHistoryModal); }

void CommunityComponent::CallShowCardDetailsUpModal(int index) { OpenDetailsOf(upcomingShowCards, index); }

void CommunityComponent::CallShowCardDetailsModal(int index) { OpenDetailsOf(recentShowCards, index); }

// Serves both show lists, with `index` being the slot number from zero. With three cards, 0 to 2
// can open a card, while 3 and -1 are turned away before the list is read.
void CommunityComponent::OpenDetailsOf(const Array<Models::ShowCard>& cards, int index) {
  // A slot past the cards (its template's "No show") opens nothing.
  if (!openShowCardDetailsModal || !cards || index < 0 || static_cast<size_t>(index) >= cards->size()) return;
  const Ptr<Models::ShowCard>& card = (*cards)[static_cast<size_t>(index)];
  if (!card) return;
  // Open takes no arguments, so the card's id has to be placed on the opener first.
  openShowCardDetailsModal->showCardID = card->id;
  openShowCardDetailsModal->Open();
}

void CommunityComponent::DisplayBigShowGraphic() {
  // Clearing comes before the early returns, so without a config, or in a week with no big show
  // such as 38, no background stays on. The title and tagline are not cleared and keep their text.
  CloseAllBigShow();
  const Config* config = Config::Instance();
  if (!config) return;
  std::optional<BigShow> show = BigShowOfWeek(config->GetWeekFromDate(Now()));
  if (!show) return;
  // The table's background number is checked against the backgrounds the screen really has; if
  // there are too few, the title and tagline are still set.
  if (static_cast<size_t>(show->background) < bigShowBGs.size()) SetShown(bigShowBGs[show->background], true);
  SetText(bigShowTitle, std::string(show->title));
  SetText(bigShowDesc, std::string(show->tagline));
}

void CommunityComponent::CloseAllBigShow() {
  for (const Ref<View>& background : bigShowBGs) SetShown(background, false);
}

void CommunityComponent::renderWorldChampion() {
  RenderHolder(worldChampion, worldChampionAvatar, worldChampionVacant, worldChampionNameText);
}

void CommunityComponent::renderBattleChampion() {
  RenderHolder(battleChampion, battleChampionAvatar, battleChampionVacant, battleChampionNameText);
}

void CommunityComponent::renderUpcomingShows() {
  FillSlots(upcomingShowCards, upcomingShowTimesText, upcomingShowImages, kUpcomingFormat);
}

void CommunityComponent::renderRecentShows() {
  // Differs from the upcoming list only in its fields and date format; the slot rules are those of
  // FillSlots.
  FillSlots(recentShowCards, recentShowTimesText, recentShowImages, ShowDates::kRecentFormat);
}

void CommunityComponent::Destroy() { GetView().Destroy(); }
