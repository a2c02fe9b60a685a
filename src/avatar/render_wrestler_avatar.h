#pragma once
// RenderWrestlerAvatar: a wrestler's figure, composed from parts that all sit
// hidden in the figure's view. The avatar's keys pick one head, one body (and
// its family wrapper), the gear pieces of the gear key and, for a champion, a
// title belt sized for the body.
//
// Each family wrapper holds a child group "Gear" whose children are named by
// gear key; a piece is therefore seen only while its family's body is shown.
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class Animator;
namespace Models {
class WrestlerAvatar;
}

class RenderWrestlerAvatar : public Component {
 public:
  // Set by the user before Render().
  Ptr<Models::WrestlerAvatar> wrestlerAvatar;
  // Head n (the head's id) is element n - 1.
  std::vector<Ref<View>> heads;
  Ref<View> powerhouseWrapper, powerBodyA, powerBodyB, powerBodyC;
  Ref<View> technicalWrapper, techBody, techBodyB;
  Ref<View> hfWrapper, hfBody, hfBodyB;
  Ref<View> brawlerWrapper, brawlerBody, brawlerBodyB;
  // Held for the scene; the code finds gear pieces by name instead.
  Ref<View> powerGearA, powerGearB, powerGearC, powerGearD;
  Ref<View> hfGearA, hfGearB, hfGearC;
  Ref<View> techGearA, techGearB, techGearC;
  Ref<View> brawlerGearA, brawlerGearB, brawlerGearC;
  // The belts, for ordinary bodies (All) and for powerhouse bodies (Pow).
  Ref<View> BattleBeltAll, BattleBeltPow;
  Ref<View> WorldChampAll, WorldChampPow;
  // 0 no title, 1 world champion, 2 battle belt holder.
  int32_t isChampion = 0;
  // Takes "isHit" and "isAttacking"; found on the view when it wakes.
  Ref<Animator> anim;

  // Composes the figure: the head (when the avatar has one), the body, the
  // gear and the belt. An avatar without a head keeps the head shown before.
  void Render();
  void renderHead();
  void renderBody();
  void renderGear();
  void renderChampionship();
  void hideAllHeads();
  void hideAllBodies();
  void hideAllGears();
  void AnimateHit();
  void AnimateAttack();
  void Destroy();

 protected:
  void Awake() override;

 private:
  // Tints every body's skin with the tone of the avatar's head; without a
  // head (or with a head that has no picture) the tone stays as it was.
  void tintSkin();
  void Fire(const char* trigger);
};
