#pragma once
// App: the main-thread frame loop and the scene holder. One App exists at a
// time; App::Current() reaches it. Each frame, in order:
//   a scene change asked for between frames, pending Starts, input hooks,
//   the Starts that input caused, due sequences, poll hooks (web requests),
//   draw hooks, frees of destroyed views, then a scene change asked for
//   during the frame.
// So no tap, sequence or web reply reaches a component before its Start, even
// one cloned late in the previous frame, and a scene change never frees the
// code that asked for it.
// Time is whatever the caller passes to RunFrame: the client's main loop
// passes the real clock, tests call Advance() to run fixed frames of a manual
// clock, so five seconds of game take no wall time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ref.h"
#include "platform/sequence.h"
#include "platform/ticks.h"
#include "platform/view.h"

enum class Orientation { Portrait, Landscape };
enum class FramePhase { Input, Poll, Draw };

class App {
 public:
  App();
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App* Current();

  // The time and number of the frame being run (or the last one run).
  Ticks Now() const { return now_; }
  uint64_t Frame() const { return frame_; }

  // Runs one frame at time `now` (never earlier than the previous frame).
  void RunFrame(Ticks now);
  // Runs frames of FrameStep() until `seconds` have passed; the last frame
  // lands exactly on the end.
  void Advance(double seconds);
  // Runs frames until `done` holds or `maxSeconds` of frame time have
  // passed; returns whether it held. Guards tests against loops that never end.
  bool AdvanceUntil(const std::function<bool()>& done, double maxSeconds);
  Ticks FrameStep() const { return kTicksPerSecond / (targetFrameRate > 0 ? targetFrameRate : 60); }

  // Hooks run in their phase of every frame, in the order they were added. A
  // hook added during its phase first runs in the next frame; one removed
  // during its phase does not run again, not even later in that phase.
  int AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(int id);

  // Whether a frame is being run.
  bool InFrame() const { return inFrame_; }
  // Runs the Starts that are due now. The frame loop runs them before and
  // after input; an input router runs them again before each tap it hands
  // out, so a screen opened by one tap has started before a second tap in
  // the same frame reaches it. Outside a frame it does nothing: Start
  // belongs to a frame.
  void RunPendingStarts();

  // Scenes: builders registered by name. LoadScene asked for during a frame
  // takes effect at the end of that frame; asked for between frames (from a
  // callback or a test's tap), at the start of the next one, so the view
  // whose handler asked is never freed under it. Before the first frame it
  // takes effect at once, so start-up and tests can look at the scene right
  // after loading it. Views kept with KeepAcrossScenes survive the change.
  using SceneBuilder = std::function<void(View& root)>;
  void RegisterScene(std::string name, SceneBuilder builder);
  void LoadScene(std::string name);
  const std::string& SceneName() const { return sceneName_; }
  View& SceneRoot() { return *sceneRoot_; }
  View& KeptRoot() { return *keptRoot_; }
  void KeepAcrossScenes(View& view);
  // A view by path from the scene root, else from the kept views.
  View* FindView(std::string_view path) const;

  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

  // Read by the renderer and the main loop.
  int targetFrameRate = 60;
  Orientation orientation = Orientation::Portrait;
  std::string versionText = "0.0.0";

 private:
  // Engine internals: what views, components and construction scopes ask of
  // the frame loop.
  friend class View;
  friend class Component;
  friend class ConstructionScope;
  void BeginConstruction();
  void EndConstruction();
  bool Constructing() const { return !constructionMarks_.empty(); }
  void QueueAwake(Component& c);
  void QueueStart(Component& c);
  void Bury(std::unique_ptr<View> view);
  std::shared_ptr<detail::SequenceState> AddSequence(Component& owner);
  void ResumeSequence(detail::SequenceState& s);

  void RunStarts();
  void RunSequences();
  bool UntilHolds(detail::SequenceState& s);
  void FreeGraveyard();
  void SwitchScene();
  void RunHooks(FramePhase phase);

  Ticks now_ = 0;
  uint64_t frame_ = 0;
  bool inFrame_ = false;
  bool quit_ = false;

  std::unique_ptr<View> sceneRoot_;
  std::unique_ptr<View> keptRoot_;
  std::string sceneName_;
  std::string pendingScene_;
  std::map<std::string, SceneBuilder> scenes_;

  // Where each open construction scope's batch begins in pendingAwake_.
  std::vector<size_t> constructionMarks_;
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<std::unique_ptr<View>> graveyard_;
  std::vector<std::shared_ptr<detail::SequenceState>> sequences_;
  uint64_t nextSequenceOrder_ = 1;

  struct Hook {
    int id;
    FramePhase phase;
    std::shared_ptr<std::function<void()>> fn;
  };
  std::vector<Hook> hooks_;
  int nextHook_ = 1;
};

// Defers Awake / OnEnable of every component added in its scope until the
// scope ends, so a built subtree wakes as a whole. Scopes nest: each wakes
// what was added inside it when it ends, so a template cloned inside another
// template's build is awake when its Instantiate returns, while the
// enclosing build's own components wait for the enclosing scope.
class ConstructionScope {
 public:
  ConstructionScope();
  ~ConstructionScope();
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};
