#pragma once
// The scene "Main": the shell with its header (inbox button, news marker,
// season and week), the tab bar with its four tabs, Panel for opened screens,
// the loader, the error pop-up and the notification banner.
#include "api/events.h"

class Object;
class View;

void BuildMainScene(View& root);

// How every screen of "Main" reports a failed call: a server failure opens
// the error pop-up with its fixed apology, a refusal whose message the screen
// leaves to the scene shows the server's message there, and a lack of coins
// opens the cannot-afford pop-up. The listeners live as long as `screen`.
void BindServerFailure(API::Events::ServerFailure& event, const Object& screen);
void BindLogicFailure(API::Events::LogicFailure& event, const Object& screen);
void BindCoinFailure(API::Events::CoinFailure& event, const Object& screen);
