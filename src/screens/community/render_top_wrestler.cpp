/*
 * Fills one wrestler's row, leaving the figure and the place to the inherited standing code.
 */
#include "screens/community/render_top_wrestler.h"

#include <string>

#include "avatar/wrestler_card_component.h"
#include "models/user.h"
#include "models/wrestler.h"
#include "platform/text.h"

void RenderTopWrestler::Render() {
  if (!wrestlerSeasonStats) return;
  const Ptr<Models::Wrestler>& wrestler = wrestlerSeasonStats->wrestler;
  ShowWrestlerCard(wrestlerCardView, wrestler, /*showStats=*/false);
  // A missing wrestler or owner writes an empty name, so no earlier text stays.
  if (playerNameText) playerNameText->SetText(wrestler && wrestler->user ? wrestler->user->name : std::string());
  HideStanding();
  ShowStanding(wrestlerSeasonStats->wins, wrestlerSeasonStats->earnings);
}
