#pragma once
// Opener: a component that clones one screen's template into a container and
// hands the screen its inputs. The opening screen sets the inputs and calls
// Open; openers tied to a plain button are called from the scene.
//
// Open follows one order: the parent rule (see parent_rule.h), the opener's
// required input, the clone (keeping the template's own layout), then the
// steps on the clone's screen component. A clone without that component (a
// frame whose screen is not written yet) is placed and left alone.
#include "core/openers/parent_rule.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/template.h"

namespace Models {
class Wrestler;
}

class Opener : public Component {
 public:
  Ref<View> ParentUIContainer;

  virtual void Open() = 0;

 protected:
  bool ResolveParent() { return ApplyParentRule(ParentUIContainer); }
  // Clones `screen` under the container (call after ResolveParent).
  Ref<View> Clone(const Template& screen) {
    if (!screen || !ParentUIContainer) return {};
    return Instantiate(screen, *ParentUIContainer);
  }
  // Clones `screen`; its screen component of type S, or null when the clone
  // has none (or could not be made).
  template <class S>
  S* CloneScreen(const Template& screen) {
    Ref<View> clone = Clone(screen);
    return clone ? clone->GetComponent<S>() : nullptr;
  }
  // Logs "Must set a wrestler." and returns false when `wrestler` is unset.
  static bool RequireWrestler(const Ptr<Models::Wrestler>& wrestler);
};
