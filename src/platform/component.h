#pragma once
// Component: behaviour attached to a view. Hooks, in the order they run:
//   Awake      once, when the component is created (at the end of the
//              template build it belongs to), even in a hidden container;
//   OnEnable   whenever its view becomes active in the hierarchy;
//   Start      once, at the beginning of the first frame in which it is
//              active (after whoever created it has set its inputs); never
//              for a component destroyed first;
//   OnDisable  whenever its view stops being active in the hierarchy, and
//              before destruction; its sequences are stopped for good then;
//   OnDestroy  once, when its view is destroyed.
// A subclass overriding a hook need not call the base.
#include <memory>
#include <vector>

#include "platform/object.h"
#include "platform/ref.h"
#include "platform/sequence.h"
#include "platform/view.h"

class Component : public Object {
 public:
  ~Component() override;

  View& GetView() const { return *view_; }
  View* view() const { return view_; }
  template <class T>
  T* GetComponent() const {
    return view_->GetComponent<T>();
  }
  // The view is active in the hierarchy and the component is not destroyed.
  bool IsActive() const;
  bool HasStarted() const { return started_; }

  // Runs `sequence` at once up to its first wait; it then resumes from the
  // frame loop. Returns a handle for StopSequence. A component whose view is
  // inactive starts nothing (a warning is logged) and gets an empty handle.
  SequenceHandle StartSequence(Sequence sequence);
  // Stops a sequence for good; it is never resumed. Safe from inside it.
  void StopSequence(const SequenceHandle& handle);
  void StopAllSequences();
  size_t RunningSequenceCount() const;

 protected:
  Component() = default;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class View;
  friend class App;
  void RunAwake();
  void RunEnable();
  void RunDisable();
  void RunStart();
  void RunDestroy();

  View* view_ = nullptr;
  bool awoken_ = false;
  bool enabled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool destroyed_ = false;
  std::vector<std::weak_ptr<detail::SequenceState>> sequences_;
};
