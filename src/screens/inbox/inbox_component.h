#pragma once
// InboxComponent: the player's news, the news for everybody and the coin
// history, in three tabs. The news is fetched once when the inbox opens and
// both news tabs show the lists of that reply; the coin tab asks the server
// again on every tap. The scene feeds the two lists from the events.
#include "api/events.h"
#include "core/events.h"
#include "core/opened_screens.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class InboxComponent : public InboxComponentBase {
 public:
  static constexpr const char* kLoadingNews = "Loading news...";
  static constexpr const char* kLoadingCoins = "Loading coin history...";
  static constexpr const char* kFailLog = "fail";
  static constexpr const char* kLogicFailLog = "logic fail";

  Events::News OnGetMyNewsSuccessful;
  Events::CoinTransactions OnGetMyCoinTransactionsSuccessful;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;
  Array<Models::NewsItem> myNews;
  Array<Models::NewsItem> globalNews;
  Array<Models::CoinTransaction> coinTransactions;
  Ref<View> myNewsTextOff, myNewsTextOn, globalNewsTextOff, globalNewsTextOn, coinHistoryTextOff, coinHistoryTextOn;
  Ref<View> newsScroller, coinScroller;

  void Render() { AttemptGetMyNews(); }
  void AttemptGetMyNews() override;
  void ShowMyNews();
  void ShowGlobalNews();
  void AttemptGetMyCoinTransactionHistory();
  void ShowMyCoinTransactions();
  void Destroy() { GetView().Destroy(); }

 private:
  enum class Tab { MyNews, GlobalNews, Coins };
  void Select(Tab tab);
};
