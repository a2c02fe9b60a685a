/*
 * Lays out the kit's widgets in one scrolling screen and makes them respond to taps. Section
 * builders fill the list from top to bottom, while a component on the screen holds the references
 * that the handlers need later. Handlers are wired before some of those references are set, which
 * works because they read them when tapped, not when built. The tab bar and the pop-ups are added
 * after the list so that they lie over it. Timed hiding runs as sequences owned by the component,
 * which stops the old one before starting another.
 */
#include "scenes/showcase/kit_showcase.h"

#include <string>

#include "platform/animator.h"
#include "platform/app.h"
#include "platform/button.h"
#include "platform/component.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/render/tween_player.h"
#include "platform/text_input.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/figure.h"
#include "scenes/showcase/section.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

namespace {

// Opens and closes the showcase's pop-ups; the loader walks through its
// three icons and closes itself, as the game's loader does.
class KitShowcaseComponent : public Component {
 public:
  Ref<View> modal, confirm, loader, banner, tabBar;
  Ref<Text> status;
  Ref<Animator> bannerAnimator;

  // Can be tapped again while the loader is running: the old sequence is stopped first, so it
  // cannot change the message or close the loader halfway through the new run.
  void ShowLoader() {
    if (!loader) return;
    StopSequence(loaderRun_);
    loader->SetActive(true);
    // The first state is set here, before the sequence starts, so the loader does not show the
    // previous run's error during the first second.
    Kit::SetLoader(*loader, "Checking for available wrestlers...", 0);
    loaderRun_ = StartSequence(RunLoader());
  }
  // Restarts the three seconds on each call. If it is called again two seconds in, the banner
  // hides five seconds after the first call, not three.
  void ShowBanner() {
    if (!banner) return;
    banner->SetActive(true);
    if (bannerAnimator) bannerAnimator->SetTrigger("show");
    StopSequence(bannerRun_);
    bannerRun_ = StartSequence(HideLater(banner, 3.0));
  }
  // Shows the latest action on the status line that Fields creates; without that label it does
  // nothing.
  void Say(const std::string& what) {
    if (status) status->SetText(what);
  }

 protected:
  // The banner also appears by itself when the screen starts, without a tap.
  void Start() override { ShowBanner(); }

 private:
  // Steps through the icons by index: 0 is set by ShowLoader, then 1 after one second, 2 after
  // another, and the loader closes two seconds later, four seconds after it opened.
  Sequence RunLoader() {
    co_await Wait(1.0);
    Kit::SetLoader(*loader, "Found available wrestlers...", 1);
    co_await Wait(1.0);
    Kit::SetLoader(*loader, "Not enough coins.", 2);
    co_await Wait(2.0);
    loader->SetActive(false);
  }
  // The view is tested after the wait because it may have gone in the meantime. If a tap has
  // already hidden the banner, hiding it again changes nothing.
  Sequence HideLater(Ref<View> view, double seconds) {
    co_await Wait(seconds);
    if (view) view->SetActive(false);
  }
  // One handle for each timed pop-up, so restarting the banner leaves a running loader alone.
  SequenceHandle loaderRun_, bannerRun_;
};

using Showcase::Section;

void WrestlerCard(View& content) {
  View& row = Section(content, "WrestlerCard", "Wrestler card", 560);
  Kit::Panel(row, "Spot", At({0, 0}, {300, 440}, {kMargin, 96}, {0, 0}), kArena, kPanelRadius);
  // Drawn over the panel above, 10 in from its sides and 8 below its top, so the panel shows as a
  // frame round the figure.
  Pieces::ShowFigure(row, "WrestlerAvatar", At({0, 0}, {280, 420}, {kMargin + 10, 104}, {0, 0}), {"powera", "Cecil", 4, 1});
  float x = kMargin + 300 + kGap + 8;
  // The text column takes what remains to the right of the figure. The name below gives up 96 of
  // it, leaving 16 clear beside the 80-wide type icon.
  float w = 984 - x - kMargin;  // the row is the list's width
  Kit::Label(row, "Name", "Brick Halloran", Heading(kBodySize, kText), At({0, 0}, {w - 96, 64}, {x, 100}, {0, 0}));
  Kit::Picture(row, "TypeIcon", "icons/style_powerhouse", At({1, 0}, {80, 80}, {-kMargin, 92}, {1, 0}));
  Kit::Badge(row, "Champion", "Champion", kGold, At({0, 0}, {220, 52}, {x, 176}, {0, 0}));
  Kit::Badge(row, "Trainer", "Trainer", kGain, At({0, 0}, {190, 52}, {x + 236, 176}, {0, 0}));
  const char* stats[] = {"Strength", "Agility", "Stamina"};
  float fills[] = {0.86f, 0.42f, 0.64f};
  const char* values[] = {"8", "4", "6"};
  // Bars are 64 tall and 80 apart, starting at 256, 336 and 416. The last ends at 480, just above
  // the price line at 492.
  for (int i = 0; i < 3; ++i)
    Kit::StatBar(row, stats[i], stats[i], fills[i], kPowerhouse, At({0, 0}, {w, 64}, {x, 256 + i * 80.f}, {0, 0}),
                 values[i]);
  TextStyle coins = Number(kBodySize, kGold);
  Kit::Picture(row, "CoinIcon", "icons/coins", At({0, 0}, {56, 56}, {x, 492}, {0, 0}));
  Kit::Label(row, "Price", "12,500", coins, At({0, 0}, {300, 56}, {x + 68, 492}, {0, 0}));
}

void Buttons(View& content, KitShowcaseComponent& show) {
  // Three rows of buttons, a gap apart, under the section's heading.
  constexpr float kRow1 = 96, kRow2 = kRow1 + kButtonHeight + kGap, kRow3 = kRow2 + kButtonHeight + kGap;
  // The section's height follows from the third row, so changing a row's offset moves the bottom
  // edge with it.
  View& row = Section(content, "Buttons", "Buttons", kRow3 + kTouch + kMargin);
  // Left-hand buttons are placed from the left edge and right-hand ones from the right edge; this
  // width leaves one gap between them.
  float w = (984 - 2 * kMargin - kGap) / 2;  // two columns across the row
  auto hire = Kit::PrimaryButton(row, "AttemptHireWrestler", "Hire Wrestler", At({0, 0}, {w, kButtonHeight}, {kMargin, kRow1}, {0, 0}));
  auto details = Kit::SecondaryButton(row, "ShowDetails", "Details", At({1, 0}, {w, kButtonHeight}, {-kMargin, kRow1}, {1, 0}));
  auto off = Kit::PrimaryButton(row, "Disabled", "Sold Out", At({0, 0}, {w, kButtonHeight}, {kMargin, kRow2}, {0, 0}));
  Kit::SetButtonEnabled(off, false);
  auto modalBtn = Kit::SecondaryButton(row, "OpenModal", "Open Modal", At({1, 0}, {w, kButtonHeight}, {-kMargin, kRow2}, {1, 0}));
  const char* icons[] = {"icons/inbox", "icons/coins", "icons/close"};
  const char* names[] = {"Inbox", "Coins", "CloseIcon"};
  for (int i = 0; i < 3; ++i) {
    auto b = Kit::IconButton(row, names[i], icons[i], At({0, 0}, {kTouch, kTouch}, {kMargin + i * (kTouch + kGap), kRow3}, {0, 0}));
    // The index and the array of names are copied into the handler because it runs long after
    // Buttons has returned; the names themselves are string literals and stay valid.
    Kit::OnTap(b, show, [&show, i, names] { show.Say(std::string("Tapped ") + names[i]); });
  }
  // Offset from the right edge by the Banner button's 200 and one gap, so the two stand side by
  // side.
  auto loaderBtn = Kit::SecondaryButton(row, "OpenLoader", "Loader", At({1, 0}, {200, kTouch}, {-kMargin - 200 - kGap, kRow3}, {1, 0}));
  auto bannerBtn = Kit::SecondaryButton(row, "OpenBanner", "Banner", At({1, 0}, {200, kTouch}, {-kMargin, kRow3}, {1, 0}));
  // show.confirm is still unset at this point, as the dialog is created after the sections. The
  // handler looks it up on each tap, so it finds the dialog by then.
  Kit::OnTap(hire, show, [&show] {
    if (show.confirm) show.confirm->SetActive(true);
  });
  Kit::OnTap(details, show, [&show] { show.Say("Tapped Details"); });
  Kit::OnTap(modalBtn, show, [&show] {
    if (show.modal) show.modal->SetActive(true);
  });
  Kit::OnTap(loaderBtn, show, [&show] { show.ShowLoader(); });
  Kit::OnTap(bannerBtn, show, [&show] { show.ShowBanner(); });
}

void Bars(View& content) {
  View& row = Section(content, "Bars", "Stat bars", 440);
  // "Overfull" asks for a fill of 1.6, more than a whole bar, to show how the widget draws a value
  // beyond its range.
  struct Sample {
    const char* name;
    float fill;
    Color color;
    const char* value;
  } specs[] = {{"Health", 0.82f, kGain, "164"}, {"Momentum", 0.5f, kAccent, "1.5"},
               {"Warn", 0.28f, kWarn, "28"}, {"Overfull", 1.6f, kHighFlyer, "100"}};
  // The bars start at 96 and step by 80, so the fourth starts at 336 and ends at 400, inside the
  // section's 440.
  for (int i = 0; i < 4; ++i)
    Kit::StatBar(row, specs[i].name, specs[i].name, specs[i].fill, specs[i].color,
                 At({0, 0}, {kCanvasWidth - 4 * kMargin, 64}, {kMargin, 96 + i * 80.f}, {0, 0}), specs[i].value);
}

void Fields(View& content, KitShowcaseComponent& show) {
  View& row = Section(content, "Fields", "Text input", 400);
  auto name = Kit::InputField(row, "RosterName", "Roster name", At({0, 0}, {kCanvasWidth - 4 * kMargin, 112}, {kMargin, 96}, {0, 0}), 24);
  auto filled = Kit::InputField(row, "WrestlerName", "Wrestler name", At({0, 0}, {kCanvasWidth - 4 * kMargin, 112}, {kMargin, 224}, {0, 0}), 24);
  // Preset with an accented name, so that letters beyond plain ASCII can be checked in a field.
  filled.input.SetText("Señor Relámpago");
  // Both fields share this handler, so the status line tells what was submitted but not from which
  // field.
  auto said = [&show](std::string text) { show.Say("Submitted: " + text); };
  name.input.onSubmit.AddListener(show, said);
  filled.input.onSubmit.AddListener(show, said);
  auto status = Kit::Label(row, "Status", "Tap a field and type; Return submits.", Small(),
                           At({0, 0}, {kCanvasWidth - 4 * kMargin, 48}, {kMargin, 344}, {0, 0}));
  show.status = status.text;
}

void Badges(View& content) {
  View& row = Section(content, "Badges", "Badges and loader icons", 340);
  struct Sample {
    const char* name;
    const char* text;
    Color color;
    float width;
  } specs[] = {{"MainEvent", "Main event", kAccent, 260}, {"Gain", "+2,500", kGain, 180},
               {"Loss", "-1,000", kLoss, 180}, {"Warn", "Warn", kWarn, 150}};
  float x = kMargin;
  for (auto& s : specs) {
    Kit::Badge(row, s.name, s.text, s.color, At({0, 0}, {s.width, 56}, {x, 96}, {0, 0}));
    // Badges differ in width, so each one starts where the last ended plus a gap, not at a fixed
    // step.
    x += s.width + kGap;
  }
  const char* icons[] = {"icons/spinner", "icons/check", "icons/error"};
  const char* labels[] = {"Loading", "Done", "Failed"};
  for (int i = 0; i < 3; ++i) {
    // Columns are 296 apart: the icon takes 88, and the label runs from 100 to 284, leaving 12
    // before the next icon.
    float left = kMargin + i * 296.f;
    auto icon = Kit::Picture(row, std::string("LoaderIcon") + std::to_string(i), icons[i], At({0, 0}, {88, 88}, {left, 190}, {0, 0}));
    // Just the first picture turns, as it is the loading spinner; the check and error icons stay
    // still.
    if (i == 0) icon.view.AddComponent<Spin>(300);
    TextStyle t = Body();
    t.wrap = false;
    Kit::Label(row, std::string("LoaderText") + std::to_string(i), labels[i], t, At({0, 0}, {184, 88}, {left + 100, 190}, {0, 0}));
  }
}

void Artwork(View& content) {
  View& row = Section(content, "Artwork", "Artwork", 760);
  const char* icons[] = {"style_highflyer", "style_powerhouse", "style_brawler", "style_technical", "trainer",
                         "main_event", "world_title", "battle_belt", "medal_1", "medal_2", "medal_3"};
  // Eleven icons, 76 wide and 81 apart, fit one row: the last starts 810 in from the margin and
  // ends at 886. The count must match the array above.
  for (int i = 0; i < 11; ++i)
    Kit::Picture(row, icons[i], std::string("icons/") + icons[i], At({0, 0}, {76, 76}, {kMargin + i * 81.f, 96}, {0, 0}));
  // Move cards: a type background, the move picture, its name and damage.
  const char* moves[] = {"Flying Elbow", "Spinebuster", "Haymaker", "Arm Bar"};
  // These cards are put together from plain panels and labels, not from the move card piece. The
  // second one gets a thicker gold outline in place of the usual line.
  for (int i = 0; i < 4; ++i) {
    float left = kMargin + i * 228.f;
    auto card = Kit::Panel(row, std::string("MoveCard") + std::to_string(i + 1), At({0, 0}, {204, 300}, {left, 200}, {0, 0}),
                            StyleColor(i + 1), 20, i == 1 ? kGold : kLine, i == 1 ? 8.f : kOutline);
    Kit::Panel(card, "Shade", Inset(8, 200, 8, 8), Color::Hex("#00000066"), 14);
    // Picks pictures spread through the set: i * 5 + 1 gives 1, 6, 11 and 16.
    Kit::Picture(card, "Picture", "moves/" + std::to_string(i * 5 + 1), At({0.5f, 0}, {176, 176}, {0, 16}, {0.5f, 0}));
    TextStyle n = Style(kCaptionSize, kText, true, HAlign::Center);
    Kit::Label(card, "MoveName", moves[i], n, Inset(12, 206, 12, 44));
    Kit::Label(card, "Damage", std::to_string(12 + i * 7), Number(kSmallSize, kGold), Inset(0, 248, 0, 8))
        .text.style.align = HAlign::Center;
  }
  const char* cards[] = {"pin", "broken_pin", "escape", "broken_escape", "elimination"};
  // Five cards, 120 wide and 132 apart, end at 648, which is why the gimmick pictures that share
  // the row start at 660.
  for (int i = 0; i < 5; ++i)
    Kit::Picture(row, cards[i], std::string("cards/") + cards[i], At({0, 0}, {120, 160}, {kMargin + i * 132.f, 520}, {0, 0}));
  // i * 2 + 1 picks gimmicks 1, 3 and 5.
  for (int i = 0; i < 3; ++i)
    Kit::Picture(row, "Gimmick" + std::to_string(i + 1), "gimmicks/" + std::to_string(i * 2 + 1),
                 At({0, 0}, {72, 72}, {kMargin + 660 + i * 78.f, 560}, {0, 0}));
}

void Shows(View& content) {
  View& row = Section(content, "Shows", "Shows", 640);
  Kit::Picture(row, "ShowImage", "shows/1", At({0, 0}, {480, 270}, {kMargin, 96}, {0, 0}));
  TextStyle showName = Heading(kBodySize, kText);
  showName.wrap = true;
  showName.valign = VAlign::Top;
  // Starts 504 in from the margin, 24 past the 480-wide show picture; the date and the entries
  // badge line up on the same edge.
  Kit::Label(row, "ShowName", "Friday Night Brawl", showName, At({0, 0}, {384, 112}, {kMargin + 504, 100}, {0, 0}));
  Kit::Label(row, "ShowDate", "08:00 PM Jan 16", Small(), At({0, 0}, {384, 48}, {kMargin + 504, 220}, {0, 0}));
  Kit::Badge(row, "Entries", "6 entries", kRaised, At({0, 0}, {200, 52}, {kMargin + 504, 290}, {0, 0}));
  Kit::Picture(row, "BigShow", "banners/1", At({0, 0}, {888, 222}, {kMargin, 390}, {0, 0}));
  // Has the banner picture's top and height and is created after it, so the name lies over the
  // artwork, 48 in from its left edge.
  Kit::Label(row, "BigShowName", "Crown of the Ring", Heading(kHeadingSize, kText), At({0, 0}, {600, 222}, {kMargin + 48, 390}, {0, 0}));
}

void Figures(View& content) {
  View& row = Section(content, "Figures", "Roster", 560);
  // Looks that leave out the fourth value keep its default; the second one sets it to 2, the
  // battle belt.
  const Pieces::Look looks[] = {{"highflyer", "HF-MANTLE", 5}, {"brawler", "B-VEST", 9, 2}, {"technical", "T-JACKET", 2},
                                {"powerb", "Avalanche", 12}};
  // Figures are 216 wide and 222 apart, so the fourth ends at 3 * 222 + 216 = 882 from the margin.
  for (int i = 0; i < 4; ++i)
    Pieces::ShowFigure(row, std::string("Figure") + std::to_string(i + 1),
                       At({0, 0}, {216, 324}, {kMargin + i * 222.f, 120}, {0, 0}), looks[i]);
}

}  // namespace

void BuildKitShowcase(View& root) {
  auto screen = Kit::ScreenFrame(root, "KitShowcase", "Ringvale Kit", true);
  auto& show = screen.view.AddComponent<KitShowcaseComponent>();
  // The bottom inset is the tab bar's height, so the end of the list can be scrolled clear of it.
  auto list = Kit::ScrollList(screen.body, "List", Inset(kMargin, kGap, kMargin, kTabBarHeight));
  View& content = list.content;
  list.layout.padding = 0;
  WrestlerCard(content);
  Buttons(content, show);
  Bars(content);
  Fields(content, show);
  Badges(content);
  Artwork(content);
  Shows(content);
  Figures(content);

  auto tabs = Kit::TabBar(screen, "Tabs",
                          {{"RosterTab", "Roster", "icons/tab_roster"}, {"TrainingTab", "Training", "icons/tab_training"},
                           {"StoreTab", "Store", "icons/tab_store"}, {"CommunityTab", "Community", "icons/tab_community"}});
  show.tabBar = tabs.view;
  // Each handler copies its own index and refers to the bar's view, not to the local handle.
  // Tapping moves the selection and switches no screens.
  for (size_t i = 0; i < tabs.tabs.size(); ++i)
    Kit::OnTap(tabs.tabs[i], show, [&bar = tabs.view, i] { Kit::SelectTab(bar, i); });

  // Pop-ups, hidden until asked for.
  auto modal = Kit::ModalFrame(screen, "Modal", "Ring gear", {936, 900});
  Pieces::ShowFigure(modal.body, "Preview", At({0.5f, 0}, {300, 450}, {0, 0}, {0.5f, 0}), {"technical", "T-ELBOWPADS", 7});
  Kit::Label(modal.body, "Description", "Elbow pads for the technical body. The dim blocks taps.",
             Body(kMuted), Inset(0, 470, 0, kButtonHeight + kGap));
  auto equip = Kit::PrimaryButton(modal.body, "Equip", "Equip", At({0.5f, 1}, {400, kButtonHeight}, {0, 0}, {0.5f, 1}));
  // Closing hides the pop-up instead of destroying it, so the button in the list can open it
  // again.
  Kit::OnTap(modal.close, show, [&view = modal.view] { view.SetActive(false); });
  Kit::OnTap(equip, show, [&view = modal.view, &show] {
    view.SetActive(false);
    show.Say("Equipped the elbow pads");
  });
  // Hidden once it is built; the reference stored next is how the Open Modal button brings it
  // back.
  modal.view.SetActive(false);
  show.modal = modal.view;

  auto confirm = Kit::ConfirmDialog(screen, "ConfirmModal", "Hire wrestler",
                                    "Hire Brick Halloran for 12,500 coins?", "Hire", "Cancel");
  // Close and cancel share one handler that just hides the dialog. Confirming hides it too, but
  // also reports on the status line.
  auto close = [&view = confirm.view] { view.SetActive(false); };
  Kit::OnTap(confirm.close, show, close);
  Kit::OnTap(confirm.cancel, show, close);
  Kit::OnTap(confirm.confirm, show, [&view = confirm.view, &show] {
    view.SetActive(false);
    show.Say("Hired Brick Halloran");
  });
  confirm.view.SetActive(false);
  show.confirm = confirm.view;

  auto loader = Kit::Loader(screen, "Loader");
  loader.view.SetActive(false);
  show.loader = loader.view;

  // Unlike the other pop-ups this one is not hidden here, as Start shows it as soon as the screen
  // runs.
  auto banner = Kit::Banner(screen, "Banner", "Roster Move", "Brick Halloran joined your roster.");
  show.bannerAnimator = banner.view.AddComponent<Animator>();
  // The name "show" has to match the trigger that ShowBanner sets, since it ties the drop-in
  // motion to that call.
  banner.view.AddComponent<TweenPlayer>().Add("show", Tween{TweenKind::DropIn, kTweenSeconds});
  // A tap hides the banner early. The pending timer is left running, and a later ShowBanner stops
  // it before starting its own.
  Kit::OnTap(banner, show, [&view = banner.view] { view.SetActive(false); });
  show.banner = banner.view;
}

void RegisterKitShowcase(App& app) { app.RegisterScene(kKitShowcaseScene, BuildKitShowcase); }
