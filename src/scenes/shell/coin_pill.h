#pragma once
// The coin balance pill: the coins icon and the held user's balance ("n0"),
// in gold. It shows the balance when it is built and follows every update of
// the held user (Config's OnUserUpdate) for as long as `owner` lives.
// Children: "Icon", "balanceText".
#include "platform/rect.h"
#include "scenes/kit/kit.h"

class Object;
class View;

Kit::ImageHandle CoinPill(View& parent, const RectTransform& rect, const Object& owner);
