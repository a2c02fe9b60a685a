/*
 * Builds the wrestler profile and ties it to a WrestlerProfileComponent on the root. The sections
 * go into the body of a screen frame at fixed heights, while the confirmations are attached to the
 * root so that they cover the header too. Builders store views in the component's fields and bind
 * taps to its methods. Withdrawing, retiring, firing and becoming a trainer take two steps: the
 * first button calls a method that asks, and the dialog's confirm button calls the matching
 * Attempt method. The component, the panel openers and the next show's match types are returned to
 * the caller.
 */
#include "scenes/roster/wrestler_profile_screen.h"

#include <functional>
#include <string>

#include "api/show.h"
#include "api/wrestler.h"
#include "avatar/render_wrestler_avatar.h"
#include "avatar/render_wrestler_stats.h"
#include "avatar/render_wrestler_type.h"
#include "core/openers/open_change_gear_modal.h"
#include "core/openers/open_enter_show_modal.h"
#include "core/openers/open_match_results_modal.h"
#include "core/openers/open_move_card_modal.h"
#include "core/openers/open_name_wrestler_modal.h"
#include "core/openers/open_show_card_details_modal.h"
#include "core/view_helpers.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/figure.h"
#include "scenes/pieces/wrestler_card.h"
#include "scenes/shell/shell.h"
#include "scenes/shows/show_rows.h"
#include "screens/roster/wrestler_profile_component.h"

using namespace Theme;
using Kit::At;

namespace {
constexpr float kWidth = kCanvasWidth - 2 * kMargin;  // every section spans the screen
// The sections, top to bottom, in the body below the header.
constexpr float kHeroTop = kGap, kHeroHeight = 536;
// Every top builds on the section above, so a new height moves what follows. With the numbers here
// the record starts at 536 + 2 * kGap, the damage at 696 + 3 * kGap and the next show at 888 + 3 *
// kGap.
constexpr float kRecordTop = kHeroTop + kHeroHeight + kGap, kRecordHeight = 160;
constexpr float kDamageTop = kRecordTop + kRecordHeight + kGap, kDamageHeight = 152;
constexpr float kShowTop = kDamageTop + kDamageHeight + 40;
// As high as a show-card row.
constexpr float kShowHeight = kGap + 180 + kGap + kButtonHeight + kGap;
// 56 is the room for the "Next show" label: 48 for its line and 8 below it. BuildNextShow adds the
// same 56 to place its slot.
constexpr float kActionsTop = kShowTop + 56 + kShowHeight + kGap;
// Three cells and the two gaps between them fill the width exactly.
constexpr float kActionWidth = (kWidth - 2 * kGap) / 3;

// Gives the hero, record and damage panels the same left edge, width and look, so that they differ
// in place and height alone.
Kit::ImageHandle Section(View& body, const std::string& name, float top, float height) {
  return Kit::Panel(body, name, At({0, 0}, {kWidth, height}, {kMargin, top}, {0, 0}), kSurface, kPanelRadius);
}

// The figure in its spot, the name, style, popularity, tags and stat bars.
void BuildHero(View& body, WrestlerProfileComponent& screen) {
  // Two columns: the figure's spot on the left, and on the right the name, popularity and tags
  // from the top and the stat bars from the bottom.
  View& hero = Section(body, "Hero", kHeroTop, kHeroHeight);
  constexpr float kSpotW = 344, kSpotH = kHeroHeight - 2 * kGap;
  Kit::Panel(hero, "Spot", At({0, 0}, {kSpotW, kSpotH}, {kGap, kGap}, {0, 0}), kArena, kPanelRadius);
  // The height leaves 16 free above and below in the spot, and the width follows from the figure's
  // proportions, so the figure is not stretched. Half of the spare width is then added to its x to
  // centre it.
  constexpr float kFigureH = kSpotH - 32, kFigureW = kFigureH * Pieces::kFigureWidth / Pieces::kFigureHeight;
  // When no figure can be made, wrestlerAvatarView stays unset and the empty spot remains.
  if (Ref<RenderWrestlerAvatar> figure = Pieces::Figure(
          hero, "wrestlerAvatarView", At({0, 0}, {kFigureW, kFigureH}, {kGap + (kSpotW - kFigureW) / 2, kGap + 16}, {0, 0})))
    screen.wrestlerAvatarView = figure->GetView();
  // Added after the figure, since it sits in the top left corner of the same spot and must not end
  // up behind it.
  screen.wrestlerTypeView = Pieces::TypeIcon(hero, "wrestlerTypeView", At({0, 0}, {80, 80}, {kGap + 16, kGap + 16}, {0, 0})).GetView();

  // The text column starts 32 right of the spot, at kGap + 376, and stops one gap short of the
  // panel's edge.
  const float x = kGap + kSpotW + 32, w = kWidth - x - kGap;
  // Names keep their own case: they are the wrestlers' own.
  TextStyle name = Style(44, kText, true);
  // The name has from 28 to 144 to itself, just above the popularity line at 148. Top alignment
  // keeps a short name at the same height as a long one.
  name.valign = VAlign::Top;
  screen.nameText = Kit::Label(hero, "nameText", "", name, At({0, 0}, {w, 116}, {x, 28}, {0, 0})).text;

  Kit::Label(hero, "PopularityLabel", "Popularity", Small(), At({0, 0}, {200, 52}, {x, 148}, {0, 0}));
  screen.popText = Kit::Label(hero, "popText", "", Number(kSmallSize, kGold), At({0, 0}, {140, 52}, {x + 196, 148}, {0, 0})).text;
  // A retired trainer wears both tags, side by side.
  Kit::BadgeHandle trainer = Kit::Badge(hero, "trainerIcon", "Trainer", kGain, At({1, 0}, {168, 52}, {-kGap, 148}, {1, 0}));
  // Shifted left by the trainer tag's width of 168 and a space of 12. The place is fixed, so the
  // tag does not move to the edge when it is shown alone.
  Kit::BadgeHandle retired = Kit::Badge(hero, "retiredTag", "Retired", kRaised, At({1, 0}, {168, 52}, {-kGap - 168 - 12, 148}, {1, 0}));
  for (View* tag : {&trainer.view, &retired.view}) tag->SetActive(false);
  screen.trainerIcon = trainer.view;
  screen.retiredTag = retired.view;

  // Anchored to the bottom of the panel, so the bars keep their place there if kHeroHeight
  // changes.
  RenderWrestlerStats& stats =
      Pieces::StatBars(hero, "wrestlerStatsView", At({0, 1}, {w, Pieces::kStatBarsHeight}, {x, -kGap - 8}, {0, 1}));
  screen.wrestlerStatsView = stats.GetView();
}

// Wins, losses and earnings of the season in three columns.
void BuildRecord(View& body, WrestlerProfileComponent& screen) {
  View& record = Section(body, "Record", kRecordTop, kRecordHeight);
  const float column = kWidth / 3;
  // One entry describes a whole column; the member pointer says which field of the component
  // receives the number's text.
  struct Column {
    const char* name;
    const char* label;
    Color color;
    Ref<Text> WrestlerProfileComponent::*field;
  };
  const Column columns[] = {{"winsText", "Wins", kGain, &WrestlerProfileComponent::winsText},
                            {"lossText", "Losses", kLoss, &WrestlerProfileComponent::lossText},
                            {"earningsText", "Earnings", kGold, &WrestlerProfileComponent::earningsText}};
  // The count of 3 is also in the column width above, so a further entry in the table needs both
  // changed.
  for (int i = 0; i < 3; ++i) {
    const Column& c = columns[i];
    // Cells sit side by side at 0, one third and two thirds of the width, and are named
    // "WinsColumn", "LossesColumn" and "EarningsColumn".
    View& cell = record.CreateChild(std::string(c.label) + "Column", At({0, 0}, {column, kRecordHeight}, {i * column, 0}, {0, 0}));
    Kit::Label(cell, "Label", c.label, Heading(kCaptionSize, kMuted, HAlign::Center), At({0.5f, 0}, {column - kGap, 48}, {0, 20}, {0.5f, 0}));
    TextStyle number = Number(kTitleSize, c.color);
    number.align = HAlign::Center;
    number.wrap = false;
    screen.*c.field = Kit::Label(cell, c.name, "0", number, At({0.5f, 0}, {column - kGap, 80}, {0, 64}, {0.5f, 0})).text;
    // A rule is drawn at the left edge of the second and third cells, which makes two dividers for
    // three columns. At 160 - 64 = 96 high it stops 32 short of the panel's top and bottom.
    if (i > 0) Kit::Panel(cell, "Rule", At({0, 0.5f}, {kOutline, kRecordHeight - 64}, {0, 0}, {0, 0.5f}), kLine);
  }
}

// "Career damage" with its number over a bar in the loss colour.
void BuildDamage(View& body, WrestlerProfileComponent& screen) {
  View& damage = Section(body, "Damage", kDamageTop, kDamageHeight);
  // The label starts at kMargin - 8 and the number ends as far from the right. The track is kWidth
  // - 2 * kMargin + 16 wide and centred, so its ends line up with both.
  Kit::Label(damage, "Label", "Career damage", Heading(kSmallSize, kMuted), At({0, 0}, {560, 56}, {kMargin - 8, 24}, {0, 0}));
  TextStyle number = Number(kBodySize, kText);
  number.align = HAlign::Right;
  number.wrap = false;
  screen.damageText = Kit::Label(damage, "damageText", "0/100", number, At({1, 0}, {320, 56}, {-kMargin + 8, 24}, {1, 0})).text;
  Kit::ImageHandle track =
      Kit::Panel(damage, "Track", At({0.5f, 0}, {kWidth - 2 * kMargin + 16, 40}, {0, 88}, {0.5f, 0}), kArena, 20, kLine, kOutline);
  Kit::ImageHandle fill = Kit::Panel(track, "damageBar", RectTransform::Fill(), kLoss, 20);
  // The bar has the full size of the track and shows a part of itself from the fill amount, so an
  // update sets the fill and leaves the rect alone. Zero agrees with the "0/100" above.
  fill.image.fillMethod = FillMethod::Horizontal;
  fill.image.SetFill(0);
  screen.damageBar = fill.image;
}

// The next show: the card's row while the wrestler is entered (its preview
// button opens the card, its withdraw button asks to withdraw), otherwise a
// note with the way to enter one.
ShowCardRow BuildNextShow(View& body, WrestlerProfileComponent& screen) {
  Kit::Label(body, "NextShowLabel", "Next show", Heading(kSmallSize, kMuted), At({0, 0}, {kWidth, 48}, {kMargin, kShowTop}, {0, 0}));
  View& slot = body.CreateChild("NextShow", At({0, 0}, {kWidth, kShowHeight}, {kMargin, kShowTop + 56}, {0, 0}));
  // This note is left active and has no field in the component. The card's view fills the same
  // slot and covers the note while it is shown.
  Kit::ImageHandle none = Kit::Panel(slot, "NoShow", RectTransform::Fill(), kSurface, kPanelRadius, kLine, kOutline);
  Kit::Picture(none, "Icon", "icons/main_event", At({0, 0}, {144, 144}, {kMargin, kMargin}, {0, 0}), kMuted);
  // The text starts after the 144 wide icon with a margin on either side of it.
  const float x = kMargin + 144 + kMargin;
  Kit::Label(none, "Heading", "Not booked", Heading(kHeadingSize, kText), At({0, 0}, {kWidth - x - kMargin, 64}, {x, kMargin + 8}, {0, 0}));
  TextStyle hint = Small();
  hint.valign = VAlign::Top;
  Kit::Label(none, "Hint", "Shows pay purses and build popularity. Entries close when the matches are drawn.", hint,
             At({0, 0}, {kWidth - x - kMargin, 96}, {x, kMargin + 80}, {0, 0}));
  Kit::ButtonHandle enter = Kit::PrimaryButton(none, "enterShowBtn", "Enter a Show",
                                               At({1, 1}, {420, kButtonHeight}, {-kGap, -kGap}, {1, 1}));
  Kit::OnTap(enter, screen, [&screen] { screen.CallEnterShowModal(); });
  screen.enterShowBtn = enter.view;

  View& upcoming = slot.CreateChild("upcomingShowView");
  ShowCardRow row = BuildShowCardRow(upcoming, ShowCardRowButtons::PreviewOrWithdraw);
  // Set after BuildShowCardRow so that the row ends up filling the slot, whatever rect the builder
  // gave it. The colour on the next line relies on the builder having put an Image on this view.
  upcoming.rect = RectTransform::Fill();
  upcoming.GetComponent<Image>()->color = kSurface;
  // Both buttons are dereferenced here, so the row kind chosen above has to provide preview as
  // well as withdraw.
  Kit::OnTap(*row.preview, screen, [&screen] { screen.CallShowCardDetailsModal(); });
  Kit::OnTap(*row.withdraw, screen, [&screen] { screen.CheckWithdraw(); });
  upcoming.SetActive(false);
  screen.upcomingShowView = upcoming;
  // The caller needs the row for its matchTypes, which are not stored in the component here.
  return row;
}

// The actions: the name button across the screen, the others three to a
// row, closing up when some are hidden.
void BuildActions(View& body, WrestlerProfileComponent& screen) {
  // Room for two rows of buttons, which is what the six actions take at three to a row.
  View& actions = body.CreateChild("Actions", At({0, 0}, {kWidth, 2 * kButtonHeight + kGap}, {kMargin, kActionsTop}, {0, 0}));
  // Lies over the grid's first row, so it would overlap the move, results and gear buttons if they
  // were shown with it.
  Kit::ButtonHandle name = Kit::PrimaryButton(actions, "nameBtn", "Name Your Wrestler", At({0, 0}, {kWidth, kButtonHeight}));
  Kit::OnTap(name, screen, [&screen] { screen.CallNameWrestlerModal(); });
  screen.nameBtn = name.view;

  View& grid = actions.CreateChild("Manage", RectTransform::Fill());
  LayoutGroup& layout = grid.AddComponent<LayoutGroup>(LayoutKind::Grid, kGap);
  layout.cellSize = {kActionWidth, kButtonHeight};
  // One entry per button: its view name, its label, which of the two button styles it gets, the
  // field that stores it and the method its tap calls.
  struct Action {
    const char* name;
    const char* label;
    bool primary;
    Ref<View> WrestlerProfileComponent::*field;
    void (WrestlerProfileComponent::*call)();
  };
  using P = WrestlerProfileComponent;
  // The order here is the order in the grid, left to right and then down.
  const Action list[] = {
      {"movesBtn", "Move Cards", false, &P::movesBtn, &P::CallMovesModal},
      {"matchResultsBtn", "Results", false, &P::matchResultsBtn, &P::CallMatchResultsModal},
      {"gearBtn", "Ring Gear", false, &P::gearBtn, &P::CallChangeGearModal},
      {"makeTrainerBtn", "Make Trainer", true, &P::makeTrainerBtn, &P::CallBecomeTrainer},
      {"retireBtn", "Retire", false, &P::retireBtn, &P::CheckRetire},
      {"fireBtn", "Fire", false, &P::fireBtn, &P::CheckFire},
  };
  for (const Action& a : list) {
    RectTransform cell = At({0, 0}, {kActionWidth, kButtonHeight});
    Kit::ButtonHandle b = a.primary ? Kit::PrimaryButton(grid, a.name, a.label, cell) : Kit::SecondaryButton(grid, a.name, a.label, cell);
    // Copied out because a refers into list, which is gone once this function returns, while the
    // tap handler lives on.
    auto call = a.call;
    Kit::OnTap(b, screen, [&screen, call] { (screen.*call)(); });
    screen.*a.field = b.view;
  }
  // Firing cannot be undone: its label says so in the loss colour.
  if (screen.fireBtn)
    if (View* label = screen.fireBtn->Find("Label")) label->GetComponent<Text>()->style.color = kLoss;
}

// One confirmation: the question, then the operation that goes ahead and the
// one that backs out (also the close button).
Kit::ConfirmHandle Confirmation(View& root, const std::string& name, const std::string& title, const std::string& yes,
                                const std::string& yesName, const std::string& noName, WrestlerProfileComponent& screen,
                                void (WrestlerProfileComponent::*go)(), void (WrestlerProfileComponent::*back)()) {
  // The question starts empty, and the caller fills it or hands its text to the component. The
  // caller also stores the view, through which the dialog is later shown.
  Kit::ConfirmHandle confirm = Kit::ConfirmDialog(root, name, title, "", yes, "Cancel");
  // The dialog's buttons are renamed after the methods they call, like other buttons on this
  // screen.
  confirm.confirm.view.SetName(yesName);
  confirm.cancel.view.SetName(noName);
  Kit::OnTap(confirm.confirm, screen, [&screen, go] { (screen.*go)(); });
  Kit::OnTap(confirm.cancel, screen, [&screen, back] { (screen.*back)(); });
  Kit::OnTap(confirm.close, screen, [&screen, back] { (screen.*back)(); });
  confirm.view.SetActive(false);
  return confirm;
}

// Builds the four dialogs. In every call the method that goes ahead comes before the one that
// backs out; both have the same type, so the compiler would accept them reversed.
void BuildConfirmations(View& root, WrestlerProfileComponent& screen) {
  using P = WrestlerProfileComponent;
  Kit::ConfirmHandle withdraw = Confirmation(root, "confirmWithdrawModal", "Withdraw", "Withdraw", "AttemptWithdrawFromShow",
                                             "CancelWithdraw", screen, &P::AttemptWithdrawFromShow, &P::CancelWithdraw);
  screen.confirmWithdrawModal = withdraw.view;
  // The component keeps the message text as well as the view for withdrawing, retiring and firing,
  // since those questions are still blank here.
  screen.confirmWithdrawModalText = withdraw.message.text;
  Kit::ConfirmHandle retire = Confirmation(root, "confirmRetireModal", "Retire", "Retire", "AttemptRetireWrestler",
                                           "CancelRetire", screen, &P::AttemptRetireWrestler, &P::CancelRetire);
  screen.confirmRetireModal = retire.view;
  screen.confirmRetireModalText = retire.message.text;
  Kit::ConfirmHandle fire = Confirmation(root, "confirmFireModal", "Fire", "Fire", "AttemptFireWrestler", "CancelFire",
                                         screen, &P::AttemptFireWrestler, &P::CancelFire);
  // Sets the one confirm button that fires a wrestler apart from the other three by the loss
  // colour.
  fire.confirm.image.color = kLoss;
  screen.confirmFireModal = fire.view;
  screen.confirmFireModalText = fire.message.text;
  Kit::ConfirmHandle trainer =
      Confirmation(root, "confirmBecomeTrainer", "Make a trainer", "Make Trainer", "AttemptSetWrestlerAsTrainer",
                   "CancelBecomeTrainer", screen, &P::AttemptSetWrestlerAsTrainer, &P::CancelBecomeTrainer);
  // This question is the same for any wrestler, so it is written here and the component gets no
  // reference to its text.
  trainer.message.text.SetText(
      "Make this wrestler a trainer for a fee in coins? Your active wrestlers can then train with them.");
  screen.confirmBecomeTrainer = trainer.view;
}
}  // namespace

// Order matters here: the component comes first because the builders fill its fields, and the loop
// that hides the buttons comes after the builders that create them.
WrestlerProfileScreen BuildWrestlerProfileScreen(View& root) {
  root.rect = RectTransform::Fill();
  WrestlerProfileComponent& screen = root.AddComponent<WrestlerProfileComponent>();
  // One request component for each of the four operations that the confirmation dialogs lead to.
  root.AddComponent<API::Wrestler::SetWrestlerAsTrainer::Request>();
  root.AddComponent<API::Wrestler::RetireWrestler::Request>();
  root.AddComponent<API::Wrestler::FireWrestler::Request>();
  root.AddComponent<API::Show::WithdrawFromShow::Request>();
  // The openers are kept twice: in the component, which calls for the panels, and in the returned
  // struct, for whoever binds them.
  OpenNameWrestlerModal& naming = AddShellPanelOpener<OpenNameWrestlerModal>(root);
  OpenEnterShowModal& enterShow = AddShellPanelOpener<OpenEnterShowModal>(root);
  OpenMatchResultsModal& results = AddShellPanelOpener<OpenMatchResultsModal>(root);
  OpenMoveCardModal& moves = AddShellPanelOpener<OpenMoveCardModal>(root);
  OpenShowCardDetailsModal& showDetails = AddShellPanelOpener<OpenShowCardDetailsModal>(root);
  OpenChangeGearModal& gear = AddShellPanelOpener<OpenChangeGearModal>(root);
  screen.openNameWrestlerModal = naming;
  screen.openEnterShowModal = enterShow;
  screen.openMatchResultsModal = results;
  screen.openMovesModal = moves;
  screen.openShowCardDetailsModal = showDetails;
  screen.openChangeGearModal = gear;

  // The frame has to come with a back button, because the next two statements dereference
  // frame.back.
  Kit::ScreenFrameHandle frame = Kit::ScreenFrame(root, "Frame", "Profile", true);
  frame.back->view.SetName("Destroy");
  Kit::OnTap(*frame.back, screen, [&screen] { screen.Destroy(); });
  BuildHero(frame.body, screen);
  BuildRecord(frame.body, screen);
  BuildDamage(frame.body, screen);
  ShowCardRow upcoming = BuildNextShow(frame.body, screen);
  BuildActions(frame.body, screen);
  // Attached to the root after the frame, not to frame.body, so the dialogs lie over the whole
  // screen.
  BuildConfirmations(root, screen);
  // Hides "Enter a Show" from the next-show section and the seven buttons of BuildActions, so that
  // none appears before the component has decided which ones apply.
  for (const Ref<View>* button : {&screen.nameBtn, &screen.enterShowBtn, &screen.movesBtn, &screen.matchResultsBtn,
                                  &screen.gearBtn, &screen.retireBtn, &screen.fireBtn, &screen.makeTrainerBtn})
    SetShown(*button, false);
  return {screen, naming, enterShow, results, moves, showDetails, gear, upcoming.matchTypes};
}
