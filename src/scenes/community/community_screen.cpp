/*
 * Lays out the community tab: a banner, the two title holders, two lists of shows, a line of
 * buttons and a history pop-up for each title. BuildCommunityScreen makes the CommunityComponent
 * first; the helpers create views and either store them in it or hand them back to be stored. Taps
 * run back into that component, while Standings goes to its own opener. Figures, banner pictures
 * and pop-ups start hidden. A pop-up must be built before its recaps, which are placed in its
 * body.
 */
#include "scenes/community/community_screen.h"

#include <functional>
#include <string>

#include "api/community.h"
#include "core/openers/open_show_card_details_modal.h"
#include "core/openers/open_standings_modal.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/text.h"
#include "platform/view.h"
#include "replay/render_show_image.h"
#include "scenes/community/community_pieces.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/show_image.h"
#include "scenes/shell/shell.h"
#include "scenes/shows/show_host_buttons.h"
#include "screens/community/community_component.h"
#include "screens/community/render_champ_histories.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;
using Kit::Strip;

namespace {
constexpr float kWidth = kCanvasWidth - 2 * kMargin;
constexpr float kBannerTop = 24, kBannerHeight = 246;
// The tops form a chain, each built from the block above, so a changed height shifts what lies
// below; the champions, for one, start at 24 + 246 + kGap.
constexpr float kChampsTop = kBannerTop + kBannerHeight + kGap, kChampsHeight = 500;
constexpr float kChampWidth = (kWidth - kGap) / 2;
// Three slots and the two gaps between them fill kWidth. The 2 goes with the 3: another slot count
// needs one gap fewer than slots. The count is a float for this division and is cast to int for
// the loop.
constexpr float kSlotsPerList = 3, kSlotWidth = (kWidth - 2 * kGap) / kSlotsPerList;
// Pictures keep a 480 to 270 shape at whatever width the slot has. The 48 beneath holds the time:
// 4 above, 40 for the text, 4 below.
constexpr float kPictureHeight = kSlotWidth * 270 / 480, kSlotHeight = kPictureHeight + 48;
constexpr float kListHeadingHeight = 40;
constexpr float kUpcomingTop = kChampsTop + kChampsHeight + kGap;
constexpr float kRecentTop = kUpcomingTop + kListHeadingHeight + 8 + kSlotHeight + kGap;
constexpr float kButtonsTop = kRecentTop + kListHeadingHeight + 8 + kSlotHeight + kGap;
// Must match the numbered pictures, as banners/1 to banners/11 are asked for by name.
constexpr int kBigShows = 11;
constexpr float kHistoryHeight = 1696;  // the tab and the tab bar's place, less margins

// A transparent button over the whole of `parent`.
Button& TapArea(View& parent, const std::string& name) {
  View& area = parent.CreateChild(name, RectTransform::Fill());
  // Alpha 0 keeps the area unseen, while the image still gives the button a surface for taps to
  // hit.
  area.AddComponent<Image>(Color{0, 0, 0, 0}).raycastTarget = true;
  return area.AddComponent<Button>();
}

void BuildBanner(View& root, CommunityComponent& screen) {
  Kit::ImageHandle banner = Kit::Panel(root, "BigShow", At({0, 0}, {kWidth, kBannerHeight}, {kMargin, kBannerTop}, {0, 0}),
                                       kSurface, kPanelRadius, kLine, kOutline);
  for (int i = 1; i <= kBigShows; ++i) {
    View& bg = Kit::Picture(banner, "bigShowBG" + std::to_string(i), "banners/" + std::to_string(i), RectTransform::Fill()).view;
    bg.SetActive(false);
    // Pushed in number order, so index 0 holds banners/1 and index 10 holds banners/11.
    screen.bigShowBGs.push_back(bg);
  }
  Kit::Label(banner, "Label", "Next big show", Heading(kCaptionSize, kGold), Strip(28, 40, 40, 40));
  TextStyle title = Heading(kHeadingSize, kText);
  // Weeks between big shows show no banner; the texts say so.
  screen.bigShowTitle = Kit::Label(banner, "bigShowTitle", "Between big shows", title, Strip(72, 64, 40, 40)).text;
  TextStyle tagline = Style(kSmallSize, kText);
  tagline.valign = VAlign::Top;
  screen.bigShowDesc =
      Kit::Label(banner, "bigShowDesc", "The road to the next big show starts soon.", tagline, Strip(148, 84, 40, 200)).text;
}

struct HolderViews {
  Ref<View> avatar, vacant;
  Ref<Text> name;
};

// A title's holder: the title's name, the figure (or the vacant figure), the
// holder's name and the way to the history.
HolderViews Holder(View& root, const char* name, const char* title, const char* icon, float x, int champion,
                   std::function<void()> open, const Object& owner) {
  Kit::ImageHandle panel = Kit::Panel(root, name, At({0, 0}, {kChampWidth, kChampsHeight}, {x, kChampsTop}, {0, 0}),
                                      kSurface, kPanelRadius, kLine, kOutline);
  // `champion` picks the view names here and below: 1 gives the world title's names, another value
  // the battle belt's.
  Kit::OnTap(TapArea(panel, champion == 1 ? "ShowWorldChampionshipHistory" : "ShowBattleBeltHistory"), owner, open);
  Kit::Picture(panel, "Icon", icon, At({0, 0}, {56, 56}, {kGap, 20}, {0, 0}));
  TextStyle t = Heading(kCaptionSize, kGold);
  t.letterSpacing = 1;  // "WORLD CHAMPION" fits the half width
  Kit::Label(panel, "Title", title, t, Strip(28, 40, kGap + 56 + 12, kGap));
  // The figure ends at 84 + 300 = 384, the name runs from 396 to 448 and the link from 448 to 488,
  // inside the panel's 500.
  const RectTransform figure = At({0.5f, 0}, {200, 300}, {0, 84}, {0.5f, 0});
  HolderViews v;
  // The vacant figure and the avatar share one rect and both start hidden, so whichever is shown
  // stands in the same place; showing both would overlap them.
  v.vacant = Kit::Picture(panel, std::string(champion == 1 ? "worldChampionVacant" : "battleChampionVacant"),
                          "figures/vacant", figure).view;
  v.vacant->SetActive(false);
  v.avatar = ChampionFigure(panel, champion == 1 ? "worldChampionAvatar" : "battleChampionAvatar", figure, champion);
  TextStyle n = Style(kBodySize, kText, true, HAlign::Center);
  n.wrap = false;
  v.name = Kit::Label(panel, champion == 1 ? "worldChampionNameText" : "battleChampionNameText", "", n,
                      Strip(396, 52, kGap, kGap)).text;
  TextStyle link = Style(kCaptionSize, kAccent, true, HAlign::Center);
  Kit::Label(panel, "Link", "Title history \xE2\x80\xBA", link, Strip(448, 40, kGap, kGap));
  return v;
}

// One list of show slots: its heading and `kSlotsPerList` slots, each "No
// show" over a muted mark until a card fills it, and a button to the card.
void ShowSlots(View& root, const char* name, const char* heading, float top, std::vector<Ref<Text>>& times,
               std::vector<Ref<RenderShowImage>>& images, CommunityComponent& screen, bool upcoming) {
  View& list = root.CreateChild(name, At({0, 0}, {kWidth, kListHeadingHeight + 8 + kSlotHeight}, {kMargin, top}, {0, 0}));
  Kit::Label(list, "Heading", heading, Heading(kSmallSize, kMuted), Strip(0, kListHeadingHeight));
  // Each pass appends one image and one text, so both vectors share the slot's index, the same `i`
  // that its tap sends. The vectors are added to and not cleared here, so call this once for each
  // pair of them.
  for (int i = 0; i < int(kSlotsPerList); ++i) {
    Kit::ImageHandle slot = Kit::Panel(list, "Slot" + std::to_string(i + 1),
                                       At({0, 0}, {kSlotWidth, kSlotHeight}, {i * (kSlotWidth + kGap), kListHeadingHeight + 8}, {0, 0}),
                                       kSurface, 16);
    View& spot = Kit::Panel(slot, "Spot", Strip(0, kPictureHeight), kRaised, 16).view;
    Kit::Picture(spot, "NoShow", "icons/tab_community", At({0.5f, 0.5f}, {88, 88}, {0, 0}, {0.5f, 0.5f}), kLine);
    images.push_back(Pieces::ShowImage(spot, "renderShowImage", RectTransform::Fill()));
    TextStyle t = Style(kSmallSize, kText, true, HAlign::Center);
    t.wrap = false;
    times.push_back(Kit::Label(slot, "timesText", "No show", t, Strip(kPictureHeight + 4, 40)).text);
    const char* op = upcoming ? "CallShowCardDetailsUpModal" : "CallShowCardDetailsModal";
    // `i` and `upcoming` are copied, since both are gone when the tap comes; the third upcoming
    // slot calls CallShowCardDetailsUpModal(2).
    Kit::OnTap(TapArea(slot, op), screen, [&screen, upcoming, i] {
      if (upcoming)
        screen.CallShowCardDetailsUpModal(i);
      else
        screen.CallShowCardDetailsModal(i);
    });
  }
}

struct RecapViews {
  // startDate and defenses stay empty in a recap without a reign, as for the contender.
  Ref<Text> name, startDate, defenses;
  Ref<View> avatar, vacant;
};

// The current holder (or the contender) at the top of a history pop-up: the
// figure or the vacant figure, a caption, the name and, for the champion,
// the reign's start and defenses.
RecapViews Recap(View& body, const std::string& figurePrefix, const std::string& prefix, const char* caption, float top,
                 int champion, bool withReign) {
  // BuildCommunityScreen works out where the reigns start from this same 280, so a change here
  // must be made there too.
  const float height = 280;
  Kit::ImageHandle panel = Kit::Panel(body, prefix + "Recap", Strip(top, height), kRaised, kPanelRadius);
  const RectTransform figure = At({0, 0.5f}, {160, 240}, {kGap, 0}, {0, 0.5f});
  RecapViews v;
  // Two prefixes are needed because figures and texts are named differently: "worldChampion" gives
  // worldChampionVacantModal, while "worldChamp" gives worldChampRecapNameText.
  v.vacant = Kit::Picture(panel, figurePrefix + "VacantModal", "figures/vacant", figure).view;
  v.vacant->SetActive(false);
  v.avatar = ChampionFigure(panel, figurePrefix + "ModalAvatar", figure, champion);
  const float x = kGap + 160 + kGap;
  Kit::Label(panel, "Caption", caption, Heading(kCaptionSize, kGold), Strip(28, 40, x, kGap));
  TextStyle n = Style(kHeadingSize - 4, kText, true);
  n.wrap = false;
  v.name = Kit::Label(panel, prefix + "RecapNameText", "", n, Strip(72, 64, x, kGap)).text;
  if (withReign) {
    TextStyle c = Heading(kCaptionSize, kMuted);
    TextStyle value = Style(kBodySize, kText, true);
    value.wrap = false;
    Kit::Label(panel, "Since", "Champion since", c, Strip(156, 40, x, kGap));
    v.startDate = Kit::Label(panel, prefix + "RecapStartDateText", "", value, Strip(196, 52, x, kGap)).text;
    Kit::Label(panel, "Defenses", "Defenses", c, At({1, 0}, {220, 40}, {-kGap, 156}, {1, 0}));
    v.defenses = Kit::Label(panel, prefix + "RecapDefensesText", "", value, At({1, 0}, {220, 52}, {-kGap, 196}, {1, 0})).text;
  }
  return v;
}

// A title's history pop-up over the whole window (the tabs are hidden while
// it is open): the recap(s) over the reigns, or the empty view.
struct HistoryViews {
  RenderChampHistories& list;
  // Returned beside the list so that the area's binding can empty the list on the same tap that
  // hides the pop-up.
  Button& close;
};

HistoryViews HistoryPopUp(View& root, const std::string& name, const char* title, int champion,
                                   CommunityComponent& screen, std::function<void()> close, float listTop) {
  Kit::ModalHandle m = Kit::ModalFrame(root, name, title, {kWidth, kHistoryHeight});
  // The negative bottom inset stretches the pop-up's view past the tab's lower edge, over the tab
  // bar's place.
  m.view.rect = Inset(0, 0, 0, -kTabBarHeight);
  Kit::OnTap(m.close, screen, close);
  Kit::Label(m.body, "ReignsHeading", "Reigns", Heading(kSmallSize, kMuted), Strip(listTop, 48));
  // The heading takes 48 and 8 are left free, hence 56. With the battle pop-up's listTop of 280 +
  // kGap, the list starts at 336 + kGap.
  Kit::ScrollListHandle scroll = Kit::ScrollList(m.body, "RenderChampHistories", Inset(0, listTop + 56, 0, 0));
  scroll.layout.padding = 0;
  RenderChampHistories& list = scroll.view.AddComponent<RenderChampHistories>();
  list.scrollListContent = scroll.content;
  View& empty = m.body.CreateChild("noHistoryWrap", Inset(0, listTop + 56, 0, 0));
  Kit::EmptyState(empty, "Empty", champion == 1 ? "belts/world_all" : "belts/battle_all", "No reigns yet",
                  "The next title match crowns the first champion");
  empty.SetActive(false);
  list.noHistoryWrap = empty;
  m.view.SetActive(false);
  return {list, m.close.button};
}
}  // namespace

CommunityScreen BuildCommunityScreen(View& root) {
  root.rect = RectTransform::Fill();
  CommunityComponent& screen = root.AddComponent<CommunityComponent>();
  root.AddComponent<API::Community::GetCommunityOverview::Request>();
  root.AddComponent<API::Community::GetWorldChampionshipHistory::Request>();
  root.AddComponent<API::Community::GetBattleChampionHistory::Request>();
  // Must be set before this function returns, because the area's binding goes through this field
  // right after the build to give the opener its template.
  screen.openShowCardDetailsModal = AddShellPanelOpener<OpenShowCardDetailsModal>(root);
  OpenStandingsModal& standings = AddShellPanelOpener<OpenStandingsModal>(root);

  BuildBanner(root, screen);
  HolderViews world = Holder(root, "WorldChampion", "World Champion", "icons/world_title", kMargin, 1,
                             [&screen] { screen.ShowWorldChampionshipHistory(); }, screen);
  HolderViews battle = Holder(root, "BattleChampion", "Battle Belt", "icons/battle_belt", kMargin + kChampWidth + kGap, 2,
                              [&screen] { screen.ShowBattleBeltHistory(); }, screen);
  screen.worldChampionAvatar = world.avatar;
  screen.worldChampionVacant = world.vacant;
  screen.worldChampionNameText = world.name;
  screen.battleChampionAvatar = battle.avatar;
  screen.battleChampionVacant = battle.vacant;
  screen.battleChampionNameText = battle.name;

  ShowSlots(root, "UpcomingShows", "Upcoming shows", kUpcomingTop, screen.upcomingShowTimesText, screen.upcomingShowImages,
            screen, true);
  ShowSlots(root, "RecentShows", "Recent shows", kRecentTop, screen.recentShowTimesText, screen.recentShowImages, screen,
            false);

  // "All Shows" and "Recent Shows", then "Standings", on one line.
  const float showButtonsWidth = 2 * kSlotWidth + kGap;
  // Two slots and a gap wide, so Standings, one gap further on, takes the left edge and the width
  // of the third slot above it.
  ShowHostButtons shows = AddShowHostButtons(root, At({0, 0}, {showButtonsWidth, kButtonHeight}, {kMargin, kButtonsTop}, {0, 0}));
  Kit::ButtonHandle standingsButton = Kit::SecondaryButton(
      root, "OpenStandingsModal", "Standings", At({0, 0}, {kSlotWidth, kButtonHeight}, {kMargin + showButtonsWidth + kGap, kButtonsTop}, {0, 0}));
  Kit::OnTap(standingsButton, standings, [&standings] { standings.Open(); });
  for (Kit::ButtonHandle* b : {&shows.allShows, &shows.recentShows, &standingsButton}) b->label.text.style.size = kSmallSize;

  // Two recaps of 280, each followed by a gap, push the reigns down to 560 + 2 * kGap; the battle
  // pop-up has one recap and needs half of that.
  HistoryViews worldHistory = HistoryPopUp(root, "worldChampionHistoryModal", "World Championship", 1, screen,
                                                    [&screen] { screen.HideWorldChampionshipHistory(); }, 2 * 280 + 2 * kGap);
  // The path follows the pop-up's name and the result is dereferenced at once, so renaming the
  // pop-up means changing it here and in the Find below. The pop-up is already inactive, so the
  // lookup has to reach hidden views.
  View& worldBody = *root.Find("worldChampionHistoryModal/Panel/Body");
  RecapViews champ = Recap(worldBody, "worldChampion", "worldChamp", "Champion", 0, 1, true);
  // The 0 is neither title's number, as a contender holds no belt, and false leaves out the reign,
  // so just the name, the avatar and the vacant figure are filled in.
  RecapViews contender = Recap(worldBody, "worldContender", "worldContender", "Number-one contender", 280 + kGap, 0, false);
  screen.worldChampionHistoryModal = root.Find("worldChampionHistoryModal");
  screen.worldChampRecapNameText = champ.name;
  screen.worldChampionModalAvatar = champ.avatar;
  screen.worldChampRecapStartDateText = champ.startDate;
  screen.worldChampRecapDefensesText = champ.defenses;
  screen.worldChampionVacantModal = champ.vacant;
  screen.worldContenderRecapNameText = contender.name;
  screen.worldContenderModalAvatar = contender.avatar;
  screen.worldContenderVacantModal = contender.vacant;

  HistoryViews battleHistory = HistoryPopUp(root, "battleChampionHistoryModal", "Battle Belt", 2, screen,
                                                     [&screen] { screen.HideBattleBeltHistory(); }, 280 + kGap);
  View& battleBody = *root.Find("battleChampionHistoryModal/Panel/Body");
  RecapViews holder = Recap(battleBody, "battleChampion", "battleChamp", "Champion", 0, 2, true);
  screen.battleChampionHistoryModal = root.Find("battleChampionHistoryModal");
  screen.battleChampRecapNameText = holder.name;
  screen.battleChampionModalAvatar = holder.avatar;
  screen.battleChampRecapStartDateText = holder.startDate;
  screen.battleChampRecapDefensesText = holder.defenses;
  screen.battleChampionVacantModal = holder.vacant;
  // The two lists share a type, and so do the two close buttons, so a swapped order would still
  // compile and put one title's reigns in the other's pop-up.
  return {screen, worldHistory.list, battleHistory.list, worldHistory.close, battleHistory.close, standings};
}
