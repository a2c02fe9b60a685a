#pragma once
// How every screen of "Main" reports a failed call: a server failure opens
// the error pop-up with its fixed apology, a refusal whose message the screen
// leaves to the scene shows the server's message there, and a lack of coins
// opens the cannot-afford pop-up. The listeners live as long as `screen`.
#include "api/events.h"

class Object;

void BindServerFailure(API::Events::ServerFailure& event, const Object& screen);
void BindLogicFailure(API::Events::LogicFailure& event, const Object& screen);
void BindCoinFailure(API::Events::CoinFailure& event, const Object& screen);
