/*
 * Builds the standings screen and the rows of its two lists as view trees, and hands the views and
 * texts that change later to their components. BuildStandingsScreen puts StandingsComponent on the
 * root, wires the four switch halves to its SetType and SetFilter, then makes two scrollers in the
 * same place, one per list. Both row builders share RankMarkers and Figures, which fill the
 * StandingRow fields of the row they are given. Markers, figures, empty views and the card start
 * hidden, so something has to activate them before they show.
 */
#include "scenes/community/standings_screen.h"

#include <string>

#include "api/standings.h"
#include "avatar/wrestler_card_component.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/wrestler_card.h"
#include "screens/community/render_top_users.h"
#include "screens/community/render_top_wrestler.h"
#include "screens/community/render_top_wrestlers.h"
#include "screens/community/render_user_row.h"
#include "screens/community/standings_component.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;
using Kit::Strip;

namespace {
constexpr float kWidth = kCanvasWidth - 2 * kMargin;
constexpr float kSwitchTop = 32, kSwitchHeight = kTouch + 16, kSwitchGap = kGap;
// Both switches stand over the list: the first from 32, the second one gap below it, then a margin
// before the scrollers begin. Changing the switch height moves the list with it.
constexpr float kListTop = kSwitchTop + 2 * kSwitchHeight + kSwitchGap + kMargin;
constexpr float kRankSize = 96;

struct HalfViews {
  Ref<View> on, off;
};

// One half of a switch: a button whose "On" look is an accent pill and whose
// "Off" look is the plain label, both in the same place.
HalfViews SwitchHalf(View& sw, const std::string& name, const std::string& prefix, const std::string& label, float x,
                     float width, const Object& owner, std::function<void()> choose) {
  View& button = sw.CreateChild(name, At({0, 0}, {width, kSwitchHeight - 16}, {x, 8}, {0, 0}));
  // The image is fully transparent; it is there as the button's hit area, because the half itself
  // draws nothing and one of its looks may be hidden.
  button.AddComponent<Image>(Color{0, 0, 0, 0}).raycastTarget = true;
  Kit::OnTap(button.AddComponent<Button>(), owner, std::move(choose));
  TextStyle s = Style(kSmallSize, kText, true, HAlign::Center);
  s.wrap = false;
  // The pill lies 8 inside the switch, so its radius is 8 smaller and the two curves stay
  // parallel.
  View& on = Kit::Panel(button, prefix + "BtnOn", RectTransform::Fill(), kAccent, kButtonRadius - 8).view;
  Kit::Label(on, "Label", label, s, RectTransform::Fill());
  View& off = button.CreateChild(prefix + "BtnOff", RectTransform::Fill());
  TextStyle m = s;
  m.color = kMuted;
  Kit::Label(off, "Label", label, m, RectTransform::Fill());
  return {on, off};
}

View& Switch(View& body, const std::string& name, float top) {
  return Kit::Panel(body, name, At({0, 0}, {kWidth, kSwitchHeight}, {kMargin, top}, {0, 0}), kRaised, kButtonRadius, kLine,
                    kOutline)
      .view;
}

// The place: medals for the first three, the number in a round spot after.
void RankMarkers(View& row, StandingRow& standing, const RectTransform& rect) {
  View& rank = row.CreateChild("Rank", rect);
  standing.firstRank = Kit::Picture(rank, "firstRank", "icons/medal_1", RectTransform::Fill()).view;
  standing.secondRank = Kit::Picture(rank, "secondRank", "icons/medal_2", RectTransform::Fill()).view;
  standing.thirdRank = Kit::Picture(rank, "thirdRank", "icons/medal_3", RectTransform::Fill()).view;
  View& other = Kit::Panel(rank, "otherRank", At({0.5f, 0.5f}, {80, 80}, {0, 0}, {0.5f, 0.5f}), kArena, 40, kLine, kOutline).view;
  TextStyle n = Style(kSmallSize, kText, true, HAlign::Center);
  n.wrap = false;
  standing.rankText = Kit::Label(other, "rankText", "", n, RectTransform::Fill()).text;
  standing.otherRank = other;
  // The loop reads the fields, so it has to follow all four assignments. It goes through pointers
  // to reach the refs without copying them.
  for (const Ref<View>* v : {&standing.firstRank, &standing.secondRank, &standing.thirdRank, &standing.otherRank})
    (*v)->SetActive(false);
}

// The figure the list ranks by, at the right: "12 wins", or the coins icon and "48,200".
void Figures(View& row, StandingRow& standing, float top, float height) {
  // Both figures hang from the right edge of the row and overlap, so a row is to show one of them
  // at a time; that is why both are built hidden.
  TextStyle number = Number(kBodySize, kGold);
  number.wrap = false;
  number.align = HAlign::Right;
  View& wins = row.CreateChild("winsWrap", At({1, 0}, {300, height}, {-kGap, top}, {1, 0}));
  TextStyle caption = Caption();
  caption.align = HAlign::Right;
  // The number ends 96 from the right: 84 for the word and 12 of air. With its own 200 that takes
  // 296 of the wrap's 300.
  standing.winsText = Kit::Label(wins, "winsText", "", number, At({1, 0.5f}, {200, 56}, {-96, 0}, {1, 0.5f})).text;
  Kit::Label(wins, "Unit", "wins", caption, At({1, 0.5f}, {84, 48}, {0, 2}, {1, 0.5f}));
  View& earnings = row.CreateChild("earningsWrap", At({1, 0}, {340, height}, {-kGap, top}, {1, 0}));
  // The coins stand right after the number, as "wins" does.
  standing.earningsText = Kit::Label(earnings, "earningsText", "", number, At({1, 0.5f}, {260, 56}, {-68, 0}, {1, 0.5f})).text;
  Kit::Picture(earnings, "Coins", "icons/coins", At({1, 0.5f}, {56, 56}, {0, 0}, {1, 0.5f}));
  wins.SetActive(false);
  earnings.SetActive(false);
  standing.winsWrap = wins;
  standing.earningsWrap = earnings;
}

// Makes one scroller with its list component and empty view. List is deduced from the pointer
// passed in, which is filled before the function returns. The returned view is the empty one,
// since each list class keeps it in a field of a different name and the caller has to store it.
template <class List>
View& ListWithEmptyView(View& body, const std::string& scroller, const std::string& listName, const std::string& emptyName,
                        List*& list) {
  View& wrap = body.CreateChild(scroller, Inset(kMargin, kListTop, kMargin, 0));
  Kit::ScrollListHandle scroll = Kit::ScrollList(wrap, listName, RectTransform::Fill());
  scroll.layout.padding = 0;
  list = &scroll.view.AddComponent<List>();
  list->scrollListContent = scroll.content;
  // The empty view is a sibling of the list inside the wrapper, so clearing the list's rows leaves
  // it alone and hiding the wrapper hides both.
  View& empty = wrap.CreateChild(emptyName, RectTransform::Fill());
  Kit::EmptyState(empty, "Empty", "icons/medal_1", "No standings yet", "Win matches this season to rank");
  empty.SetActive(false);
  return empty;
}
}  // namespace

StandingsScreen BuildStandingsScreen(View& root) {
  root.rect = RectTransform::Fill();
  StandingsComponent& screen = root.AddComponent<StandingsComponent>();
  root.AddComponent<API::Standings::GetTopUsers::Request>();
  root.AddComponent<API::Standings::GetTopWrestlers::Request>();

  Kit::ScreenFrameHandle frame = Kit::ScreenFrame(root, "Frame", "Standings", true);
  frame.back->view.SetName("Destroy");
  Kit::OnTap(*frame.back, screen, [&screen] { screen.Destroy(); });
  View& body = frame.body;

  // With 8 kept free at each end, the halves start at 8 and 8 + half, and the second ends at
  // kWidth - 8.
  const float half = (kWidth - 16) / 2;
  View& type = Switch(body, "TypeSwitch", kSwitchTop);
  HalfViews players = SwitchHalf(type, "playersBtn", "players", "Players", 8, half, screen,
                                 [&screen] { screen.SetType(StandingsComponent::kUsers); });
  HalfViews wrestlers = SwitchHalf(type, "wrestlersBtn", "wrestlers", "Wrestlers", 8 + half, half, screen,
                                   [&screen] { screen.SetType(StandingsComponent::kWrestlers); });
  View& filter = Switch(body, "FilterSwitch", kSwitchTop + kSwitchHeight + kSwitchGap);
  HalfViews wins = SwitchHalf(filter, "winsBtn", "wins", "Wins", 8, half, screen,
                              [&screen] { screen.SetFilter(StandingsComponent::kWins); });
  HalfViews earnings = SwitchHalf(filter, "earningsBtn", "earnings", "Earnings", 8 + half, half, screen,
                                  [&screen] { screen.SetFilter(StandingsComponent::kEarnings); });
  screen.playersBtnOn = players.on;
  screen.playersBtnOff = players.off;
  screen.wrestlersBtnOn = wrestlers.on;
  screen.wrestlersBtnOff = wrestlers.off;
  screen.winsBtnOn = wins.on;
  screen.winsBtnOff = wins.off;
  screen.earningsBtnOn = earnings.on;
  screen.earningsBtnOff = earnings.off;
  // The screen starts on wins: the filter's looks are set only when it changes.
  wins.off->SetActive(false);
  earnings.on->SetActive(false);

  // Both pointers are null until ListWithEmptyView sets them, so the two calls have to come before
  // the lines that dereference them.
  RenderTopUsers* users = nullptr;
  RenderTopWrestlers* top = nullptr;
  View& noUsers = ListWithEmptyView(body, "playersScroller", "RenderTopUsers", "noUsersFoundTextWrap", users);
  View& noWrestlers = ListWithEmptyView(body, "wrestlersScroller", "RenderTopWrestlers", "noWrestlersFoundTextWrap", top);
  users->noUsersFoundTextWrap = noUsers;
  top->noWrestlersFoundTextWrap = noWrestlers;
  // The helper returns the empty view, not the scroller, so the scrollers are looked up by name;
  // these strings must match the ones passed above.
  screen.playersScroller = body.Find("playersScroller");
  screen.wrestlersScroller = body.Find("wrestlersScroller");
  screen.renderTopUsers = *users;
  screen.renderTopWrestlers = *top;
  return {screen, *users, *top};
}

RenderUserRow& BuildUserRow(View& root) {
  constexpr float kHeight = 144;
  root.rect = At({0, 0}, {0, kHeight});
  Image& panel = root.AddComponent<Image>(kSurface);
  panel.cornerRadius = kPanelRadius;
  RenderUserRow& row = root.AddComponent<RenderUserRow>();
  RankMarkers(root, row, At({0, 0.5f}, {kRankSize, kRankSize}, {kGap, 0}, {0, 0.5f}));
  TextStyle name = Style(kBodySize, kText, true);
  name.wrap = false;
  row.userName = Kit::Label(root, "userName", "", name, At({0, 0.5f}, {560, 56}, {kGap + kRankSize + kGap, 0}, {0, 0.5f})).text;
  Figures(root, row, 0, kHeight);
  return row;
}

RenderTopWrestler& BuildTopWrestlerRow(View& root) {
  constexpr float kStrip = 120;
  root.rect = At({0, 0}, {0, kStrip + Pieces::kCardHeight});
  Image& panel = root.AddComponent<Image>(kSurface);
  panel.cornerRadius = kPanelRadius;
  RenderTopWrestler& row = root.AddComponent<RenderTopWrestler>();
  // 12 above and 12 below the 96 marker make up the strip's 120, so the place is centred beside
  // the two lines of text.
  RankMarkers(root, row, At({0, 0}, {kRankSize, kRankSize}, {kGap, 12}, {0, 0}));
  TextStyle caption = Heading(kCaptionSize, kMuted);
  Kit::Label(root, "Owner", "Roster", caption, At({0, 0}, {400, 40}, {kGap + kRankSize + kGap, 16}, {0, 0}));
  TextStyle owner = Style(kBodySize - 4, kText, true);
  owner.wrap = false;
  row.playerNameText =
      Kit::Label(root, "playerNameText", "", owner, At({0, 0}, {520, 52}, {kGap + kRankSize + kGap, 56}, {0, 0})).text;
  // The figure is centred in the strip's height, not the whole row's, or it would land on the
  // card.
  Figures(root, row, 0, kStrip);
  Ref<WrestlerCardComponent> card = Pieces::WrestlerCard(root, "wrestlerCardView", Strip(kStrip, Pieces::kCardHeight));
  // Without a card, wrestlerCardView stays unset. A card that was built is hidden until there is a
  // wrestler to show, though the row's height keeps its room.
  if (card) {
    card->GetView().SetActive(false);
    row.wrestlerCardView = card->GetView();
  }
  return row;
}
