/*
 * Finds the named children of a wrestler's view and changes their visibility, fill, text or card.
 * Each call looks its child up afresh through Part() and keeps no pointer, so views may change
 * between two steps of a match.
 */
#include "replay/ring_parts.h"

#include "avatar/render_wrestler_avatar.h"
#include "avatar/render_wrestler_stats.h"
#include "platform/image.h"
#include "platform/text.h"
#include "replay/render_move_card.h"

namespace RingParts {

View* Part(const Ref<View>& view, std::string_view path) { return view ? view->Find(path) : nullptr; }

void Show(const Ref<View>& view, std::string_view path, bool shown) {
  if (View* part = Part(view, path)) part->SetActive(shown);
}

void SetFill(const Ref<View>& view, std::string_view path, float fill) {
  if (View* part = Part(view, path))
    if (auto* image = part->GetComponent<Image>()) image->SetFill(fill);
}

void SetText(const Ref<View>& view, std::string_view path, const std::string& text) {
  if (View* part = Part(view, path))
    if (auto* label = part->GetComponent<Text>()) label->SetText(text);
}

RenderMoveCard* Card(const Ref<View>& view) {
  View* part = Part(view, kMoveCard);
  return part ? part->GetComponent<RenderMoveCard>() : nullptr;
}

RenderWrestlerAvatar* Avatar(const Ref<View>& view) {
  View* part = Part(view, kAvatar);
  return part ? part->GetComponent<RenderWrestlerAvatar>() : nullptr;
}

RenderWrestlerStats* Stats(const Ref<View>& view) {
  View* part = Part(view, kStats);
  return part ? part->GetComponent<RenderWrestlerStats>() : nullptr;
}

// The flag is passed as a member pointer, so one function serves pins, escapes, eliminations and
// their break-ups. It must be raised before Render(), which picks the mode from it. With `animate`
// false, shouldAnimate is left alone, so a card that has dropped in before does so again.
void ShowCardMode(const Ref<View>& view, bool RenderMoveCard::*mode, bool animate) {
  RenderMoveCard* card = Card(view);
  if (card) card->*mode = true;
  Show(view, kMoveCard, true);
  if (!card) return;
  if (animate) card->AnimateCard();
  card->Render();
}

void ResetCard(const Ref<View>& view) {
  if (RenderMoveCard* card = Card(view)) card->Reset();
}

// The reset lowers the mode flag that ShowCardMode() raised; left up, it could override the
// wrestler's next card.
void HideCard(const Ref<View>& view) {
  Show(view, kMoveCard, false);
  ResetCard(view);
}

void ShowDots(const Ref<View>& attacker, const Ref<View>& defender, bool shown) {
  Show(attacker, kAttackDot, shown);
  Show(defender, kDefendDot, shown);
}

}  // namespace RingParts
