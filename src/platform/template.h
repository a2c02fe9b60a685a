#pragma once
// Template: a named recipe that builds a view subtree with its components.
// Instantiate builds it under `parent`, names the root "<name>(Clone)", and
// wakes every component before returning (OnEnable only where the clone is
// active in the hierarchy), also when it is called from inside another
// template's build. Start runs later, in the next Start pass, so the caller
// sets the clone's inputs first.
#include <functional>
#include <string>

#include "platform/ref.h"
#include "platform/view.h"

class Template {
 public:
  using Builder = std::function<void(View& root)>;
  Template() = default;
  Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& Name() const { return name_; }
  explicit operator bool() const { return static_cast<bool>(build_); }
  // Builds the content into `root` (without waking anything).
  void Build(View& root) const {
    if (build_) build_(root);
  }

 private:
  std::string name_;
  Builder build_;
};

// The clone's root; false if the clone destroyed itself while waking.
Ref<View> Instantiate(const Template& tmpl, View& parent);

// The clone's component of type T; false if the clone is gone or has none.
template <class T>
Ref<T> InstantiateAs(const Template& tmpl, View& parent) {
  Ref<View> clone = Instantiate(tmpl, parent);
  if (!clone) return {};
  return Ref<T>(clone->GetComponent<T>());
}
