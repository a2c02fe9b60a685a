/*
 * Settles which container views go into: a listener's answer or an earlier value first, then the
 * shell's Panel, then failure. ApplyParentRule takes the container by reference, so the fallback
 * it picks stays in the caller's field.
 */
#include "core/openers/parent_rule.h"

#include "core/game_manager.h"
#include "platform/log.h"

bool ApplyParentRule(Ref<View>& parentUIContainer) {
  if (!parentUIContainer) {
    if (GameManager* shell = GameManager::Instance()) {
      Log::Warning("Parent not set, defaulting to GameManager parent.");
      parentUIContainer = shell->Panel;
    }
  }
  // A second test rather than an else, because a shell can exist while its Panel is unset.
  if (!parentUIContainer) {
    Log::Warning("Parent not set, and default GameManager parent unavailable.");
    return false;
  }
  return true;
}

bool RequestParentContainer(Events::RequestParent& onRequestParentEvent, Ref<View>& parentUIContainer) {
  // When no listener answers, the container keeps its previous value, which then still satisfies
  // the rule.
  onRequestParentEvent.Invoke([&parentUIContainer](Ref<View> container) { parentUIContainer = container; });
  return ApplyParentRule(parentUIContainer);
}

bool RequestParentOrRemove(Component& renderer, Events::RequestParent& onRequestParentEvent,
                           Ref<View>& parentUIContainer) {
  if (RequestParentContainer(onRequestParentEvent, parentUIContainer)) return true;
  renderer.GetView().Destroy();
  return false;
}

void RequestRowParent(Component& row, Events::RequestParent& onRequestParentEvent, Ref<View>& parentUIContainer) {
  if (onRequestParentEvent.ListenerCount() == 0) {
    row.GetView().Destroy();
    return;
  }
  RequestParentContainer(onRequestParentEvent, parentUIContainer);
}
