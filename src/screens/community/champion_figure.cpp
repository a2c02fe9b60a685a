/*
 * Hands the wrestler's avatar to the figure before activating and drawing it; without a view or a
 * wrestler, nothing is touched.
 */
#include "screens/community/champion_figure.h"

#include "avatar/render_wrestler_avatar.h"
#include "models/wrestler.h"
#include "platform/view.h"

void ShowChampionFigure(const Ref<View>& avatarView, const Ptr<Models::Wrestler>& wrestler) {
  if (!avatarView || !wrestler) return;
  auto* avatar = avatarView->GetComponent<RenderWrestlerAvatar>();
  if (avatar) avatar->wrestlerAvatar = wrestler->wrestlerAvatar;
  avatarView->SetActive(true);
  if (avatar) avatar->Render();
}
