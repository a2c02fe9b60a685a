#pragma once
// The inbox's template: the three tabs (each with its selected and resting
// label), the news list with its empty view and the coin history. Views are
// named after the fields that refer to them; the rows and the list feeding
// are the area's bindings (inbox_scene.cpp).
class InboxComponent;
class RenderCoinTransactions;
class RenderNews;
class ScrollView;
class View;

struct InboxScreen {
  InboxComponent& screen;
  RenderNews& news;
  ScrollView& newsScroll;
  RenderCoinTransactions& coins;
  ScrollView& coinScroll;
};

InboxScreen BuildInboxScreen(View& root);
