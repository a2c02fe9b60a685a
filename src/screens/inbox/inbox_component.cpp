/*
 * Fetches news and coin history, keeps the lists and drives the three tabs. One news reply fills
 * both news lists, so moving between those tabs only raises the event again with a stored list.
 * Each Show method raises its list event, then calls Select to bring up the matching scroller and
 * labels.
 */
#include "screens/inbox/inbox_component.h"

#include "api/http_response.h"
#include "api/news.h"
#include "api/transaction.h"
#include "core/execute_call.h"
#include "core/shell_loader.h"
#include "core/view_helpers.h"
#include "platform/log.h"

void InboxComponent::AttemptGetMyNews() {
  CallShellLoader(kLoadingNews, GameManager::kIconSpinner);
  // The loader closes by its own timer: no success text.
  ExecuteCall<API::News::GetMyNews::Request>(
      *this,
      [this](Ptr<API::News::GetMyNews::Response> reply) {
        // A reply without myNews is dropped whole, its globalNews included, so the stored lists
        // and the chosen tab stay as they were.
        if (!reply->myNews) return;
        myNews = reply->myNews;
        globalNews = reply->globalNews;
        ShowMyNews();
      },
      [this](int32_t) { OnServerFailure.Invoke(); }, [this](Ptr<HttpResponse> r) { OnLogicFailure.Invoke(r); });
}

void InboxComponent::ShowMyNews() {
  OnGetMyNewsSuccessful.Invoke(myNews);
  Select(Tab::MyNews);
}

void InboxComponent::ShowGlobalNews() {
  // Both news tabs share one event and one scroller; the list passed here is all that tells them
  // apart for the listener.
  OnGetMyNewsSuccessful.Invoke(globalNews);
  Select(Tab::GlobalNews);
}

void InboxComponent::AttemptGetMyCoinTransactionHistory() {
  CallShellLoader(kLoadingCoins, GameManager::kIconSpinner);
  ExecuteCall<API::Transaction::GetMyCoinTransactionHistory::Request>(
      *this,
      [this](Ptr<API::Transaction::GetMyCoinTransactionHistory::Response> reply) {
        if (!reply->coinTransactions) return;
        coinTransactions = reply->coinTransactions;
        ShowMyCoinTransactions();
      },
      [this](int32_t) {
        Log::Info(kFailLog);
        OnServerFailure.Invoke();
      },
      [this](Ptr<HttpResponse> r) {
        Log::Info(kLogicFailLog);
        OnLogicFailure.Invoke(r);
      });
}

void InboxComponent::ShowMyCoinTransactions() {
  OnGetMyCoinTransactionsSuccessful.Invoke(coinTransactions);
  Select(Tab::Coins);
}

// Every view is set from the one tab value, so no earlier state lingers: GlobalNews shows the news
// scroller, its own On label and the Off labels of the other two.
void InboxComponent::Select(Tab tab) {
  SetShown(newsScroller, tab != Tab::Coins);
  SetShown(coinScroller, tab == Tab::Coins);
  SetShown(myNewsTextOn, tab == Tab::MyNews);
  SetShown(myNewsTextOff, tab != Tab::MyNews);
  SetShown(globalNewsTextOn, tab == Tab::GlobalNews);
  SetShown(globalNewsTextOff, tab != Tab::GlobalNews);
  SetShown(coinHistoryTextOn, tab == Tab::Coins);
  SetShown(coinHistoryTextOff, tab != Tab::Coins);
}
