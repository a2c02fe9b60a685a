#pragma once
// The tab bar of "Main" with its four tabs. The tab screens are cloned into
// `content`; the bar opens the roster tab when the shell starts.
class GameManager;
class TabsComponent;
class View;

TabsComponent& BuildTabBar(View& root, GameManager& shell, View& content);
