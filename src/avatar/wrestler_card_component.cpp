/*
 * Fills a card by handing pieces of one wrestler to the components on its child views. Each part
 * is given its data, rendered and only then activated, so it appears already up to date. A part
 * whose view or component is missing is logged and skipped while the others go on.
 * ShowWrestlerCard does the same one level up, for a view that carries a whole card.
 */
#include "avatar/wrestler_card_component.h"

#include "avatar/render_wrestler_avatar.h"
#include "avatar/render_wrestler_stats.h"
#include "avatar/render_wrestler_type.h"
#include "core/view_helpers.h"
#include "models/wrestler.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/text.h"

namespace {
// The component of type T on `view`, or null with a warning naming the part.
template <class T>
T* PartOn(const Ref<View>& view, const char* part) {
  // A missing view and a view without the component give the same null, so callers need one test;
  // after it they can use the view itself without checking.
  T* component = view ? view->GetComponent<T>() : nullptr;
  if (!component) Log::Warning(std::string("A wrestler card has no ") + part + ": it is left out.");
  return component;
}
}  // namespace

void WrestlerCardComponent::Render() {
  // Done before the null check, so a card that loses its wrestler does not keep the trainer icon.
  SetShown(trainerIcon, false);
  if (!wrestler) {
    Log::Warning("A wrestler card was rendered without a wrestler.");
    return;
  }
  if (wrestleName) wrestleName->SetText(wrestler->name);
  if (popText) popText->SetText(FormatNumber(wrestler->popularity, "n0"));
  showWrestlerType();
  showWrestlerAvatar();
  showWrestlerStats();
  if (wrestler->isTrainer == 1) SetShown(trainerIcon, true);
}

void WrestlerCardComponent::showWrestlerType() {
  if (!wrestler) return;
  auto* type = PartOn<RenderWrestlerType>(wrestlerTypeView, "type icon");
  if (!type) return;
  type->wrestlerType = wrestler->wrestlerType;
  type->Render();
  wrestlerTypeView->SetActive(true);
}

void WrestlerCardComponent::showWrestlerAvatar() {
  if (!wrestler) return;
  auto* figure = PartOn<RenderWrestlerAvatar>(wrestlerAvatarView, "figure");
  if (!figure) return;
  figure->wrestlerAvatar = wrestler->wrestlerAvatar;
  // Has to be set before Render, which reads it to choose the belt.
  figure->isChampion = wrestler->isChampion;
  figure->Render();
  wrestlerAvatarView->SetActive(true);
}

void WrestlerCardComponent::showWrestlerStats() {
  if (!wrestler) return;
  // Leaves before the component lookup, so a card that is not meant to show stats logs no warning
  // for lacking the bars.
  if (!showStats) {
    SetShown(wrestlerStatsView, false);
    return;
  }
  auto* stats = PartOn<RenderWrestlerStats>(wrestlerStatsView, "stat bars");
  if (!stats) return;
  // Copies the ceilings and renders in one call, so no separate Render follows as with the other
  // parts.
  ShowStatsOf(*stats, *wrestler);
  wrestlerStatsView->SetActive(true);
}

// Passes on whatever wrestler the card holds at that moment, which may be null.
void WrestlerCardComponent::WrestlerSelectedEvent() { OnWrestlerSelectedEvent.Invoke(wrestler); }

void WrestlerCardComponent::Destroy() { GetView().Destroy(); }

void ShowWrestlerCard(const Ref<View>& wrestlerView, const Ptr<Models::Wrestler>& wrestler, bool showStats) {
  // A null view is skipped without a warning, unlike a view that has no card.
  if (!wrestlerView) return;
  if (auto* card = wrestlerView->GetComponent<WrestlerCardComponent>()) {
    card->wrestler = wrestler;
    card->showStats = showStats;
    card->Render();
  } else {
    Log::Warning(wrestlerView->Name() + " has no wrestler card.");
  }
  // Reached in both cases: a view without a card is activated too, after the warning.
  wrestlerView->SetActive(true);
}
