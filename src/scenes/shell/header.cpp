#include "scenes/shell/header.h"

#include "core/config.h"
#include "core/game_manager.h"
#include "models/coin.h"
#include "models/user.h"
#include "platform/culture.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"

using namespace Theme;
using Kit::At;

namespace {
// The held user's balance, "12,500"; 0 before any user is held.
std::string BalanceText(const Ptr<Models::User>& user) {
  return FormatNumber(user ? user->GetCurrentBalance()->newBalance : 0, "n0");
}

// The pill shows the balance when "Main" starts and follows every update of
// the held user for as long as the header lives.
void BuildCoinPill(View& header) {
  Kit::ImageHandle pill = Kit::Panel(header, "coinBalance", At({0, 0.5f}, {340, 96}, {184, 0}, {0, 0.5f}), kArena,
                                     48, kLine, kOutline);
  Kit::Picture(pill, "Icon", "icons/coins", At({0, 0.5f}, {64, 64}, {20, 0}, {0, 0.5f}));
  TextStyle number = Number(kBodySize, kGold);
  number.wrap = false;
  Kit::LabelHandle balance = Kit::Label(pill, "balanceText", "", number, Kit::Inset(100, 0, 24, 0));
  Config* config = Config::Instance();
  balance.text.SetText(BalanceText(config ? config->GetUser() : nullptr));
  if (!config) return;
  Ref<Text> text(balance.text);
  config->OnUserUpdate.AddListener(header, [text](Ptr<Models::User> user) {
    if (text) text->SetText(BalanceText(user));
  });
}
}  // namespace

void BuildHeader(View& root, GameManager& shell) {
  Kit::ImageHandle header = Kit::Panel(root, "Header", RectTransform::Band(0, kHeaderHeight), kSurface);
  header.image.raycastTarget = true;
  Kit::Panel(header, "Edge", RectTransform::Band(1, kOutline), kLine);

  Kit::IconButtonHandle inbox =
      Kit::IconButton(header, "inboxComp", "icons/inbox", At({0, 0.5f}, {112, 112}, {kMargin, 0}, {0, 0.5f}));
  Kit::OnTap(inbox, shell, [&shell] { shell.OpenInbox(); });
  Kit::ImageHandle note = Kit::Picture(inbox, "newNewsNote", "icons/marker", At({1, 0}, {40, 40}, {4, -4}, {1, 0}), kLoss);
  shell.inboxComp = inbox.view;
  shell.newNewsNote = note.view;

  BuildCoinPill(header);

  View& block = header.view.CreateChild("seasonWeekComp", At({1, 0.5f}, {420, 120}, {-kMargin, 0}, {1, 0.5f}));
  TextStyle season = Heading(kHeadingSize, kGold, HAlign::Right);
  shell.seasonText = Kit::Label(block, "seasonText", "Season", season, At({1, 0}, {420, 64}, {0, 0}, {1, 0})).text;
  TextStyle week = Style(kSmallSize, kGold, true, HAlign::Right);
  week.wrap = false;
  shell.weekText = Kit::Label(block, "weekText", "Week", week, At({1, 1}, {420, 48}, {0, 0}, {1, 1})).text;
  shell.seasonWeekComp = block;
}
