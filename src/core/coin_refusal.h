#pragma once
// How a screen that spends coins reports a refused call: OnLogicFailure
// first; then, for a lack of coins (status -7), OnCoinFailure and nothing
// else; any other refusal shows the server's message in the loader. The
// events belong to the screen that runs the call, whose request component
// (and with it this callback) goes when the screen goes.
#include "api/events.h"
#include "api/http_response.h"
#include "core/shell_loader.h"

inline auto ReportCoinRefusal(API::Events::LogicFailure& onLogicFailure, API::Events::CoinFailure& onCoinFailure) {
  return [&onLogicFailure, &onCoinFailure](Ptr<HttpResponse> response) {
    onLogicFailure.Invoke(response);
    if (response->status == HttpResponse::kNotEnoughCoins) {
      onCoinFailure.Invoke(response);
      return;
    }
    CallShellLoader(response->message, GameManager::kIconError);
  };
}
