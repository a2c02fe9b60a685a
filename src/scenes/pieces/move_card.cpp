/*
 * Builds the move card as a stack of views and binds the parts that vary to fields of the
 * RenderMoveCard on its root, which is left to choose what shows. Those parts start hidden, as
 * single layers, wrappers or texts. BuildMoveCard feeds one shared Template; MoveCard clones it
 * through Place, and ScaledMoveCard calls MoveCard and then shrinks or enlarges the clone.
 * Creation order is drawing order, so moving a block moves its layer.
 */
#include "scenes/pieces/move_card.h"

#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/render/tween_player.h"
#include "platform/template.h"
#include "platform/text.h"
#include "platform/view.h"
#include "replay/render_move_card.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/place.h"
#include "shared/picture_counts.h"

using namespace Theme;

namespace Pieces {
namespace {
// Where the frame artwork puts the picture window, the name plate and the
// damage disc (assets/tools/make_art.py draws the frames on 240 x 320).
const RectTransform kPicture = Fraction(32 / 240.f, 23 / 320.f, 176 / 240.f, 176 / 320.f);
const RectTransform kPlate = Fraction(18 / 240.f, 214 / 320.f, 204 / 240.f, 44 / 320.f);
// Centred across the card, as 93 + 54 / 2 = 120 is half of 240. On the 360 x 480 card it becomes
// 81 x 81 at (139.5, 385.5).
const RectTransform kDisc = Fraction(93 / 240.f, 257 / 320.f, 54 / 240.f, 54 / 320.f);
// Lies over the top right corner of the picture window and reaches 14 artwork units past its right
// edge (222 against 208), so it has to be drawn after the pictures.
const RectTransform kMaxBox = Fraction(118 / 240.f, 22 / 320.f, 104 / 240.f, 34 / 320.f);

// Returns the ref the card's fields store, so a part can be hidden and bound in one assignment.
Ref<View> Hidden(View& v) {
  v.SetActive(false);
  return Ref<View>(v);
}
Ref<View> Layer(View& parent, std::string name, std::string sprite, const RectTransform& rect = RectTransform::Fill()) {
  return Hidden(Kit::Picture(parent, std::move(name), std::move(sprite), rect));
}
// Picture n as element n - 1, each a hidden child named by its number.
std::vector<Ref<View>> Pictures(View& parent, std::string name, const std::string& folder, int count) {
  View& group = parent.CreateChild(std::move(name), kPicture);
  std::vector<Ref<View>> out;
  // The folder is joined as it is and must end in a slash: "moves/" and 7 give the sprite
  // "moves/7", the view "7" and element 6. Skipping a number would shift the elements after it.
  for (int n = 1; n <= count; ++n) out.push_back(Layer(group, std::to_string(n), folder + std::to_string(n)));
  return out;
}

// Back to front: frame backgrounds, type backgrounds, move pictures, frame
// tops, the gimmick frame, the special cards, then the texts and the box.
void BuildMoveCard(View& root) {
  root.rect = RectTransform::At({0.5f, 0.5f}, {kMoveCardWidth, kMoveCardHeight});
  root.AddComponent<Animator>();
  auto& tweens = root.AddComponent<TweenPlayer>();
  tweens.Add("dropCard", {TweenKind::DropIn, kTweenSeconds});
  tweens.Add("kickout", {TweenKind::KickAway, kTweenSeconds});
  auto& card = root.AddComponent<RenderMoveCard>();

  card.regularBG = Layer(root, "regularBG", "frames/regular_bg");
  card.finisherBG = Layer(root, "finisherBG", "frames/finisher_bg");
  card.hfBG = Layer(root, "hfBG", "frames/type_highflyer");
  card.powerBG = Layer(root, "powerBG", "frames/type_powerhouse");
  card.brawlBG = Layer(root, "brawlBG", "frames/type_brawler");
  card.techBG = Layer(root, "techBG", "frames/type_technical");
  card.regularMoves = Pictures(root, "regularMoves", "moves/", PictureCounts::kMoves);
  // The tops follow the move pictures so that the frame's edge covers theirs.
  card.regularTop = Layer(root, "regularTop", "frames/regular_top");
  card.finisherTop = Layer(root, "finisherTop", "frames/finisher_top");

  // Background, top and label are not hidden themselves, so they appear with the wrapper; only the
  // gimmick picture has to be picked as well. The label shares kPlate with moveNameText, and the
  // two would overprint if shown together.
  View& gimmick = root.CreateChild("gimmickMoveWrap", RectTransform::Fill());
  Kit::Picture(gimmick, "Background", "frames/regular_bg", RectTransform::Fill());
  card.gimmickMoveCards = Pictures(gimmick, "gimmickMoveCards", "gimmicks/", PictureCounts::kGimmicks);
  Kit::Picture(gimmick, "Top", "frames/regular_top", RectTransform::Fill());
  Kit::Label(gimmick, "Name", "Gimmick move", Style(kCaptionSize, kMuted, true, HAlign::Center), kPlate);
  card.gimmickMoveWrap = Hidden(gimmick);

  // In these three groups both the wrapper and the cards inside it are hidden, so showing a card
  // takes activating the two of them.
  View& pin = root.CreateChild("pinWrap", RectTransform::Fill());
  card.pinCard1 = Layer(pin, "pinCard1", "cards/pin");
  card.breakPin1 = Layer(pin, "breakPin1", "cards/broken_pin");
  card.pinWrap = Hidden(pin);
  View& escape = root.CreateChild("escapeWrap", RectTransform::Fill());
  card.escapeCard1 = Layer(escape, "escapeCard1", "cards/escape");
  card.breakEscape1 = Layer(escape, "breakEscape1", "cards/broken_escape");
  card.escapeWrap = Hidden(escape);
  View& elimination = root.CreateChild("eliminationWrap", RectTransform::Fill());
  card.eliminationCard1 = Layer(elimination, "eliminationCard1", "cards/elimination");
  card.eliminationWrap = Hidden(elimination);

  TextStyle name = Style(kCaptionSize, kText, true, HAlign::Center);
  auto nameLabel = Kit::Label(root, "moveNameText", "", name, kPlate);
  card.moveNameText = nameLabel.text;
  // The field holds the text while the label's view is what gets hidden, so setting the string
  // alone does not make it visible.
  Hidden(nameLabel);
  TextStyle damage = Number(kBodySize, kGold);
  damage.align = HAlign::Center;
  damage.wrap = false;
  auto damageLabel = Kit::Label(root, "damageText", "", damage, kDisc);
  card.damageText = damageLabel.text;
  Hidden(damageLabel);

  auto box = Kit::Panel(root, "maxDamage", kMaxBox, kArena, 14, kGold, kOutline);
  TextStyle caption = Style(kCaptionSize, kMuted, true, HAlign::Left);
  caption.wrap = false;
  // Caption and number boxes overlap slightly (0.1 to 0.55 and 0.5 to 0.9 of the width); aligning
  // one left and the other right keeps short texts apart.
  Kit::Label(box, "Label", "MAX", caption, Fraction(0.1f, 0, 0.45f, 1));
  TextStyle number = Number(kSmallSize, kGold);
  number.align = HAlign::Right;
  number.wrap = false;
  card.maxDamageText = Kit::Label(box, "maxDamageText", "", number, Fraction(0.5f, 0, 0.4f, 1)).text;
  card.maxDamage = Hidden(box);
}
}  // namespace

const Template& MoveCardTemplate() {
  // Made on the first call and shared by later ones.
  static const Template t("MoveCard", BuildMoveCard);
  return t;
}

Ref<RenderMoveCard> MoveCard(View& parent, std::string name, const RectTransform& rect) {
  return Place<RenderMoveCard>(MoveCardTemplate(), parent, std::move(name), rect);
}

Ref<RenderMoveCard> ScaledMoveCard(View& parent, std::string name, const RectTransform& rect, float width) {
  // Only the size is replaced; anchors, offset and pivot stay the caller's, so any size in `rect`
  // is ignored.
  RectTransform native = rect;
  native.size = {kMoveCardWidth, kMoveCardHeight};
  Ref<RenderMoveCard> card = MoveCard(parent, std::move(name), native);
  // One factor for both axes keeps the aspect: a width of 180 gives 0.5, drawing the card 180 x
  // 240.
  float s = width / kMoveCardWidth;
  // The ref is empty when the template could not be cloned, and is then returned as it is.
  if (card) card->GetView().scale = {s, s};
  return card;
}
}  // namespace Pieces
