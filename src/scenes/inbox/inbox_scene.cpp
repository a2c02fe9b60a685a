// The inbox area's bindings: the inbox with its three kinds of row, the
// openers its rows carry, how its lists are fed (emptied, scrolled to the
// top, then rendered), the player's profile, and the failures that reach the
// shell (the inbox shows no refusal text of its own, so refusals are bound too).
#include "platform/scroll_view.h"
#include "scenes/inbox/inbox_rows.h"
#include "scenes/inbox/inbox_screen.h"
#include "scenes/inbox/user_profile_screen.h"
#include "scenes/list_bindings.h"
#include "scenes/screen_templates.h"
#include "scenes/shell/bind_failures.h"
#include "screens/inbox/inbox_component.h"
#include "screens/inbox/render_coin_transactions.h"
#include "screens/inbox/render_news.h"
#include "screens/inbox/render_news_item.h"
#include "core/openers/open_promo_modal.h"
#include "core/openers/open_show_card_details_modal.h"
#include "screens/inbox/user_profile_component.h"

namespace {
Template NewsItemRowTemplate() {
  return Template("NewsItem", [](View& root) {
    RenderNewsItem& row = BuildNewsItemRow(root);
    row.openPromoModal->promoTemplate = Templates::PromoModal();
    row.openShowCardDetailsModal->showCardDetailsTemplate = Templates::ShowCardDetailsComponent();
  });
}

template <class List, class Items>
void FeedFromTop(Event<Items>& listEvent, List& list, ScrollView& scroll) {
  listEvent.AddListener(list, [&list, &scroll](Items items) {
    list.ClearContainer();
    scroll.SetPosition(0);
    list.Render(items);
  });
}
}  // namespace

namespace Templates {
Template InboxComponent() {
  return Template("InboxComponent", [](View& root) {
    InboxScreen s = BuildInboxScreen(root);
    s.news.newsItemTemplate = NewsItemRowTemplate();
    s.news.newsItemNoBtnTemplate = Template("NewsItemNoBtn", [](View& row) { BuildNewsItemNoBtnRow(row); });
    s.coins.coinTransactionTemplate = Template("CoinTransaction", [](View& row) { BuildCoinTransactionRow(row); });
    AnswerWithContent(s.news);
    AnswerWithContent(s.coins);
    FeedFromTop(s.screen.OnGetMyNewsSuccessful, s.news, s.newsScroll);
    FeedFromTop(s.screen.OnGetMyCoinTransactionsSuccessful, s.coins, s.coinScroll);
    BindServerFailure(s.screen.OnServerFailure, s.screen);
    BindLogicFailure(s.screen.OnLogicFailure, s.screen);
  });
}

Template UserProfileComponent() {
  return Template("UserProfileComponent", [](View& root) { BuildUserProfileScreen(root); });
}
}  // namespace Templates
