/*
 * Builds the profile: the roster with its balance, the season's record in three tiles, two buttons
 * to outside pages and a settings pop-up. The texts and views that change are stored in
 * UserProfileComponent, and the taps call its methods. Until something writes to them, the texts
 * show the placeholders given here. The pop-up is built hidden; the Settings button calls
 * ShowSettings, and both the Done and close buttons go through HideSettings.
 */
#include "scenes/inbox/user_profile_screen.h"

#include <string>

#include "platform/layout.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "screens/inbox/user_profile_component.h"

using namespace Theme;
using Kit::At;

namespace {
constexpr float kWidth = kCanvasWidth - 2 * kMargin;
constexpr float kInner = kWidth - 2 * kMargin;

// A figure of the record: its number over its label.
Ref<Text> Tile(View& parent, const std::string& name, const std::string& label, float x, float width, Color color) {
  // The panel is named after the field with Tile added, which keeps the plain field name for the
  // number's own label.
  View& tile = Kit::Panel(parent, name + "Tile", At({0, 0}, {width, 200}, {x, 0}, {0, 0}), kRaised, kPanelRadius).view;
  TextStyle number = Number(kTitleSize, color);
  number.align = HAlign::Center;
  number.wrap = false;
  Kit::LabelHandle value = Kit::Label(tile, name, "0", number, At({0, 0}, {width, 96}, {0, 28}, {0, 0}));
  Kit::Label(tile, "Label", label, Heading(kCaptionSize, kMuted, HAlign::Center), At({0, 0}, {width, 48}, {0, 128}, {0, 0}));
  return value.text;
}
}  // namespace

UserProfileComponent& BuildUserProfileScreen(View& root) {
  root.rect = RectTransform::Fill();
  UserProfileComponent& screen = root.AddComponent<UserProfileComponent>();

  Kit::ScreenFrameHandle frame = Kit::ScreenFrame(root, "Frame", "Profile", true);
  frame.back->view.SetName("Destroy");
  Kit::OnTap(*frame.back, screen, [&screen] { screen.Destroy(); });
  Kit::ButtonHandle settings = Kit::SecondaryButton(frame.header, "settingsBtn", "Settings", At({1, 0.5f}, {260, kTouch}, {-kMargin, 0}, {1, 0.5f}));
  settings.label.text.style.size = kSmallSize;
  Kit::OnTap(settings, screen, [&screen] { screen.ShowSettings(); });
  screen.settingsBtn = settings.view;
  View& body = frame.body;

  // The roster and its balance.
  View& hero = Kit::Panel(body, "Roster", At({0, 0}, {kWidth, 300}, {kMargin, 32}, {0, 0}), kSurface, kPanelRadius).view;
  Kit::Label(hero, "Caption", "Your roster", Heading(kCaptionSize, kMuted), At({0, 0}, {kInner, 48}, {kMargin, 36}, {0, 0}));
  screen.OrgNameText = Kit::Label(hero, "OrgNameText", "Your roster", Title(), At({0, 0}, {kInner, 88}, {kMargin, 88}, {0, 0})).text;
  Kit::Picture(hero, "Coins", "icons/coins", At({0, 0}, {64, 64}, {kMargin, 204}, {0, 0}));
  TextStyle balance = Number(kHeadingSize, kGold);
  balance.wrap = false;
  // The icon and the number are centred on the same height: 204 + 32 and 200 + 36 both give 236.
  // The 88 is the icon's 64 and 24 of air.
  screen.currentBalanceText =
      Kit::Label(hero, "currentBalanceText", "0", balance, At({0, 0}, {kInner - 88, 72}, {kMargin + 88, 200}, {0, 0})).text;

  // The season record.
  Kit::Label(body, "RecordHeading", "This season", Heading(kSmallSize, kMuted), At({0, 0}, {kWidth, 56}, {kMargin, 380}, {0, 0}));
  View& record = body.CreateChild("Record", At({0, 0}, {kWidth, 200}, {kMargin, 452}, {0, 0}));
  // Wins and losses take 28 percent each of what the gaps leave, and earnings the rest, the widest
  // share: of 1000, that is 280, 280 and 440. Taking the rest makes the row of tiles end at
  // kWidth.
  const float small = (kWidth - 2 * kGap) * 0.28f, large = kWidth - 2 * kGap - 2 * small;
  screen.winsText = Tile(record, "winsText", "Wins", 0, small, kGain);
  screen.lossText = Tile(record, "lossText", "Losses", small + kGap, small, kLoss);
  screen.earningsText = Tile(record, "earningsText", "Earnings", 2 * (small + kGap), large, kGold);

  // The two outside pages, each hidden while its address is not set.
  Kit::ButtonHandle support = Kit::SecondaryButton(body, "supportBtn", "Support", At({0, 0}, {kWidth, kButtonHeight}, {kMargin, 716}, {0, 0}));
  Kit::ButtonHandle chat = Kit::SecondaryButton(body, "discordBtn", "Community Chat", At({0, 0}, {kWidth, kButtonHeight}, {kMargin, 716 + kButtonHeight + kGap}, {0, 0}));
  Kit::OnTap(support, screen, [&screen] { screen.OpenSupport(); });
  Kit::OnTap(chat, screen, [&screen] { screen.OpenDiscord(); });
  support.view.SetActive(false);
  chat.view.SetActive(false);
  screen.supportBtn = support.view;
  screen.discordBtn = chat.view;

  // The pop-up hangs from the root and not from the body, so it can cover the header too.
  Kit::ModalHandle modal = Kit::ModalFrame(root, "settingsModal", "Settings", {904, 600});
  TextStyle text = Body(kText);
  text.valign = VAlign::Top;
  Kit::Label(modal.body, "Text", "Sound and notifications follow your device's settings. Your account and news are kept for each server you play on.",
             text, Kit::Inset(0, 0, 0, kButtonHeight + kGap));
  Kit::ButtonHandle done = Kit::PrimaryButton(modal.body, "HideSettings", "Done", Kit::Inset(0, 0, 0, 0));
  // The button is first made to fill the body, then its rect is replaced by a full-width strip.
  // Offsets run downwards here, so an anchor and pivot of y = 1 hold its bottom edge to the body's
  // bottom, in the room the text's inset leaves.
  done.view.rect = Kit::Strip(0, kButtonHeight);
  done.view.rect.anchorMin = {0, 1};
  done.view.rect.anchorMax = {1, 1};
  done.view.rect.pivot = {0, 1};
  Kit::OnTap(done, screen, [&screen] { screen.HideSettings(); });
  Kit::OnTap(modal.close, screen, [&screen] { screen.HideSettings(); });
  modal.view.SetActive(false);
  screen.settingsModal = modal.view;
  return screen;
}
