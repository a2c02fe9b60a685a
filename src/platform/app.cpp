#include "platform/app.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/component.h"
#include "platform/log.h"

namespace {
App* g_current = nullptr;

// Runs one piece of game code from the frame loop. An exception never
// crosses the loop: it is logged and the frame goes on with the next piece.
template <class Fn>
void Guarded(std::string_view what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + " failed with an unknown exception.");
  }
}
}  // namespace

App::App() {
  if (g_current) Log::Warning("A second App was created; it replaces the first as the current one.");
  g_current = this;
  sceneRoot_ = View::Create("Scene");
  keptRoot_ = View::Create("Kept");
  // Both roots cover the whole canvas, so top-level views place themselves in it.
  sceneRoot_->rect = RectTransform::Fill();
  keptRoot_->rect = RectTransform::Fill();
}

App::~App() {
  // Tear down in an order that runs every hook while the engine still exists.
  sceneRoot_->DestroyChildren();
  keptRoot_->DestroyChildren();
  sequences_.clear();
  graveyard_.clear();
  sceneRoot_.reset();
  keptRoot_.reset();
  if (g_current == this) g_current = nullptr;
}

App* App::Current() { return g_current; }

void App::RunFrame(Ticks now) {
  if (now > now_) now_ = now;
  ++frame_;
  inFrame_ = true;
  // A change asked for between frames, by a handler that has returned since.
  if (!pendingScene_.empty()) SwitchScene();
  // Components created since the last Start pass (late in the last frame, or
  // between frames) start before any input reaches them.
  RunStarts();
  RunHooks(FramePhase::Input);
  RunStarts();
  RunSequences();
  RunHooks(FramePhase::Poll);
  RunHooks(FramePhase::Draw);
  FreeGraveyard();
  inFrame_ = false;
  if (!pendingScene_.empty()) SwitchScene();
}

void App::Advance(double seconds) {
  Ticks end = now_ + SecondsToTicks(seconds);
  Ticks step = FrameStep();
  while (now_ < end) RunFrame(std::min(end, now_ + step));
}

bool App::AdvanceUntil(const std::function<bool()>& done, double maxSeconds) {
  Ticks end = now_ + SecondsToTicks(maxSeconds);
  Ticks step = FrameStep();
  while (!done()) {
    if (now_ >= end) return false;
    RunFrame(std::min(end, now_ + step));
  }
  return true;
}

int App::AddHook(FramePhase phase, std::function<void()> hook) {
  int id = nextHook_++;
  hooks_.push_back({id, phase, std::make_shared<std::function<void()>>(std::move(hook))});
  return id;
}

void App::RemoveHook(int id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void App::RunHooks(FramePhase phase) {
  // The hooks of this phase as the phase begins; each is looked up again
  // before it runs, so one that an earlier hook removed is skipped. The
  // function is held while it runs, so a hook may remove itself.
  std::vector<int> due;
  for (auto& h : hooks_)
    if (h.phase == phase) due.push_back(h.id);
  for (int id : due) {
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
    if (it == hooks_.end()) continue;
    std::shared_ptr<std::function<void()>> fn = it->fn;
    Guarded("A frame hook", *fn);
  }
}

void App::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

void App::LoadScene(std::string name) {
  if (!scenes_.count(name)) {
    Log::Error("Unknown scene: " + name);
    return;
  }
  pendingScene_ = std::move(name);
  if (!inFrame_ && frame_ == 0) SwitchScene();
}

void App::SwitchScene() {
  std::string name = std::exchange(pendingScene_, {});
  // The old scene's views go first, with all their hooks, then the new one is
  // built as one construction so it wakes as a whole.
  sceneRoot_->DestroyChildren();
  FreeGraveyard();
  sceneName_ = name;
  ConstructionScope scope;
  scenes_[name](*sceneRoot_);
}

void App::KeepAcrossScenes(View& view) {
  if (view.Parent() == keptRoot_.get()) return;
  view.SetParent(*keptRoot_);
}

View* App::FindView(std::string_view path) const {
  if (View* v = sceneRoot_->Find(path)) return v;
  return keptRoot_->Find(path);
}

void App::BeginConstruction() { constructionMarks_.push_back(pendingAwake_.size()); }

void App::EndConstruction() {
  if (constructionMarks_.empty()) return;
  // This scope's batch is what was queued since it began; an enclosing build
  // keeps what it queued before and wakes it when its own scope ends.
  size_t mark = constructionMarks_.back();
  constructionMarks_.pop_back();
  // Wake the whole batch, then enable what is active: a component's Awake may
  // look at its siblings, which then exist and are awake-ordered. Components
  // that an Awake adds while an enclosing build is still open are queued
  // again; they belong to this batch and wake in the next round.
  while (pendingAwake_.size() > mark) {
    std::vector<Ref<Component>> batch(std::make_move_iterator(pendingAwake_.begin() + static_cast<long>(mark)),
                                      std::make_move_iterator(pendingAwake_.end()));
    pendingAwake_.resize(mark);
    for (auto& c : batch)
      if (c) c->RunAwake();
    for (auto& c : batch)
      if (c && c->IsActive()) c->RunEnable();
  }
}

void App::QueueAwake(Component& c) { pendingAwake_.emplace_back(&c); }
void App::QueueStart(Component& c) { pendingStart_.emplace_back(&c); }

void App::RunPendingStarts() {
  if (inFrame_) RunStarts();
}

void App::RunStarts() {
  // A Start may create components that are active at once; they start in the
  // same pass. The bound guards against a Start that endlessly creates more.
  for (int pass = 0; pass < 64 && !pendingStart_.empty(); ++pass) {
    auto batch = std::exchange(pendingStart_, {});
    bool ran = false;
    std::vector<Ref<Component>> waiting;
    for (auto& c : batch) {
      if (!c || c->HasStarted()) continue;
      if (!c->IsActive()) {
        waiting.push_back(c);
        continue;
      }
      ran = true;
      Guarded("Start of " + c->GetView().Name(), [&] { c->RunStart(); });
    }
    // Components that were inactive keep waiting, ahead of any created now.
    waiting.insert(waiting.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_ = std::move(waiting);
    if (!ran) break;
  }
}

std::shared_ptr<detail::SequenceState> App::AddSequence(Component& owner) {
  auto s = std::make_shared<detail::SequenceState>();
  s->order = nextSequenceOrder_++;
  s->owner = Ref<Component>(&owner);
  s->now = now_;
  sequences_.push_back(s);
  return s;
}

void App::ResumeSequence(detail::SequenceState& s) {
  if (s.stopped || s.finished || s.running) return;
  s.running = true;
  s.now = s.wait == detail::WaitKind::Deadline ? s.deadline : now_;
  if (s.wait == detail::WaitKind::None) s.now = now_;
  s.wait = detail::WaitKind::None;
  s.until = nullptr;
  s.current.resume();
  s.running = false;
}

bool App::UntilHolds(detail::SequenceState& s) {
  // A condition that throws ends its sequence, as an exception inside the
  // sequence itself does; the frame goes on.
  bool holds = false, threw = true;
  Guarded("A sequence's wait condition", [&] {
    holds = s.until();
    threw = false;
  });
  if (threw) s.stopped = true;
  return holds;
}

void App::RunSequences() {
  struct Due {
    Ticks key;
    uint64_t order;
    std::shared_ptr<detail::SequenceState> s;
  };
  std::vector<Due> due;
  for (auto& s : sequences_) {
    if (s->stopped || s->finished || s->suspendedInFrame >= frame_) continue;
    switch (s->wait) {
      case detail::WaitKind::Deadline:
        if (s->deadline <= now_) due.push_back({s->deadline, s->order, s});
        break;
      case detail::WaitKind::NextFrame:
        due.push_back({now_, s->order, s});
        break;
      case detail::WaitKind::Until:
        if (!s->until || UntilHolds(*s)) due.push_back({now_, s->order, s});
        break;
      case detail::WaitKind::None:
        break;
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    return a.key != b.key ? a.key < b.key : a.order < b.order;
  });
  for (auto& d : due) {
    // An earlier resume may have stopped this one, or its owner.
    if (d.s->stopped || !d.s->owner || !d.s->owner->IsActive()) {
      d.s->stopped = true;
      continue;
    }
    ResumeSequence(*d.s);
  }
  // Free frames of sequences that ended; never one that is running.
  std::erase_if(sequences_, [](const std::shared_ptr<detail::SequenceState>& s) {
    return (s->stopped || s->finished) && !s->running;
  });
}

void App::Bury(std::unique_ptr<View> view) { graveyard_.push_back(std::move(view)); }

void App::FreeGraveyard() {
  // Sequences owned by destroyed components go first: their frames may refer
  // to the components.
  std::erase_if(sequences_, [](const std::shared_ptr<detail::SequenceState>& s) {
    return (s->stopped || s->finished || !s->owner) && !s->running;
  });
  while (!graveyard_.empty()) {
    auto dead = std::exchange(graveyard_, {});
    dead.clear();
  }
}

ConstructionScope::ConstructionScope() {
  if (App* app = App::Current()) app->BeginConstruction();
}
ConstructionScope::~ConstructionScope() {
  if (App* app = App::Current()) app->EndConstruction();
}
