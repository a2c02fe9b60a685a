/*
 * Fills one player's row; without stats, its figures and rank markers all stay hidden.
 */
#include "screens/community/render_user_row.h"

#include "models/user.h"
#include "platform/text.h"

void RenderUserRow::Render() {
  HideStanding();
  if (!userSeasonStats) return;
  if (userSeasonStats->user && userName) userName->SetText(userSeasonStats->user->name);
  ShowStanding(userSeasonStats->wins, userSeasonStats->earnings);
}
