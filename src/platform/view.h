#pragma once
// View: a named node of the on-screen tree. A parent owns its children and a
// view owns its components; everyone else holds a Ref. Destroying a view runs
// the disable and destroy hooks of its whole subtree and detaches it at once;
// its memory is freed at the end of the frame, so a callback still on the
// stack (a close button destroying its own screen) never touches freed memory.
//
// Changing the tree while it is being walked is normal: every walk here goes
// over a snapshot of the children.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/object.h"
#include "platform/rect.h"
#include "platform/ref.h"

class Component;

class View final : public Object {
 public:
  explicit View(std::string name);
  ~View() override;

  static std::unique_ptr<View> Create(std::string name) {
    return std::make_unique<View>(std::move(name));
  }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // activeSelf is this view's own flag; activeInHierarchy is false while any
  // ancestor is hidden. Changing either runs OnEnable / OnDisable on every
  // component whose activeInHierarchy changes.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  View* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  View* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // A snapshot of the children, safe to walk while the tree changes.
  std::vector<View*> Children() const;
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);

  // Hands `child` to this view (at the end, or at `index`). Returns it.
  View& AddChild(std::unique_ptr<View> child, std::optional<size_t> index = {});
  // Creates an empty child view named `name`.
  View& CreateChild(std::string name, const RectTransform& rect = RectTransform::Fill());
  // Takes a child back without destroying it (to move it elsewhere).
  std::unique_ptr<View> TakeChild(View& child);
  // Moves this view under `parent`, keeping its rect relative to the new parent.
  void SetParent(View& parent);

  // A direct child by exact name, or a path of names ("NamePlate/HPBar").
  View* Find(std::string_view path) const;
  // The names from the topmost ancestor down to this view, joined by "/".
  std::string Path() const;

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && LiveComponent(*c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && LiveComponent(*c)) out.push_back(t);
    return out;
  }
  // The first T on this view or below it (depth first).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : Children())
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  std::vector<Component*> Components() const;

  // Destroys this view and its subtree (see the top of this file).
  void Destroy();
  // Destroys every child.
  void DestroyChildren();
  bool IsDestroyed() const { return !IsAlive(); }

  RectTransform rect;
  Vec2 scale{1, 1};
  // Where the last layout pass placed this view, in canvas units.
  Rect worldRect;

 private:
  friend class App;
  void Attach(std::unique_ptr<Component> component);
  static bool LiveComponent(const Component& c);
  // Runs enable / disable hooks below (and on) this view after its
  // activeInHierarchy became `active`.
  void PropagateActivation(bool active);
  void RunDestroyHooks();
  // Detaches a child without running hooks (it has been destroyed already).
  std::unique_ptr<View> TakeChildQuiet(View& child);

  std::string name_;
  bool activeSelf_ = true;
  View* parent_ = nullptr;
  std::vector<std::unique_ptr<View>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};
