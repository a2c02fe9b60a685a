/*
 * Lays out the details of one show card from top to bottom: picture, name, date tiles, then the
 * matches or the note that they are not drawn. The views that change with the show are stored on
 * the screen component, and the parts that depend on its state start hidden. Two pairs share a
 * place, the show date with the past-show mark and the note with the matches, so one of each pair
 * has to stay hidden. The entrants pop-up is built last and closes through the same screen.
 */
#include "scenes/shows/show_card_details_screen.h"

#include <string>

#include "api/show.h"
#include "avatar/wrestler_card_component.h"
#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/text.h"
#include "platform/view.h"
#include "replay/render_show_image.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/show_image.h"
#include "scenes/pieces/wrestler_card.h"
#include "screens/shows/render_match_recaps.h"
#include "screens/shows/show_card_details_component.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

namespace {
// The most wrestlers a match puts in the ring.
constexpr int kRingPlaces = 8;

constexpr float kWidth = kCanvasWidth - 2 * kMargin;
// The picture keeps 16:9: a width of 960 would give a height of 540. Each top below builds on the
// one before, so a change here moves everything under it.
constexpr float kHeroTop = 32, kHeroH = kWidth * 9 / 16;
constexpr float kNameTop = kHeroTop + kHeroH + kGap;
constexpr float kTilesTop = kNameTop + 88 + kGap, kTileH = 136;
// Two tiles and the gap between them fill kWidth exactly: 960 with a gap of 24 gives two of 468.
constexpr float kTileW = (kWidth - kGap) / 2;
constexpr float kLowerTop = kTilesTop + kTileH + kMargin;

// A tile of the date row: a caption over its value. `left` picks the slot.
View& DateTile(View& body, const std::string& name, bool left, const std::string& caption, Ref<Text>& value) {
  View& tile = Kit::Panel(body, name, At({0, 0}, {kTileW, kTileH}, {kMargin + (left ? 0 : kTileW + kGap), kTilesTop}, {0, 0}),
                          kSurface, kPanelRadius).view;
  Kit::Label(tile, "Caption", caption, Heading(kCaptionSize, kMuted), Kit::Strip(20, 40, 32, 24));
  TextStyle s = Number(kBodySize, kText);
  s.wrap = false;
  // Drops the last four characters to name the value's view: "showDateTextWrap" gives
  // "showDateText". The name passed in must therefore end in "Wrap".
  std::string field = name.substr(0, name.size() - std::string("Wrap").size());
  value = Kit::Label(tile, field, "", s, Kit::Strip(68, 52, 32, 24)).text;
  tile.SetActive(false);
  return tile;
}

// The entrants pop-up: the ring's places as wrestler cards in a list.
View& WrestlersModal(View& root, ShowCardDetailsComponent& screen) {
  Kit::ModalHandle modal = Kit::ModalFrame(root, "wrestlersModal", "Wrestlers", {kCanvasWidth - 2 * kGap, 1720});
  modal.close.view.SetName("HideWrestlersModal");
  Kit::OnTap(modal.close, screen, [&screen] { screen.HideWrestlersModal(); });
  // The cards are the list's full width, so the list keeps a narrow margin.
  Kit::ScrollListHandle list = Kit::ScrollList(modal.panel, "WrestlerCards", Inset(kGap, 136 + kGap, kGap, kGap));
  // Counting from 1 names the views wrestlerView1 to wrestlerView8, while wrestlerViews holds them
  // from index 0.
  for (int i = 1; i <= kRingPlaces; ++i) {
    Ref<WrestlerCardComponent> card =
        Pieces::WrestlerCard(list.content, "wrestlerView" + std::to_string(i), At({0, 0}, {Pieces::kCardWidth, Pieces::kCardHeight}));
    // A card that could not be made is left out, so wrestlerViews may hold fewer than kRingPlaces
    // and its indexes close up over the gap.
    if (!card) continue;
    card->GetView().SetActive(false);
    screen.wrestlerViews.push_back(card->GetView());
  }
  modal.view.SetActive(false);
  return modal.view;
}
}  // namespace

ShowCardDetailsScreen BuildShowCardDetailsScreen(View& root) {
  root.rect = RectTransform::Fill();
  ShowCardDetailsComponent& screen = root.AddComponent<ShowCardDetailsComponent>();
  root.AddComponent<API::Show::GetShowCardDetails::Request>();

  // The last argument asks for the back button, which the next lines rely on.
  Kit::ScreenFrameHandle frame = Kit::ScreenFrame(root, "Frame", "Show Card", true);
  frame.back->view.SetName("Destroy");
  Kit::OnTap(*frame.back, screen, [&screen] { screen.Destroy(); });
  View& body = frame.body;

  View& hero = Kit::Panel(body, "Hero", At({0.5f, 0}, {kWidth, kHeroH}, {0, kHeroTop}, {0.5f, 0}), kSurface, kPanelRadius).view;
  screen.renderShowImage = Pieces::ShowImage(hero, "renderShowImage", RectTransform::Fill());
  TextStyle name = Heading(kTitleSize, kText);
  // A show's name is kept as written, without a heading's capitals and letter spacing.
  name.uppercase = false;
  name.letterSpacing = 0;
  screen.showNameText = Kit::Label(body, "showNameText", "", name, At({0, 0}, {kWidth, 88}, {kMargin, kNameTop}, {0, 0})).text;

  screen.showDateTextWrap = DateTile(body, "showDateTextWrap", true, "Showtime", screen.showDateText);
  screen.drawDateTextWrap = DateTile(body, "drawDateTextWrap", false, "Draw time", screen.drawDateText);
  // In the show date's place once the show has taken place.
  View& past = Kit::Panel(body, "pastShowWrap", At({0, 0}, {kTileW, kTileH}, {kMargin, kTilesTop}, {0, 0}), kSurface,
                          kPanelRadius, kGain, kOutline).view;
  Kit::Picture(past, "Check", "icons/check", At({0, 0.5f}, {80, 80}, {28, 0}, {0, 0.5f}));
  Kit::Label(past, "Heading", "Final", Heading(kHeadingSize, kGain), Kit::Strip(20, 56, 132, 24));
  TextStyle done = Small();
  done.wrap = false;
  Kit::Label(past, "Hint", "Results are in", done, Kit::Strip(80, 40, 132, 16));
  past.SetActive(false);
  screen.pastShowWrap = past;

  View& notDrawn = Kit::Panel(body, "notDrawnText", At({0, 0}, {kWidth, 232}, {kMargin, kLowerTop}, {0, 0}), kSurface,
                              kPanelRadius, kLine, kOutline).view;
  Kit::Label(notDrawn, "Heading", "Matches not drawn yet", Heading(kHeadingSize, kText, HAlign::Center),
             Kit::Strip(40, 64, kGap, kGap));
  TextStyle hint = Body(kMuted);
  hint.align = HAlign::Center;
  Kit::Label(notDrawn, "Hint", "Everyone entered learns who they face when the card is drawn.", hint,
             Kit::Strip(116, 96, kMargin, kMargin));
  notDrawn.SetActive(false);
  screen.notDrawnText = notDrawn;

  // Stretches to the body's bottom edge, so the list inside gets all the height that is left; the
  // list keeps its own kMargin below.
  View& matches = body.CreateChild("matchesWrap", Inset(kMargin, kLowerTop, kMargin, 0));
  Kit::Label(matches, "Heading", "Matches", Heading(kSmallSize, kMuted), Kit::Strip(0, 48, 0, 0));
  Kit::ScrollListHandle list = Kit::ScrollList(matches, "RenderMatchRecaps", Inset(0, 64, 0, kMargin));
  list.layout.padding = 0;
  RenderMatchRecaps& recaps = list.view.AddComponent<RenderMatchRecaps>();
  // The renderer sits on the list's view, but its rows belong in the content, which is what
  // scrolls.
  recaps.scrollListContent = list.content;
  matches.SetActive(false);
  screen.matchesWrap = matches;

  screen.wrestlersModal = WrestlersModal(root, screen);
  return {screen, recaps};
}
