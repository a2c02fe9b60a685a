#pragma once
// The inbox's rows: a news item with its buttons, a news item without, and a
// line of the coin history. The row with buttons carries the openers of the
// promo and the show card (under the shell's Panel, over the inbox); their
// templates are the area's bindings.
class RenderCoinTransaction;
class RenderNewsItem;
class RenderNewsItemNoBtn;
class View;

RenderNewsItem& BuildNewsItemRow(View& root);
RenderNewsItemNoBtn& BuildNewsItemNoBtnRow(View& root);
RenderCoinTransaction& BuildCoinTransactionRow(View& root);
