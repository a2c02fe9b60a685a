/*
 * Hands the avatar's head id to the shared head switching, and clears the heads itself when there
 * is no avatar or head to take an id from.
 */
#include "avatar/render_avatar_thumb.h"

#include "avatar/heads.h"
#include "models/wrestler.h"
#include "platform/log.h"

void RenderAvatarThumb::renderHead() {
  if (!wrestlerAvatar || !wrestlerAvatar->avatarHead) {
    hideAllHeads();
    Log::Warning("A head thumbnail has no head to show.");
    return;
  }
  Avatar::ShowHead(heads, wrestlerAvatar->avatarHead->id);
}

void RenderAvatarThumb::hideAllHeads() { Avatar::HideAllHeads(heads); }

void RenderAvatarThumb::Destroy() { GetView().Destroy(); }
