#include "scenes/replay/match_ring.h"

#include <string>

#include "avatar/render_wrestler_avatar.h"
#include "avatar/render_wrestler_stats.h"
#include "platform/image.h"
#include "platform/layout_group.h"
#include "platform/render/tween_player.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "platform/view.h"
#include "replay/message_panel_timer.h"
#include "replay/render_match.h"
#include "replay/render_move_card.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/figure.h"
#include "scenes/pieces/move_card.h"
#include "scenes/pieces/wrestler_card.h"
#include "scenes/replay/ring_motion.h"
#include "shared/picture_counts.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

namespace {
// Where the parts of the ring sit on the 1080 x 1920 canvas.
constexpr float kCountTop = 150;
constexpr float kCountHeight = 240;
constexpr float kRowTop = 420;
constexpr float kRowHeight = 2 * MatchRing::kFigureHeight + RenderMatch::kContentMargin;
constexpr float kMessageHeight = 220;
constexpr float kPlateHeight = 160;
constexpr float kChipsTop = 104;
constexpr float kChipHeight = 44;
constexpr float kCardScale = 0.65f;
constexpr const char* kDamagePop = "pop";

// A bar of the name plate: a track and, in front of it, the image whose fill
// the player sets; the fill slides to each new value.
Image& Bar(View& plate, const char* track, const char* fill, float top, float height, Color color) {
  RectTransform r = Kit::Inset(12, top, 12, 0);
  r.anchorMax.y = 0;
  r.size.y = height;
  Kit::Panel(plate, track, r, kArena, height / 2);
  Kit::ImageHandle bar = Kit::Panel(plate, fill, r, color, height / 2);
  bar.image.fillMethod = FillMethod::Horizontal;
  bar.view.AddComponent<SlideFill>(kBarSlideSeconds);
  return bar.image;
}

// A marker beside the name: shown while the wrestler attacks or is attacked.
void Dot(View& plate, const char* name, Color color) {
  Kit::Panel(plate, name, At({1, 0}, {28, 28}, {-12, 14}, {1, 0}), color, 14, kText, kOutline).view.SetActive(false);
}

// The four stats as chips in their style's colour: the level, and under it
// a thin bar of the part level. The ring knows no ceilings, so no markers.
struct StatChip {
  const char* name;
  Color color;
  Ref<Text> RenderWrestlerStats::*text;
  Ref<Image> RenderWrestlerStats::*bar;
};
const StatChip kChips[] = {
    {"Technical", kTechnical, &RenderWrestlerStats::technicalText, &RenderWrestlerStats::technicalBar},
    {"Highflying", kHighFlyer, &RenderWrestlerStats::highflyingText, &RenderWrestlerStats::highflyingBar},
    {"Brawling", kBrawler, &RenderWrestlerStats::brawlingText, &RenderWrestlerStats::brawlingBar},
    {"Powerhouse", kPowerhouse, &RenderWrestlerStats::powerText, &RenderWrestlerStats::powerBar},
};

void StatChips(View& plate) {
  constexpr float chipGap = 8;
  constexpr float chipWidth = (MatchRing::kFigureWidth - 24 - 3 * chipGap) / 4;
  View& row = plate.CreateChild("Stats", At({0, 0}, {MatchRing::kFigureWidth - 24, kChipHeight}, {12, kChipsTop}, {0, 0}));
  auto& stats = row.AddComponent<RenderWrestlerStats>();
  float x = 0;
  for (const StatChip& c : kChips) {
    Kit::ImageHandle chip = Kit::Panel(row, c.name, At({0, 0}, {chipWidth, kChipHeight}, {x, 0}, {0, 0}),
                                       c.color.WithAlpha(60), 12, c.color, kOutline / 2);
    TextStyle level = Number(kCaptionSize, kText);
    level.align = HAlign::Center;
    stats.*c.text = Kit::Label(chip, "Level", "", level, Kit::Inset(0, 0, 0, 12)).text;
    Kit::ImageHandle part = Kit::Panel(chip, "Part", At({0.5f, 1}, {chipWidth - 20, 6}, {0, -6}, {0.5f, 1}), c.color, 3);
    part.image.fillMethod = FillMethod::Horizontal;
    stats.*c.bar = part.image;
    x += chipWidth + chipGap;
  }
}

View& NamePlate(View& figure) {
  Kit::ImageHandle plate = Kit::Panel(figure, "NamePlate", RectTransform::Band(0, kPlateHeight), kSurface.WithAlpha(235),
                                      kPanelRadius, kLine, kOutline);
  TextStyle name = Style(kCaptionSize, kText, true);
  name.wrap = false;
  Kit::Label(plate, "Name", "", name, At({0, 0}, {MatchRing::kFigureWidth - 64, 44}, {14, 6}, {0, 0}));
  Dot(plate, "AttackDot", kAccent);
  Dot(plate, "DefendDot", kHighFlyer);
  Bar(plate, "HPTrack", "HPBar", 54, 18, kGain);
  // "Momentum" is the momentum bar's track; the fill drawn at start-up stays
  // until the wrestler's first move step.
  RectTransform track = Kit::Inset(12, 80, 12, 0);
  track.anchorMax.y = 0;
  track.size.y = 12;
  Kit::ImageHandle momentum = Kit::Panel(plate, "Momentum", track, kArena, 6);
  Kit::ImageHandle fill = Kit::Panel(momentum, "MomentumBar", RectTransform::Fill(), kGold, 6);
  fill.image.fillMethod = FillMethod::Horizontal;
  fill.image.SetFill(0);
  fill.view.AddComponent<SlideFill>(kBarSlideSeconds);
  StatChips(plate);
  return plate;
}

// One wrestler view: name plate over the figure, the card that drops in on
// it, the marker of a landing move and the damage number.
View& WrestlerView(View& row, size_t number) {
  View& figure = row.CreateChild("Wrestler" + std::to_string(number),
                                 At({0, 0}, {MatchRing::kFigureWidth, MatchRing::kFigureHeight}));
  const float figureHeight = MatchRing::kFigureHeight - kPlateHeight - 8;
  Pieces::Figure(figure, "WrestlerAvatar",
                 At({0.5f, 1}, {figureHeight * Pieces::kFigureWidth / Pieces::kFigureHeight, figureHeight}, {0, 0},
                    {0.5f, 1}));
  NamePlate(figure);
  // The card drops in over the figure, drawn at two thirds of its size.
  Ref<RenderMoveCard> card = Pieces::MoveCard(
      figure, "MoveCard", At({0.5f, 1}, {Pieces::kMoveCardWidth, Pieces::kMoveCardHeight}, {0, -8}, {0.5f, 1}));
  card->GetView().scale = {kCardScale, kCardScale};
  card->GetView().SetActive(false);
  Kit::Picture(figure, "DamageIndicator", "icons/marker", At({1, 0}, {72, 72}, {-8, kPlateHeight + 8}, {1, 0}), kAccent)
      .view.SetActive(false);
  // The damage number stands on the figure's chest.
  Kit::ImageHandle damage = Kit::Panel(figure, "Damage", At({0.5f, 0}, {200, 112}, {0, kPlateHeight + 70}, {0.5f, 0}),
                                       kArena.WithAlpha(215), 56, kGold, kOutline);
  TextStyle digits = Number(kTitleSize, kGold);
  digits.align = HAlign::Center;
  Kit::Label(damage, "DamageText", "", digits, RectTransform::Fill());
  // The number pops up and rises while it stands, fading as it leaves.
  damage.view.AddComponent<TweenPlayer>().Add(kDamagePop, {TweenKind::PopRise, RenderMatch::kPhaseSeconds});
  damage.view.AddComponent<PlayWhenShown>(kDamagePop);
  damage.view.SetActive(false);
  figure.SetActive(false);
  return figure;
}

// A big word of the referee's count or of the escape display.
View& Call(View& parent, const char* name, const char* text, Color color) {
  TextStyle s = Heading(kTitleSize * 2, color, HAlign::Center);
  View& v = Kit::Label(parent, name, text, s, RectTransform::Fill()).view;
  v.SetActive(false);
  return v;
}

RectTransform CountBox() { return At({0.5f, 0}, {720, kCountHeight}, {0, kCountTop}, {0.5f, 0}); }
}  // namespace

namespace MatchRing {

RenderMatch& Build(View& parent, View& timerHost) {
  View& ring = parent.CreateChild("matchRing", RectTransform::Fill());
  RenderMatch& player = ring.AddComponent<RenderMatch>();

  View& backgrounds = ring.CreateChild("ringBGs", RectTransform::Fill());
  for (int n = 1; n <= PictureCounts::kRingBackgrounds; ++n) {
    Kit::ImageHandle bg = Kit::Picture(backgrounds, std::to_string(n), "rings/" + std::to_string(n), RectTransform::Fill());
    bg.image.preserveAspect = false;
    bg.view.SetActive(false);
    player.ringBGs.push_back(bg.view);
  }

  // The figures' row scrolls sideways when the match has more entrants than fit.
  RectTransform rowRect = RectTransform::Band(0, kRowHeight);
  rowRect.offset.y = kRowTop;
  View& wrap = ring.CreateChild("wrestlersWrap", rowRect);
  ScrollView& scroll = wrap.AddComponent<ScrollView>();
  scroll.axis = Axis::Horizontal;
  // Centred while it fits; the player sets its width for each match.
  RectTransform boxRect;
  boxRect.anchorMin = {0.5f, 0};
  boxRect.anchorMax = {0.5f, 1};
  boxRect.pivot = {0.5f, 0};
  boxRect.size = {RenderMatch::kColumnWidth + RenderMatch::kContentMargin, 0};
  View& box = wrap.CreateChild("wrestlersContentBox", boxRect);
  LayoutGroup& grid = box.AddComponent<LayoutGroup>(LayoutKind::Grid, 0.f);
  grid.cellSize = {kFigureWidth, kFigureHeight};
  grid.padding = RenderMatch::kContentMargin / 2;
  // A row stands centred on the mat; an odd figure on its own row stands in the middle.
  grid.centerRows = true;
  scroll.content = box;
  for (size_t i = 0; i < kWrestlerViews; ++i) player.wrestlerObjects.push_back(WrestlerView(box, i + 1));
  player.wrestlersWrap = wrap;
  player.wrestlersContentBox = grid;
  player.scrollRect = scroll;
  player.contentPanel = box;

  Kit::ImageHandle cage = Kit::Picture(ring, "cageFront", "overlays/cage_front", rowRect);
  cage.image.preserveAspect = false;
  cage.view.SetActive(false);
  player.cageFront = cage.view;

  Kit::ImageHandle pin = Kit::Panel(ring, "PinWrap", CountBox(), kSurface.WithAlpha(235), kModalRadius, kGold, kOutline);
  player.Count1 = Call(pin, "Count1", "1", kText);
  player.Count2 = Call(pin, "Count2", "2", kText);
  player.Count3 = Call(pin, "Count3", "3", kGold);
  player.CountNo = Call(pin, "CountNo", "Kick out", kAccent);
  pin.view.SetActive(false);
  player.PinWrap = pin.view;

  Kit::ImageHandle escape =
      Kit::Panel(ring, "EscapeWrap", CountBox(), kSurface.WithAlpha(235), kModalRadius, kLine, kOutline);
  player.EscapeAttemptText = Call(escape, "EscapeAttemptText", "Escape", kText);
  player.EscapeSuccess = Call(escape, "EscapeSuccess", "Escaped", kGain);
  player.EscapeNo = Call(escape, "EscapeNo", "Stopped", kLoss);
  escape.view.SetActive(false);
  player.EscapeWrap = escape.view;

  Kit::ImageHandle message = Kit::Panel(ring, "eliminationTextWrap", RectTransform::Band(1, kMessageHeight, kMargin),
                                        kSurface.WithAlpha(240), kPanelRadius, kAccent, kOutline);
  message.view.rect.offset.y = -kMargin;
  TextStyle says = Style(kBodySize, kText, true, HAlign::Center);
  player.eliminationText = Kit::Label(message, "eliminationText", "", says, Inset(32, 16, 32, 16)).text;
  message.view.SetActive(false);
  player.eliminationTextWrap = message.view;

  Kit::ImageHandle start = Kit::Panel(ring, "startTextWrap", At({0.5f, 0.5f}, {900, 240}), kAccent, kModalRadius);
  Kit::Label(start, "Text", "The bell rings", Heading(kTitleSize, Color::Hex("#FFFFFF"), HAlign::Center),
             RectTransform::Fill());
  start.view.SetActive(false);
  player.startTextWrap = start.view;

  View& winner = ring.CreateChild("winnerScreen", RectTransform::Fill());
  Kit::Panel(winner, "Dim", RectTransform::Fill(), kDim).image.raycastTarget = true;
  Kit::Picture(winner, "Burst", "overlays/winner", RectTransform::Fill()).image.preserveAspect = false;
  Kit::Label(winner, "Title", "Winner", Heading(kTitleSize, kGold, HAlign::Center),
             At({0.5f, 0}, {900, 96}, {0, 260}, {0.5f, 0}));
  Pieces::Figure(winner, "WrestlerAvatar", At({0.5f, 0.5f}, {Pieces::kFigureWidth * 1.2f, Pieces::kFigureHeight * 1.2f},
                                              {0, -80}));
  Kit::ImageHandle plate = Kit::Panel(winner, "WinnerNamePlate", At({0.5f, 1}, {900, 140}, {0, -420}, {0.5f, 1}),
                                      kSurface, kPanelRadius, kGold, kOutline);
  Kit::Label(plate, "WinnerName", "", Heading(kHeadingSize, kText, HAlign::Center), Inset(24, 0, 24, 0));
  Kit::ButtonHandle done =
      Kit::PrimaryButton(winner, "TriggerEndOfMatch", "Continue", At({0.5f, 1}, {600, kButtonHeight}, {0, -200}, {0.5f, 1}));
  Kit::OnTap(done, player, [&player] { player.TriggerEndOfMatch(); });
  winner.SetActive(false);
  player.winnerScreen = winner;

  View& timers = timerHost.CreateChild("matchRingTimers", RectTransform::Fill());
  player.messagePanelTimer = timers.AddComponent<MessagePanelTimer>();
  StageTheAction(player, wrap.AddComponent<RingCamera>());
  return player;
}

}  // namespace MatchRing
