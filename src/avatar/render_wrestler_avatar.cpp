/*
 * Composes a figure by hiding and showing views that already exist, guided by tables of keys. The
 * tables hold pointers to members, so one constant table serves every instance. Each choice of
 * head, body, gear or belt first hides its alternatives, which lets the same figure be rendered
 * again for another wrestler. Body and gear are looked up separately, so their keys have to name
 * the same family for the gear to be seen. Hit and attack animations bypass all this and go
 * straight to the animator.
 */
#include "avatar/render_wrestler_avatar.h"

#include <string>
#include <string_view>

#include "avatar/head_tones.h"
#include "avatar/heads.h"
#include "core/view_helpers.h"
#include "models/gear.h"
#include "models/wrestler.h"
#include "platform/animator.h"
#include "platform/image.h"
#include "platform/log.h"

namespace {
using Slot = Ref<View> RenderWrestlerAvatar::*;

// Body keys, compared with case, in the order they are tried.
struct BodyRow {
  // Compared as a whole, so "technical" does not also catch "technicalb" and the row order does
  // not change the result.
  std::string_view key;
  Slot body;
  Slot wrapper;
};
constexpr BodyRow kBodies[] = {
    {"powera", &RenderWrestlerAvatar::powerBodyA, &RenderWrestlerAvatar::powerhouseWrapper},
    {"powerb", &RenderWrestlerAvatar::powerBodyB, &RenderWrestlerAvatar::powerhouseWrapper},
    {"powerc", &RenderWrestlerAvatar::powerBodyC, &RenderWrestlerAvatar::powerhouseWrapper},
    {"technical", &RenderWrestlerAvatar::techBody, &RenderWrestlerAvatar::technicalWrapper},
    {"technicalb", &RenderWrestlerAvatar::techBodyB, &RenderWrestlerAvatar::technicalWrapper},
    {"highflyer", &RenderWrestlerAvatar::hfBody, &RenderWrestlerAvatar::hfWrapper},
    {"highflyerb", &RenderWrestlerAvatar::hfBodyB, &RenderWrestlerAvatar::hfWrapper},
    {"brawler", &RenderWrestlerAvatar::brawlerBody, &RenderWrestlerAvatar::brawlerWrapper},
    {"brawlerb", &RenderWrestlerAvatar::brawlerBodyB, &RenderWrestlerAvatar::brawlerWrapper},
};

// The family wrappers, in the order their gear is hidden.
constexpr Slot kWrappers[] = {&RenderWrestlerAvatar::powerhouseWrapper, &RenderWrestlerAvatar::technicalWrapper,
                              &RenderWrestlerAvatar::hfWrapper, &RenderWrestlerAvatar::brawlerWrapper};

// Substrings of a gear key and the family whose "Gear" group holds the piece.
// Every test is made on its own, in this order.
struct GearRow {
  // Found anywhere in the key, with case, so one key can match several rows.
  std::string_view contains;
  Slot wrapper;
  std::string_view family;
};
constexpr GearRow kGearTests[] = {
    {"Avalanche", &RenderWrestlerAvatar::powerhouseWrapper, "powerhouse"},
    {"Cecil", &RenderWrestlerAvatar::powerhouseWrapper, "powerhouse"},
    {"P-", &RenderWrestlerAvatar::powerhouseWrapper, "powerhouse"},
    {"HF-", &RenderWrestlerAvatar::hfWrapper, "high-flyer"},
    {"B-", &RenderWrestlerAvatar::brawlerWrapper, "brawler"},
    {"T-", &RenderWrestlerAvatar::technicalWrapper, "technical"},
};

// Null when the wrapper is unset or has no such group; callers treat both as a family without
// gear.
View* GearGroup(const Ref<View>& wrapper) { return wrapper ? wrapper->Find("Gear") : nullptr; }

// A child by exact name (a gear key is a name, never a path).
View* ChildNamed(const View& parent, std::string_view name) {
  // Looks at direct children only and stops at the first match, so a second piece of the same name
  // would stay hidden.
  for (View* child : parent.Children())
    if (child->Name() == name) return child;
  return nullptr;
}
}  // namespace

void RenderWrestlerAvatar::Awake() {
  // An animator assigned beforehand is kept.
  if (!anim) anim = GetComponent<Animator>();
}

void RenderWrestlerAvatar::Render() {
  if (!wrestlerAvatar) {
    Log::Warning("A wrestler figure was rendered without an avatar: no body or gear shown.");
    hideAllBodies();
    hideAllGears();
    // Belts depend on isChampion, which is not part of the avatar: with no avatar, a value of 1
    // still shows WorldChampAll.
    renderChampionship();
    return;
  }
  if (wrestlerAvatar->avatarHead) renderHead();
  renderBody();
  tintSkin();
  renderGear();
  renderChampionship();
}

void RenderWrestlerAvatar::renderHead() {
  if (!wrestlerAvatar || !wrestlerAvatar->avatarHead) return;
  Avatar::ShowHead(heads, wrestlerAvatar->avatarHead->id);
}

void RenderWrestlerAvatar::hideAllHeads() { Avatar::HideAllHeads(heads); }

void RenderWrestlerAvatar::hideAllBodies() {
  for (const BodyRow& row : kBodies) SetShown(this->*row.body, false);
  // Hiding the wrappers also takes their gear out of sight, whatever state the pieces are in.
  for (Slot wrapper : kWrappers) SetShown(this->*wrapper, false);
}

void RenderWrestlerAvatar::renderBody() {
  hideAllBodies();
  if (!wrestlerAvatar || !wrestlerAvatar->avatarBody) {
    Log::Warning("A wrestler figure has no body: none shown.");
    return;
  }
  const std::string& key = wrestlerAvatar->avatarBody->keyName;
  // A key outside the table leaves every body and wrapper hidden.
  for (const BodyRow& row : kBodies)
    if (key == row.key) {
      SetShown(this->*row.body, true);
      // The body and its wrapper were both switched off above, so both have to come back on.
      SetShown(this->*row.wrapper, true);
      return;
    }
}

// Hidden bodies are tinted too, so the result does not depend on which body renderBody picked.
void RenderWrestlerAvatar::tintSkin() {
  if (!wrestlerAvatar || !wrestlerAvatar->avatarHead) return;
  int32_t id = wrestlerAvatar->avatarHead->id;
  // Ids count from 1: head 12 reads element 11, while 0 or 13 leaves the present tone alone.
  if (id < 1 || id > static_cast<int32_t>(Avatar::kHeadTones.size())) return;
  Color tone = Avatar::kHeadTones[static_cast<size_t>(id - 1)];
  for (const BodyRow& row : kBodies)
    if (const Ref<View>& body = this->*row.body)
      if (auto* skin = body->GetComponent<Image>()) skin->color = tone;
}

void RenderWrestlerAvatar::hideAllGears() {
  // Walks the groups' children instead of the gear fields, so a piece that has no field of its own
  // is hidden as well.
  for (Slot wrapper : kWrappers)
    if (View* group = GearGroup(this->*wrapper))
      for (View* piece : group->Children()) piece->SetActive(false);
}

void RenderWrestlerAvatar::renderGear() {
  hideAllGears();
  if (!wrestlerAvatar || !wrestlerAvatar->gear) {
    Log::Warning("A wrestler figure has no gear: none shown.");
    return;
  }
  const std::string& key = wrestlerAvatar->gear->keyName;
  for (const GearRow& test : kGearTests) {
    // There is no break after a match: a key holding both "HF-" and "B-" is looked up in the
    // high-flyer and brawler groups, and each lookup that fails logs its own warning.
    if (key.find(test.contains) == std::string::npos) continue;
    View* group = GearGroup(this->*test.wrapper);
    // A missing group and a missing piece both end as null here and share the warning below.
    View* piece = group ? ChildNamed(*group, key) : nullptr;
    if (piece)
      piece->SetActive(true);
    else
      Log::Warning("Gear \"" + key + "\" has no piece in the " + std::string(test.family) + " figure: not shown.");
  }
}

void RenderWrestlerAvatar::renderChampionship() {
  for (const Ref<View>* belt : {&BattleBeltAll, &BattleBeltPow, &WorldChampAll, &WorldChampPow}) SetShown(*belt, false);
  if (isChampion <= 0) return;
  // "power" is part of "powera", "powerb" and "powerc", the three bodies under the powerhouse
  // wrapper. Without a body the ordinary belts are used.
  bool powerhouse = wrestlerAvatar && wrestlerAvatar->avatarBody &&
                    wrestlerAvatar->avatarBody->keyName.find("power") != std::string::npos;
  // Any value above 2 matches neither test and leaves all four belts hidden.
  if (isChampion == 1) SetShown(powerhouse ? WorldChampPow : WorldChampAll, true);
  if (isChampion == 2) SetShown(powerhouse ? BattleBeltPow : BattleBeltAll, true);
}

void RenderWrestlerAvatar::AnimateHit() { Fire("isHit"); }
void RenderWrestlerAvatar::AnimateAttack() { Fire("isAttacking"); }

void RenderWrestlerAvatar::Fire(const char* trigger) {
  // Looked up again because Awake may have found no animator, or may not have run yet; the result
  // is kept for later triggers.
  if (!anim) anim = GetComponent<Animator>();
  if (anim)
    anim->SetTrigger(trigger);
  else
    Log::Warning(std::string("A wrestler figure has no animator: \"") + trigger + "\" not played.");
}

void RenderWrestlerAvatar::Destroy() { GetView().Destroy(); }
