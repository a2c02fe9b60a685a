/*
 * Builds the inbox: a frame with a back button, a bar of three tabs, and two scrollers that share
 * the space under it, one for news and one for coins. Tab wires each tab to an InboxComponent
 * method and stores its two looks straight into that component's fields. The result hands back the
 * lists and their scroll views, so the caller can set the row templates and feed them.
 */
#include "scenes/inbox/inbox_screen.h"

#include <functional>
#include <string>

#include "api/news.h"
#include "api/transaction.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "screens/inbox/inbox_component.h"
#include "screens/inbox/render_coin_transactions.h"
#include "screens/inbox/render_news.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

namespace {
constexpr float kWidth = kCanvasWidth - 2 * kMargin;
constexpr float kTabsTop = 32, kTabsHeight = 120;
constexpr float kListTop = kTabsTop + kTabsHeight + kMargin;
// 8 are kept free at each end of the bar, so the three tabs share kWidth - 16 and the tab at an
// index starts at 8 + index * kTabWidth.
constexpr float kTabWidth = (kWidth - 16) / 3;

// These are references to the component's own fields, so what Tab assigns here lands in the screen
// itself.
struct TabLooks {
  Ref<View>& on;
  Ref<View>& off;
};

// One tab: a button named after its operation whose selected look (an
// accent pill with the label) and resting look (the label in muted text)
// share its place.
void Tab(View& tabs, const std::string& name, const std::string& label, size_t index, const std::string& onName,
         const std::string& offName, TabLooks looks, const InboxComponent& owner, std::function<void()> tap) {
  View& button = tabs.CreateChild(name, At({0, 0}, {kTabWidth, kTabsHeight - 16}, {8 + index * kTabWidth, 8}, {0, 0}));
  // Transparent, yet a target for taps, so the whole tab responds and not just the drawn label.
  button.AddComponent<Image>(Color{0, 0, 0, 0}).raycastTarget = true;
  Kit::OnTap(button.AddComponent<Button>(), owner, std::move(tap));
  TextStyle s = Style(kSmallSize, kText, true, HAlign::Center);
  s.wrap = false;
  Kit::ImageHandle on = Kit::Panel(button, onName, RectTransform::Fill(), kAccent, kButtonRadius - 8);
  Kit::Label(on, "Label", label, s, RectTransform::Fill());
  // The selected label is built with the bright text first; recolouring the style earlier would
  // mute both.
  s.color = kMuted;
  Kit::LabelHandle off = Kit::Label(button, offName, label, s, RectTransform::Fill());
  looks.on = on.view;
  looks.off = off.view;
  // The first tab starts as selected, which has to agree with the coin scroller being hidden
  // below. This sets the looks and calls none of the screen's methods.
  on.view.SetActive(index == 0);
  off.view.SetActive(index != 0);
}
}  // namespace

InboxScreen BuildInboxScreen(View& root) {
  root.rect = RectTransform::Fill();
  InboxComponent& screen = root.AddComponent<InboxComponent>();
  root.AddComponent<API::News::GetMyNews::Request>();
  root.AddComponent<API::Transaction::GetMyCoinTransactionHistory::Request>();

  Kit::ScreenFrameHandle frame = Kit::ScreenFrame(root, "Frame", "Inbox", true);
  frame.back->view.SetName("Destroy");
  Kit::OnTap(*frame.back, screen, [&screen] { screen.Destroy(); });
  View& body = frame.body;

  View& tabs = Kit::Panel(body, "Tabs", At({0, 0}, {kWidth, kTabsHeight}, {kMargin, kTabsTop}, {0, 0}), kRaised, kButtonRadius, kLine, kOutline).view;
  Tab(tabs, "ShowMyNews", "My News", 0, "myNewsTextOn", "myNewsTextOff", {screen.myNewsTextOn, screen.myNewsTextOff},
      screen, [&screen] { screen.ShowMyNews(); });
  Tab(tabs, "ShowGlobalNews", "Everyone", 1, "globalNewsTextOn", "globalNewsTextOff",
      {screen.globalNewsTextOn, screen.globalNewsTextOff}, screen, [&screen] { screen.ShowGlobalNews(); });
  Tab(tabs, "AttemptGetMyCoinTransactionHistory", "Coin History", 2, "coinHistoryTextOn", "coinHistoryTextOff",
      {screen.coinHistoryTextOn, screen.coinHistoryTextOff}, screen,
      [&screen] { screen.AttemptGetMyCoinTransactionHistory(); });

  View& newsScroller = body.CreateChild("newsScroller", Inset(0, kListTop, 0, 0));
  Kit::ScrollListHandle newsList = Kit::ScrollList(newsScroller, "RenderNews", Inset(kMargin, 0, kMargin, 0));
  RenderNews& news = newsList.view.AddComponent<RenderNews>();
  news.scrollListContent = newsList.content;
  // The empty view belongs to the scroller, not to the list, so hiding the scroller hides it too.
  View& empty = Kit::EmptyState(newsScroller, "noNewsWrap", "icons/inbox", "No news yet", "Matches, promos and shows write here");
  empty.SetActive(false);
  news.noNewsWrap = empty;
  screen.newsScroller = newsScroller;

  View& coinScroller = body.CreateChild("coinScroller", Inset(0, kListTop, 0, 0));
  Kit::ScrollListHandle coinList = Kit::ScrollList(coinScroller, "RenderCoinTransactions", Inset(kMargin, 0, kMargin, 0));
  RenderCoinTransactions& coins = coinList.view.AddComponent<RenderCoinTransactions>();
  coins.scrollListContent = coinList.content;
  // Hidden to match the first tab, since both scrollers fill the same space.
  coinScroller.SetActive(false);
  screen.coinScroller = coinScroller;
  return {screen, news, newsList.scroll, coins, coinList.scroll};
}
