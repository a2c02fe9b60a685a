/*
 * Turns a gear key into a body key, wraps both in a temporary avatar and lets the figure do the
 * drawing, including its gear lookup and warnings.
 */
#include "avatar/render_wrestler_gear.h"

#include <memory>

#include "avatar/render_wrestler_avatar.h"
#include "models/gear.h"
#include "models/wrestler.h"
#include "platform/log.h"

// Without gear no test matches, so the preview falls back to "powera" and the figure logs that
// there is no gear.
std::string RenderWrestlerGear::GetBodyKey() const {
  const std::string key = gear ? gear->keyName : std::string();
  if (key.find("HF-") != std::string::npos) return "highflyer";
  if (key.find("B-") != std::string::npos) return "brawler";
  if (key.find("T-") != std::string::npos) return "technical";
  return "powera";
}

void RenderWrestlerGear::Render() {
  RenderWrestlerAvatar* figure = wrestlerAvatarObj ? wrestlerAvatarObj->GetComponent<RenderWrestlerAvatar>() : nullptr;
  if (!figure) {
    Log::Warning("A gear preview has no figure to draw on: nothing shown.");
    return;
  }
  // A new avatar is built on each render, so no wrestler's own avatar is changed. Its head is not
  // set, which makes the figure skip head and skin tone.
  auto avatar = std::make_shared<Models::WrestlerAvatar>();
  avatar->avatarBody = std::make_shared<Models::AvatarBody>();
  avatar->avatarBody->keyName = GetBodyKey();
  avatar->gear = gear;
  figure->wrestlerAvatar = avatar;
  figure->Render();
  wrestlerAvatarObj->SetActive(true);
}

void RenderWrestlerGear::Destroy() { GetView().Destroy(); }
