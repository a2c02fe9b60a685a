/*
 * Turns failure events of API calls into pop-ups: each binder adds a listener, tied to the calling
 * screen, that finds an opener on the shell and opens it.
 */
#include "scenes/shell/bind_failures.h"

#include "api/http_response.h"
#include "core/game_manager.h"
#include "core/openers/open_cant_afford_modal.h"
#include "core/openers/open_error_modal.h"

namespace {
// The pop-up openers sit on the shell's view.
template <class Opener>
Opener* ShellOpener() {
  // Looked up when the failure happens, not when binding; without a shell the result is null and
  // the listener does nothing.
  GameManager* shell = GameManager::Instance();
  return shell ? shell->GetComponent<Opener>() : nullptr;
}
}  // namespace

void BindServerFailure(API::Events::ServerFailure& event, const Object& screen) {
  event.AddListener(screen, [] {
    if (auto* o = ShellOpener<OpenErrorModal>()) o->Open();
  });
}

void BindLogicFailure(API::Events::LogicFailure& event, const Object& screen) {
  event.AddListener(screen, [](Ptr<HttpResponse> response) {
    if (auto* o = ShellOpener<OpenErrorModal>()) o->OpenWithResponse(response);
  });
}

void BindCoinFailure(API::Events::CoinFailure& event, const Object& screen) {
  event.AddListener(screen, [](Ptr<HttpResponse>) {
    if (auto* o = ShellOpener<OpenCantAffordModal>()) o->Open();
  });
}
