/*
 * Maintains the view tree: parents own children through unique_ptr, and children point back
 * through parent_. Operations that can change whether a view is active compare ActiveInHierarchy
 * before and after, and call PropagateActivation only on a difference, so enable and disable hooks
 * follow real changes. Destruction goes in order: disable hooks, destroy hooks, removal from the
 * parent, then handing the memory to the app.
 */
#include "platform/view.h"

#include <algorithm>

#include "platform/app.h"
#include "platform/component.h"
#include "platform/log.h"

View::View(std::string name) : name_(std::move(name)) {}

View::~View() {
  // Children and components go with their view; hooks have already run in
  // Destroy(), or the view was never part of a running tree.
  children_.clear();
  components_.clear();
}

bool View::ActiveInHierarchy() const {
  for (const View* v = this; v; v = v->parent_)
    if (!v->activeSelf_) return false;
  return IsAlive();
}

void View::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) return;
  bool was = ActiveInHierarchy();
  activeSelf_ = active;
  // Under a hidden parent both values are false: the flag is stored, and no hooks run until the
  // parent is shown.
  bool now = ActiveInHierarchy();
  if (was != now) PropagateActivation(now);
}

// Loops over copies of the lists, since a hook may add, remove or move views. The parent_ test
// leaves out a child that a hook has moved elsewhere.
void View::PropagateActivation(bool active) {
  // Components of this view first, then the children that follow the change
  // (a child hidden by its own flag does not change state).
  for (auto* c : Components()) {
    if (!c->IsAlive()) continue;
    if (active)
      c->RunEnable();
    else
      c->RunDisable();
  }
  for (auto* child : Children())
    if (child->IsAlive() && child->activeSelf_ && child->parent_ == this) child->PropagateActivation(active);
}

std::vector<View*> View::Children() const {
  std::vector<View*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

std::vector<Component*> View::Components() const {
  std::vector<Component*> out;
  out.reserve(components_.size());
  for (auto& c : components_) out.push_back(c.get());
  return out;
}

size_t View::SiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return i;
  return 0;
}

void View::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  size_t from = SiblingIndex();
  // The index is the position after the move. For A in [A, B, C] and index 2, the erase leaves [B,
  // C] and the insert at 2 gives [B, C, A]; larger values clamp to the same place.
  index = std::min(index, sib.size() - 1);
  auto owned = std::move(sib[from]);
  sib.erase(sib.begin() + static_cast<long>(from));
  sib.insert(sib.begin() + static_cast<long>(index), std::move(owned));
}

View& View::AddChild(std::unique_ptr<View> child, std::optional<size_t> index) {
  View& ref = *child;
  // Taken before parent_ changes. A detached child that is active by its own flags therefore runs
  // no hooks under an active parent, and its disable hooks under a hidden one.
  bool was = ref.ActiveInHierarchy();
  ref.parent_ = this;
  if (index && *index < children_.size())
    children_.insert(children_.begin() + static_cast<long>(*index), std::move(child));
  else
    children_.push_back(std::move(child));
  bool now = ref.ActiveInHierarchy();
  if (was != now) ref.PropagateActivation(now);
  return ref;
}

View& View::CreateChild(std::string name, const RectTransform& rect) {
  auto child = Create(std::move(name));
  child->rect = rect;
  return AddChild(std::move(child));
}

std::unique_ptr<View> View::TakeChild(View& child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() != &child) continue;
    bool was = child.ActiveInHierarchy();
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    // A detached subtree counts as active when its own flags say so; only
    // a change of state runs hooks.
    bool now = owned->ActiveInHierarchy();
    if (was != now) owned->PropagateActivation(now);
    return owned;
  }
  // Only direct children can be taken; for others the result is null and nothing changes.
  return nullptr;
}

// Runs no hooks, because Destroy has already run them when it calls this.
std::unique_ptr<View> View::TakeChildQuiet(View& child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() != &child) continue;
    auto owned = std::move(*it);
    children_.erase(it);
    // The parent pointer stays so that Path() still names where it was.
    return owned;
  }
  return nullptr;
}

void View::SetParent(View& parent) {
  if (parent_ == &parent) return;
  // A view without a parent has no list here to take its unique_ptr from, so it cannot be moved
  // this way.
  if (!parent_) {
    Log::Warning("SetParent on a view without a parent: " + name_);
    return;
  }
  // Move without passing through a detached state so no hooks run twice.
  bool was = ActiveInHierarchy();
  // `parent` must lie outside this view's own subtree, as the upward walks rely on parent_ leading
  // to a root.
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [this](auto& c) { return c.get() == this; });
  auto owned = std::move(*it);
  sib.erase(it);
  parent_ = &parent;
  parent.children_.push_back(std::move(owned));
  bool now = ActiveInHierarchy();
  if (was != now) PropagateActivation(now);
}

View* View::Find(std::string_view path) const {
  const View* at = this;
  // An empty path gives this view itself. Among children with the same name the first live one is
  // followed, without trying the others if the rest of the path fails there.
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const View* next = nullptr;
    for (auto& c : at->children_)
      if (c->IsAlive() && c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<View*>(at);
}

std::string View::Path() const {
  std::vector<const View*> chain;
  // The root is left out, so the result can be given to Find on the root; the root's own path is
  // empty.
  for (const View* v = this; v && v->parent_; v = v->parent_) chain.push_back(v);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name_;
  }
  return out;
}

void View::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.view_ = this;
  components_.push_back(std::move(component));
  App* app = App::Current();
  // During construction waking is only queued, so a builder can finish the subtree before its
  // components wake.
  if (app && app->Constructing()) {
    app->QueueAwake(c);
    return;
  }
  c.RunAwake();
  // Checked after RunAwake, which may have destroyed the component or hidden the view.
  if (c.IsAlive() && ActiveInHierarchy()) c.RunEnable();
}

bool View::LiveComponent(const Component& c) { return c.IsAlive(); }

void View::RunDestroyHooks() {
  // Children go first, so a component's destroy hook runs after those of the views below it.
  for (auto* child : Children()) child->RunDestroyHooks();
  for (auto* c : Components())
    if (c->IsAlive()) c->RunDestroy();
  EndLife();
}

void View::Destroy() {
  if (IsDestroyed()) return;
  if (ActiveInHierarchy()) PropagateActivation(false);
  RunDestroyHooks();
  App* app = App::Current();
  // A view without a parent is not freed here; its memory stays with whoever holds its unique_ptr.
  if (parent_) {
    auto owned = parent_->TakeChildQuiet(*this);
    if (owned) {
      // The app takes ownership, so the view's memory can outlast this call even when one of its
      // own hooks or handlers started it.
      if (app)
        app->Bury(std::move(owned));
      // Without an app there is no frame to outlive: free at once.
    }
  }
}

void View::DestroyChildren() {
  // Needs the copy from Children(), since each Destroy removes an entry from children_.
  for (auto* child : Children()) child->Destroy();
}
