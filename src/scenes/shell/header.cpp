#include "scenes/shell/header.h"

#include "core/config.h"
#include "core/game_manager.h"
#include "core/openers/open_user_profile.h"
#include "models/user.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/shell/coin_pill.h"

using namespace Theme;
using Kit::At;

namespace {
// The roster name, a button that opens the player's profile; it follows the
// held user (a first log-in names the roster after the header is built).
OpenUserProfile& ProfileButton(View& header, const RectTransform& rect) {
  Kit::ImageHandle button = Kit::Panel(header, "OpenUserProfile", rect, kRaised, rect.size.y / 2, kLine, kOutline);
  button.image.raycastTarget = true;
  OpenUserProfile& opener = button.view.AddComponent<OpenUserProfile>();
  Kit::OnTap(button.view.AddComponent<Button>(), opener, [&opener] { opener.Open(); });
  TextStyle name = Style(kSmallSize, kText, true, HAlign::Center);
  Kit::LabelHandle label = Kit::Label(button, "rosterName", "", name, Kit::Inset(24, 4, 24, 4));
  Config* config = Config::Instance();
  Ptr<Models::User> user = config ? config->GetUser() : nullptr;
  label.text.SetText(user ? user->name : std::string());
  if (config) {
    Ref<Text> text(label.text);
    config->OnUserUpdate.AddListener(header, [text](Ptr<Models::User> held) {
      if (text && held) text->SetText(held->name);
    });
  }
  return opener;
}
}  // namespace

OpenUserProfile& BuildHeader(View& root, GameManager& shell) {
  Kit::ImageHandle header = Kit::Panel(root, "Header", RectTransform::Band(0, kHeaderHeight), kSurface);
  header.image.raycastTarget = true;
  Kit::Panel(header, "Edge", RectTransform::Band(1, kOutline), kLine);

  Kit::IconButtonHandle inbox =
      Kit::IconButton(header, "inboxComp", "icons/inbox", At({0, 0.5f}, {kTouch, kTouch}, {kMargin, 0}, {0, 0.5f}));
  Kit::OnTap(inbox, shell, [&shell] { shell.OpenInbox(); });
  Kit::ImageHandle note = Kit::Picture(inbox, "newNewsNote", "icons/marker", At({1, 0}, {40, 40}, {4, -4}, {1, 0}), kLoss);
  shell.inboxComp = inbox.view;
  shell.newNewsNote = note.view;

  // The title of the tab shown (the tab bar sets it) over the season and the
  // week; the title keeps its place while the inbox and the season block hide.
  constexpr float kTitleLeft = kMargin + kTouch + kGap;
  constexpr float kProfileWidth = 220, kPillWidth = 256;
  constexpr float kPillRight = kMargin + kProfileWidth + kGap;
  constexpr float kTitleWidth = kCanvasWidth - kTitleLeft - kPillRight - kPillWidth - kGap;
  TextStyle title = Heading(kBodySize, kText);
  title.letterSpacing = 2;
  title.valign = VAlign::Middle;
  Kit::Label(header, "screenTitle", "", title, At({0, 0}, {kTitleWidth, 72}, {kTitleLeft, 18}, {0, 0}));

  View& block = header.view.CreateChild("seasonWeekComp", At({0, 0}, {kTitleWidth, 48}, {kTitleLeft, 92}, {0, 0}));
  // "SEASON 1" and "Week 2" side by side, in gold.
  constexpr float kSeasonWidth = 176;
  TextStyle season = Style(kSmallSize, kGold, true);
  season.uppercase = true;
  season.wrap = false;
  shell.seasonText = Kit::Label(block, "seasonText", "Season", season, At({0, 0}, {kSeasonWidth, 48})).text;
  TextStyle week = Style(kSmallSize, kGold, false);
  week.wrap = false;
  shell.weekText = Kit::Label(block, "weekText", "Week", week,
                              At({0, 0}, {kTitleWidth - kSeasonWidth - 8, 48}, {kSeasonWidth + 8, 0}, {0, 0})).text;
  shell.seasonWeekComp = block;

  // The balance follows the held user for as long as the header lives.
  CoinPill(header, At({1, 0.5f}, {kPillWidth, 96}, {-kPillRight, 0}, {1, 0.5f}), header.view);
  OpenUserProfile& profile = ProfileButton(header, At({1, 0.5f}, {kProfileWidth, kTouch}, {-kMargin, 0}, {1, 0.5f}));
  return profile;
}
