#pragma once
// The match viewer as "Main" holds it: the scene's own viewer template in the
// shell's matchViewerView (its ring timer on the shell's view, its failures
// bound to the shell's error pop-up), fetching from a scripted server on
// loopback, on the manual clock. Replays are made with the ring fixture's
// builder.
//
//   ViewerTest: Serve(Replay().Entrants(4)); Watch(); At(5.0); ...
#include <gtest/gtest.h>

#include <string>

#include "core/openers/open_error_modal.h"
#include "platform/template.h"
#include "replay/match_viewer.h"
#include "replay/render_entrance_way.h"
#include "replay/render_match.h"
#include "replay/render_match_screen.h"
#include "ring_fixture.h"
#include "scenes/screen_templates.h"
#include "screens/screen_fixture.h"

namespace RingTest {

class ViewerTest : public ScreenTest {
 protected:
  static constexpr const char* kDetails = "/api/match/getMatchDetails";

  void SetUp() override {
    ScreenTest::SetUp();
    View& shellView = views.shell->GetView();
    shellView.AddComponent<OpenErrorModal>();
    View& viewerView = app.SceneRoot().CreateChild("matchViewerView", RectTransform::Fill());
    viewerView.SetActive(false);
    views.shell->matchViewerView = viewerView;
    viewer = InstantiateAs<MatchViewer>(Templates::MatchViewer(shellView), viewerView).Get();
    ASSERT_NE(viewer, nullptr);
    views.shell->matchViewer = *viewer;
    screen = viewer->renderMatchScreen.Get();
    entrance = viewer->renderEntranceWay.Get();
    ring = viewer->renderMatch.Get();
  }

  // The server's answer to the next fetch: the replay, or any reply text.
  void Serve(const Replay& replay) { Serve(R"({"status":0,"match_replay":)" + replay.Json() + "}"); }
  void Serve(const std::string& body, int status = 200) { peer.Reply(kDetails, body, status); }

  // As a screen does: the shell shows the viewer for match `id`, and the
  // reply arrives. The clock of At() starts then.
  void Watch(int id = 77) {
    views.shell->CallMatchViewer(id);
    Settle();
    startedAt = app.Now();
  }
  // Runs the game until `seconds` after the reply arrived.
  void At(double seconds) {
    Ticks end = startedAt + SecondsToTicks(seconds);
    if (app.Now() < end) app.Advance(TicksToSeconds(end - app.Now()));
  }

  bool ViewerShown() const { return Shown(views.shell->matchViewerView); }
  // Which act is on: "screen", "entrance N" (its wrestler's name), "ring", or "none".
  std::string Act() const {
    if (Shown(viewer->matchScreen)) return "screen";
    if (Shown(viewer->entranceWay))
      return "entrance " + (entrance->wrestler ? entrance->wrestler->name : std::string("(nobody)"));
    if (Shown(viewer->matchRing)) return "ring";
    return "none";
  }
  std::string ErrorText() const {
    const ErrorModal& e = *views.shell->errorModal;
    return e.modal->ActiveSelf() ? e.modalText->text : std::string();
  }

  MatchViewer* viewer = nullptr;
  RenderMatchScreen* screen = nullptr;
  RenderEntranceWay* entrance = nullptr;
  RenderMatch* ring = nullptr;
  Ticks startedAt = 0;
};

}  // namespace RingTest
