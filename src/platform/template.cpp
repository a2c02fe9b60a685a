/*
 * Builds a clone under its parent within a construction scope that closes before the clone's Ref
 * is returned.
 */
#include "platform/template.h"

#include "platform/app.h"

Ref<View> Instantiate(const Template& tmpl, View& parent) {
  Ref<View> clone;
  {
    ConstructionScope scope;
    auto root = View::Create(tmpl.Name() + "(Clone)");
    View& added = parent.AddChild(std::move(root));
    clone = Ref<View>(&added);
    tmpl.Build(added);
  }
  return clone;
}
