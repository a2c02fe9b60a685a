#pragma once
// A list of show cards ready for a screen that lists them (the show entry
// pop-up, for one): the list with its empty view ("NO SHOWS OPEN"), rows
// offering `buttons`, each row's match types opening the show's match types,
// and the container requests answered. The screen feeds it with FeedList and
// binds its OnShowCardSelectedEvent (and, with PreviewOrWithdraw, the rows'
// two buttons through its own row template).
#include "platform/rect.h"
#include "scenes/shows/show_rows.h"

class RenderShowCards;
class View;

RenderShowCards& ShowCardList(View& parent, const RectTransform& rect, ShowCardRowButtons buttons);
