/*
 * Writes the texts of one match type, skipping those the row has no view for.
 */
#include "screens/shows/render_show_match_type_item.h"

#include "models/match.h"
#include "platform/culture.h"
#include "replay/win_condition_text.h"

void RenderShowMatchTypeItem::Render() {
  if (!showMatchType) return;
  if (const Ptr<Models::MatchType>& type = showMatchType->matchType) {
    if (matchTypeName) matchTypeName->SetText(type->name);
    // The default decimal form of the float: the seeded 1.2 reads "1.2".
    if (purseM) purseM->SetText(FormatNumber(type->purseMultiplier, ""));
    if (careerDamageM) careerDamageM->SetText(FormatNumber(type->careerDamageMultiplier, ""));
  }
  // The rule comes from the entry itself, so it is written even when the nested match type is
  // null.
  if (const char* rule = WinConditionText(showMatchType->winCondition); rule && winConditionText)
    winConditionText->SetText(rule);
}
