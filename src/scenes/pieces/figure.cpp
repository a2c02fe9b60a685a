#include "scenes/pieces/figure.h"

#include <memory>
#include <string>

#include "avatar/head_tones.h"
#include "avatar/render_avatar_thumb.h"
#include "avatar/render_wrestler_avatar.h"
#include "models/gear.h"
#include "models/wrestler.h"
#include "platform/animator.h"
#include "platform/image.h"
#include "platform/render/tween_player.h"
#include "platform/template.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/figure_parts.h"
#include "scenes/pieces/place.h"
#include "shared/picture_counts.h"

namespace Pieces {
namespace {
// A hidden layer of the figure: every layer covers the whole figure canvas.
View& Layer(View& parent, std::string name, std::string sprite) {
  View& v = Kit::Picture(parent, std::move(name), std::move(sprite), RectTransform::Fill());
  v.SetActive(false);
  return v;
}

// Head n as element n - 1, each a hidden child of "heads" named by its id.
std::vector<Ref<View>> Heads(View& parent, const RectTransform& rect) {
  View& heads = parent.CreateChild("heads", rect);
  std::vector<Ref<View>> out;
  for (int id = 1; id <= PictureCounts::kHeads; ++id) {
    View& head = Kit::Picture(heads, std::to_string(id), "heads/" + std::to_string(id), RectTransform::Fill());
    head.SetActive(false);
    out.emplace_back(head);
  }
  return out;
}

// Back to front: each family's wrapper with its bodies and its gear, the
// belts, the head.
void BuildFigure(View& root) {
  root.rect = RectTransform::At({0.5f, 0.5f}, {kFigureWidth, kFigureHeight});
  root.AddComponent<Animator>();
  auto& tweens = root.AddComponent<TweenPlayer>();
  tweens.Add("isHit", {TweenKind::Shake, Theme::kTweenSeconds});
  tweens.Add("isAttacking", {TweenKind::Lunge, Theme::kTweenSeconds, kLungeDistance});
  auto& figure = root.AddComponent<RenderWrestlerAvatar>();
  for (const FamilyParts& family : FigureFamilies()) {
    View& wrapper = root.CreateChild(std::string(family.wrapper), RectTransform::Fill());
    figure.*family.slot = wrapper;
    // A body is its skin (tinted with the head's tone) under its outfit.
    for (const BodyPart& body : family.bodies) {
      View& skin = Layer(wrapper, std::string(body.field), "bodies/" + std::string(body.key) + "_skin");
      // Until a head sets it (a headless gear preview), a middle tone.
      skin.GetComponent<Image>()->color = Avatar::kHeadTones[1];
      Kit::Picture(skin, "Outfit", "bodies/" + std::string(body.key), RectTransform::Fill());
      figure.*body.slot = skin;
    }
    View& gear = wrapper.CreateChild("Gear", RectTransform::Fill());
    for (const GearPart& piece : family.gear)
      figure.*piece.slot = Layer(gear, std::string(piece.key), "gear/" + std::string(piece.key));
    wrapper.SetActive(false);
  }
  figure.BattleBeltAll = Layer(root, "BattleBeltAll", "belts/battle_all");
  figure.BattleBeltPow = Layer(root, "BattleBeltPow", "belts/battle_pow");
  figure.WorldChampAll = Layer(root, "WorldChampAll", "belts/world_all");
  figure.WorldChampPow = Layer(root, "WorldChampPow", "belts/world_pow");
  figure.heads = Heads(root, RectTransform::Fill());
}

// The heads share the figure's canvas, where a head spans about 190 of its
// 400 units around (200, 95): the head pictures are placed so that this part
// fills the round thumbnail.
void BuildThumb(View& root) {
  root.rect = RectTransform::At({0.5f, 0.5f}, {160, 160});
  auto& ring = root.AddComponent<Image>(Theme::kRaised);
  ring.cornerRadius = 1000;
  ring.outline = Theme::kLine;
  ring.outlineWidth = Theme::kOutline;
  auto& thumb = root.AddComponent<RenderAvatarThumb>();
  constexpr float kSpan = kFigureWidth / 190, kCentreY = 95 / kFigureHeight;
  RectTransform heads;
  heads.anchorMin = {0.5f - kSpan / 2, 0.5f - kSpan * 1.5f * kCentreY};
  heads.anchorMax = {0.5f + kSpan / 2, 0.5f + kSpan * 1.5f * (1 - kCentreY)};
  heads.size = {0, 0};
  thumb.heads = Heads(root, heads);
}
}  // namespace

const Template& WrestlerAvatarTemplate() {
  static const Template t("WrestlerAvatar", BuildFigure);
  return t;
}

const Template& AvatarThumbTemplate() {
  static const Template t("AvatarThumb", BuildThumb);
  return t;
}

Ref<RenderWrestlerAvatar> Figure(View& parent, std::string name, const RectTransform& rect) {
  return Place<RenderWrestlerAvatar>(WrestlerAvatarTemplate(), parent, std::move(name), rect);
}

Ref<RenderAvatarThumb> Thumb(View& parent, std::string name, const RectTransform& rect) {
  return Place<RenderAvatarThumb>(AvatarThumbTemplate(), parent, std::move(name), rect);
}

Ptr<Models::WrestlerAvatar> MakeAvatar(const Look& look) {
  auto avatar = std::make_shared<Models::WrestlerAvatar>();
  if (look.head != 0) {
    avatar->avatarHead = std::make_shared<Models::AvatarHead>();
    avatar->avatarHead->id = look.head;
  }
  avatar->avatarBody = std::make_shared<Models::AvatarBody>();
  avatar->avatarBody->keyName = look.body;
  // An empty key is gear that no family test finds: no piece, no warning.
  avatar->gear = std::make_shared<Models::Gear>();
  avatar->gear->keyName = look.gear;
  return avatar;
}

Ref<RenderWrestlerAvatar> ShowFigure(View& parent, std::string name, const RectTransform& rect, const Look& look) {
  Ref<RenderWrestlerAvatar> figure = Figure(parent, std::move(name), rect);
  if (!figure) return figure;
  figure->wrestlerAvatar = MakeAvatar(look);
  figure->isChampion = look.champion;
  figure->Render();
  return figure;
}
}  // namespace Pieces
