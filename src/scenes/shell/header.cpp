#include "scenes/shell/header.h"

#include "core/game_manager.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/shell/coin_pill.h"

using namespace Theme;
using Kit::At;

void BuildHeader(View& root, GameManager& shell) {
  Kit::ImageHandle header = Kit::Panel(root, "Header", RectTransform::Band(0, kHeaderHeight), kSurface);
  header.image.raycastTarget = true;
  Kit::Panel(header, "Edge", RectTransform::Band(1, kOutline), kLine);

  Kit::IconButtonHandle inbox =
      Kit::IconButton(header, "inboxComp", "icons/inbox", At({0, 0.5f}, {kTouch, kTouch}, {kMargin, 0}, {0, 0.5f}));
  Kit::OnTap(inbox, shell, [&shell] { shell.OpenInbox(); });
  Kit::ImageHandle note = Kit::Picture(inbox, "newNewsNote", "icons/marker", At({1, 0}, {40, 40}, {4, -4}, {1, 0}), kLoss);
  shell.inboxComp = inbox.view;
  shell.newNewsNote = note.view;

  // The balance follows the held user for as long as the header lives.
  CoinPill(header, At({0, 0.5f}, {340, 96}, {kMargin + kTouch + kGap, 0}, {0, 0.5f}), header.view);

  View& block = header.view.CreateChild("seasonWeekComp", At({1, 0.5f}, {420, 120}, {-kMargin, 0}, {1, 0.5f}));
  TextStyle season = Heading(kHeadingSize, kGold, HAlign::Right);
  shell.seasonText = Kit::Label(block, "seasonText", "Season", season, At({1, 0}, {420, 64}, {0, 0}, {1, 0})).text;
  TextStyle week = Style(kSmallSize, kGold, true, HAlign::Right);
  week.wrap = false;
  shell.weekText = Kit::Label(block, "weekText", "Week", week, At({1, 1}, {420, 48}, {0, 0}, {1, 1})).text;
  shell.seasonWeekComp = block;
}
