/*
 * Guards the lifecycle hooks with flags, so that a repeated call in the same state does nothing,
 * and ties sequences to the time the component is active. RunAwake must come before RunEnable,
 * which does nothing until awoken_ is set. RunDisable stops the sequences, and RunDestroy goes
 * through it before OnDestroy.
 */
#include "platform/component.h"

#include "platform/app.h"
#include "platform/log.h"

Component::~Component() = default;

bool Component::IsActive() const { return IsAlive() && view_ && view_->ActiveInHierarchy(); }

void Component::RunAwake() {
  if (awoken_ || !IsAlive()) return;
  awoken_ = true;
  if (App* app = App::Current()) app->QueueStart(*this);
  Awake();
}

void Component::RunEnable() {
  if (!awoken_ || enabled_ || !IsAlive()) return;
  enabled_ = true;
  OnEnable();
}

void Component::RunDisable() {
  if (!enabled_) return;
  enabled_ = false;
  StopAllSequences();
  OnDisable();
}

void Component::RunStart() {
  if (started_ || !IsAlive()) return;
  started_ = true;
  Start();
}

void Component::RunDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  RunDisable();
  // RunDisable returns early if the component was not enabled, so the sequences are stopped here
  // as well.
  StopAllSequences();
  if (awoken_) OnDestroy();
  EndLife();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  App* app = App::Current();
  auto handle = sequence.Release();
  if (!handle) return {};
  if (!app || !IsActive()) {
    Log::Warning("Sequence not started: " + (view_ ? view_->Name() : std::string("(no view)")) +
                 " is not active.");
    // Release handed over the coroutine, so a refused sequence has to be destroyed here or its
    // frame would leak.
    handle.destroy();
    return {};
  }
  auto state = app->AddSequence(*this);
  state->top = handle;
  state->current = handle;
  handle.promise().state = state.get();
  std::erase_if(sequences_, [](auto& w) { return w.expired(); });
  // Recorded before the first resume, so that StopAllSequences called from inside the sequence
  // finds it.
  sequences_.push_back(state);
  app->ResumeSequence(*state);
  return SequenceHandle(state);
}

void Component::StopSequence(const SequenceHandle& handle) {
  if (auto s = handle.State().lock()) s->stopped = true;
}

void Component::StopAllSequences() {
  for (auto& w : sequences_)
    if (auto s = w.lock()) s->stopped = true;
  sequences_.clear();
}

size_t Component::RunningSequenceCount() const {
  size_t n = 0;
  for (auto& w : sequences_)
    if (auto s = w.lock(); s && !s->stopped && !s->finished) ++n;
  return n;
}
