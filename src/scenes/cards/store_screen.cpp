/*
 * Lays out the store tab and, separately, one row of its gear-pack list. BuildStoreScreen puts a
 * StoreComponent on the root first, then passes it to the builders, which store views in it and
 * turn taps into calls on its member functions. The confirmations and reveals are built inactive,
 * and texts that depend on a chosen pack start empty. The buttons that buy and those that step a
 * reveal on are returned beside the screen, so the caller can bind more to them. A gear row works
 * through its own RenderGearPack instead.
 */
#include "scenes/cards/store_screen.h"

#include <string>

#include "api/gear.h"
#include "api/movecard.h"
#include "avatar/render_wrestler_avatar.h"
#include "avatar/render_wrestler_gear.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/text.h"
#include "platform/view.h"
#include "replay/render_move_card.h"
#include "scenes/cards/my_cards_button.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/list_bindings.h"
#include "scenes/pieces/figure.h"
#include "scenes/pieces/move_card.h"
#include "screens/cards/render_gear_pack.h"
#include "screens/cards/render_gear_packs.h"
#include "screens/cards/store_component.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

namespace {
constexpr float kContentWidth = kCanvasWidth - 2 * kMargin;
constexpr float kPackTop = 32, kPackHeight = 440;
// Each block starts from the one above: the pack ends at 32 + 440 = 472, the collection starts one
// gap lower, and the gear heading one margin below that panel. A changed height here moves all
// that follows.
constexpr float kCollectionTop = kPackTop + kPackHeight + kGap, kCollectionHeight = 200;
constexpr float kGearHeadingTop = kCollectionTop + kCollectionHeight + kMargin;
constexpr float kGearListTop = kGearHeadingTop + 72;
constexpr float kGearRowHeight = 380;

// Built from kCardPackSize, as the confirmation's message is, so that the offer and the question
// name the same number.
const std::string kCardPackDescription = std::to_string(kCardPackSize) +
                                         " move cards of any style, now and then a finisher. "
                                         "They go straight into your collection.";

// A picture button over a whole overlay, so a tap anywhere steps on.
Button& TapAnywhere(View& overlay) {
  if (auto* image = overlay.GetComponent<Image>()) image->raycastTarget = true;
  return overlay.AddComponent<Button>();
}

void BuildCardPack(View& root, StoreComponent& screen) {
  Kit::ImageHandle pack = Kit::Panel(root, "MoveCardPack", At({0, 0}, {kContentWidth, kPackHeight}, {kMargin, kPackTop}, {0, 0}),
                                     kSurface, kPanelRadius, kLine, kOutline);
  // Three cards fanned out: what the pack holds.
  Kit::Picture(pack, "Picture", "icons/cards", At({0, 0}, {240, 240}, {32, 32}, {0, 0}));
  // The text column starts at 300, clear of the picture's right edge at 32 + 240 = 272, and stops
  // 40 short of the panel's right edge.
  const float textLeft = 300, textWidth = kContentWidth - textLeft - 40;
  Kit::Label(pack, "Heading", "Move Card Pack", Heading(kHeadingSize, kGold), At({0, 0}, {textWidth, 64}, {textLeft, 40}, {0, 0}));
  TextStyle description = Small();
  description.valign = VAlign::Top;
  Kit::Label(pack, "Description", kCardPackDescription, description, At({0, 0}, {textWidth, 150}, {textLeft, 116}, {0, 0}));
  // The price under the picture, the buy button beside it.
  const float rowTop = kPackHeight - 32 - kButtonHeight;
  Kit::Picture(pack, "Coins", "icons/coins", At({0, 0}, {72, 72}, {40, rowTop + 24}, {0, 0}));
  TextStyle price = Number(kHeadingSize, kGold);
  price.wrap = false;
  Kit::Label(pack, "Price", kCardPackPrice, price, At({0, 0}, {200, 120}, {124, rowTop}, {0, 0}));
  // Anchored and pivoted at the bottom right, the button ends 40 from the edge. Its width equals
  // textWidth, so its left edge falls on textLeft, under the description, and its top on rowTop.
  Kit::ButtonHandle buy = Kit::PrimaryButton(pack, "CallMoveCardPackCheck", "Buy a Pack",
                                             At({1, 1}, {kContentWidth - textLeft - 40, kButtonHeight}, {-40, -32}, {1, 1}));
  Kit::OnTap(buy, screen, [&screen] { screen.CallMoveCardPackCheck(); });
}

void BuildCollection(View& root) {
  Kit::ImageHandle panel =
      Kit::Panel(root, "MyCards", At({0, 0}, {kContentWidth, kCollectionHeight}, {kMargin, kCollectionTop}, {0, 0}), kSurface,
                 kPanelRadius);
  Kit::Label(panel, "Heading", "Your collection", Heading(kBodySize, kText), At({0, 0}, {520, 56}, {40, 40}, {0, 0}));
  Kit::Label(panel, "Hint", "View and merge your cards", Small(), At({0, 0}, {520, 48}, {40, 108}, {0, 0}));
  MyCardsButton(panel, At({1, 0.5f}, {340, kButtonHeight}, {-24, 0}, {1, 0.5f}));
}

RenderGearPacks& BuildGearPacks(View& root) {
  Kit::Label(root, "GearHeading", "Ring Gear Packs", Heading(kHeadingSize, kText),
             At({0, 0}, {kContentWidth, 64}, {kMargin, kGearHeadingTop}, {0, 0}));
  Kit::ScrollListHandle list = Kit::ScrollList(root, "RenderGearPacks", Inset(kMargin, kGearListTop, kMargin, 0));
  // The list's inset already supplies the side margins, and rows of kContentWidth need the whole
  // width between them.
  list.layout.padding = 0;
  RenderGearPacks& packs = list.view.AddComponent<RenderGearPacks>();
  packs.scrollListContent = list.content;
  View& empty = root.CreateChild("noPacksWrap", Inset(kMargin, kGearListTop, kMargin, 0));
  Kit::EmptyState(empty, "Empty", "gear/T-JACKET", "No gear packs right now", "New packs come to the store; check back soon");
  // Hidden at first, so that the tab does not report an empty store before the list has been
  // rendered.
  empty.SetActive(false);
  packs.noPacksWrap = empty;
  return packs;
}

// A confirmation whose buttons are named after the operations they call.
Kit::ConfirmHandle Confirm(View& root, const char* name, const char* title, const std::string& message, const char* yesName,
                           StoreComponent& screen, void (StoreComponent::*yes)(), const char* noName,
                           void (StoreComponent::*no)()) {
  Kit::ConfirmHandle confirm = Kit::ConfirmDialog(root, name, title, message, "Buy", "Cancel");
  // The negative bottom inset carries the dialog past the tab's lower edge, over the tab bar's
  // place.
  confirm.view.rect = Inset(0, 0, 0, -kTabBarHeight);
  confirm.confirm.view.SetName(yesName);
  confirm.cancel.view.SetName(noName);
  // The member pointer is captured by value, because the parameters are gone by the time of a tap;
  // the screen is captured by reference, as it lives on the root.
  Kit::OnTap(confirm.confirm, screen, [&screen, yes] { (screen.*yes)(); });
  Kit::OnTap(confirm.cancel, screen, [&screen, no] { (screen.*no)(); });
  // Closing counts as cancelling, so the screen runs the same cancel step whichever of the two
  // buttons is tapped.
  Kit::OnTap(confirm.close, screen, [&screen, no] { (screen.*no)(); });
  confirm.view.SetActive(false);
  return confirm;
}

// An overlay over the tab and the tab bar's place: a title, the count, the
// piece in a spotlight, a hint and "Next"; a tap anywhere steps on.
struct Reveal {
  View& wrap;
  Button& tapAnywhere;
  Button& next;
  Kit::LabelHandle title;
  Kit::LabelHandle count;
  View& stage;
  Kit::LabelHandle hint;
};
// Builds the part both reveals share and leaves the piece to the caller. `next` is one step of the
// screen's own sequence; the overlay keeps no position itself. The count and hint start empty, to
// be filled through the returned labels.
Reveal RevealOverlay(View& root, const char* name, const char* title, StoreComponent& screen, void (StoreComponent::*next)()) {
  Kit::ImageHandle wrap = Kit::Panel(root, name, Inset(0, 0, 0, -kTabBarHeight), kArena);
  Button& anywhere = TapAnywhere(wrap);
  Kit::OnTap(anywhere, screen, [&screen, next] { (screen.*next)(); });
  Kit::LabelHandle heading = Kit::Label(wrap, "Title", title, Heading(kHeadingSize, kGold, HAlign::Center),
                                        At({0.5f, 0}, {kContentWidth, 72}, {0, 56}, {0.5f, 0}));
  TextStyle countStyle = Heading(kSmallSize, kMuted, HAlign::Center);
  Kit::LabelHandle count = Kit::Label(wrap, "Count", "", countStyle, At({0.5f, 0}, {kContentWidth, 48}, {0, 140}, {0.5f, 0}));
  // The spotlight the piece stands in.
  Kit::Panel(wrap, "Spot", At({0.5f, 0}, {760, 760}, {0, 330}, {0.5f, 0}), kRaised, 380);
  // The stage spans 220 to 1200 and the spotlight 330 to 1090, so a piece can stand out above and
  // below the disc; the hint starts at 1240, clear of both.
  View& stage = wrap.view.CreateChild("Stage", At({0.5f, 0}, {720, 980}, {0, 220}, {0.5f, 0}));
  TextStyle hintStyle = Body();
  hintStyle.align = HAlign::Center;
  Kit::LabelHandle hint = Kit::Label(wrap, "Hint", "", hintStyle, At({0.5f, 0}, {kContentWidth, 120}, {0, 1240}, {0.5f, 0}));
  Kit::ButtonHandle go = Kit::PrimaryButton(wrap, "Next", "Next", At({0.5f, 1}, {600, kButtonHeight}, {0, -96}, {0.5f, 1}));
  Kit::OnTap(go, screen, [&screen, next] { (screen.*next)(); });
  TextStyle tapStyle = Caption();
  tapStyle.align = HAlign::Center;
  Kit::Label(wrap, "TapHint", "Tap anywhere to go on", tapStyle, At({0.5f, 1}, {kContentWidth, 48}, {0, -40}, {0.5f, 1}));
  wrap.view.SetActive(false);
  return {wrap.view, anywhere, go.button, heading, count, stage, hint};
}

Reveal BuildCardReveal(View& root, StoreComponent& screen) {
  Reveal r = RevealOverlay(root, "moveCardWrap", "Your new cards", screen, &StoreComponent::ShowNextCard);
  r.hint.text.SetText("Added to your collection");
  r.hint.text.style.color = kMuted;
  // An empty Ref skips this block: moveCardView stays as it was, while the wrap and the count are
  // still joined to the screen below.
  if (Ref<RenderMoveCard> card = Pieces::ScaledMoveCard(r.stage, "moveCardView", At({0.5f, 0}, {Pieces::kMoveCardWidth, Pieces::kMoveCardHeight}, {0, 120}, {0.5f, 0}), 600)) {
    card->shouldAnimate = true;  // each card drops in
    card->GetView().SetActive(false);
    screen.moveCardView = card;
  }
  screen.moveCardWrap = r.wrap;
  screen.cardCountText = r.count.text;
  return r;
}

// The title is left empty and handed to the screen with the hint and the count, unlike the card
// reveal, whose title and hint are fixed while building.
Reveal BuildGearPreview(View& root, StoreComponent& screen) {
  Reveal r = RevealOverlay(root, "gearPreviewWrap", "", screen, &StoreComponent::ShowNextGear);
  Ref<RenderWrestlerAvatar> figure = Pieces::Figure(r.stage, "gearFigure", At({0.5f, 0}, {600, 900}, {0, 40}, {0.5f, 0}));
  if (figure) {
    // The gear component sits on the stage and not on the figure it dresses, so hiding the figure
    // does not switch the component off with it.
    RenderWrestlerGear& gear = r.stage.AddComponent<RenderWrestlerGear>();
    gear.wrestlerAvatarObj = figure->GetView();
    figure->GetView().SetActive(false);
    screen.gearView = gear;
  }
  screen.gearPreviewWrap = r.wrap;
  screen.gearPreviewTitle = r.title.text;
  screen.gearHint = r.hint.text;
  screen.gearCountText = r.count.text;
  return r;
}
}  // namespace

// The StoreComponent must exist before the builders that store views in it and bind taps to it,
// and the body is created before the dialogs and reveals that cover it.
StoreScreen BuildStoreScreen(View& root) {
  root.rect = RectTransform::Fill();
  StoreComponent& screen = root.AddComponent<StoreComponent>();
  root.AddComponent<API::Gear::GetGearPacks::Request>();
  root.AddComponent<API::Gear::BuyGearPack::Request>();
  root.AddComponent<API::MoveCard::BuyMoveCardPack::Request>();
  // The offers sit in "Frame/Body", the pop-ups and reveals over it.
  View& body = root.CreateChild("Frame", RectTransform::Fill()).CreateChild("Body", RectTransform::Fill());
  BuildCardPack(body, screen);
  BuildCollection(body);
  RenderGearPacks& packs = BuildGearPacks(body);

  Kit::ConfirmHandle cards = Confirm(root, "confirmPurchaseModal", "Buy a card pack",
                                     "Buy " + std::to_string(kCardPackSize) + " move cards for " + kCardPackPrice + " coins?",
                                     "AttemptBuyMoveCardPack", screen, &StoreComponent::AttemptBuyMoveCardPack,
                                     "CancelMoveCardPackCheck", &StoreComponent::CancelMoveCardPackCheck);
  screen.confirmPurchaseModal = cards.view;
  Kit::ConfirmHandle gear = Confirm(root, "confirmPackPurchaseModal", "Buy a gear pack", "", "AttemptBuyGearPack", screen,
                                    &StoreComponent::AttemptBuyGearPack, "CancelGearPackCheck", &StoreComponent::CancelGearPackCheck);
  // The gear message starts empty, so its text is handed over too; the card message needs no such
  // field, being complete already: "Buy 5 move cards for 2,500 coins?"
  screen.confirmPackPurchaseModal = gear.view;
  screen.confirmPackText = gear.message.text;

  Reveal cardReveal = BuildCardReveal(root, screen);
  Reveal gearReveal = BuildGearPreview(root, screen);
  // A Reveal's members are references, so the addresses taken here are those of the components in
  // the tree and stay good after the local Reveal is gone. The card's buttons come before the
  // gear's in both lists.
  return {screen,
          packs,
          {&cards.confirm.button, &gear.confirm.button},
          {&cardReveal.tapAnywhere, &cardReveal.next, &gearReveal.tapAnywhere, &gearReveal.next}};
}

// Ties the taps to the row's own RenderGearPack and not to the screen, so each row answers for the
// pack it shows.
void BuildGearPackRow(View& root) {
  root.rect = At({0, 0}, {kContentWidth, kGearRowHeight});
  auto& panel = root.AddComponent<Image>(kSurface);
  panel.cornerRadius = kPanelRadius;
  RenderGearPack& row = root.AddComponent<RenderGearPack>();
  // The pack's first piece on its family's body, in a spot of its own.
  Kit::Panel(root, "Spot", At({0, 0.5f}, {260, 260}, {24, 0}, {0, 0.5f}), kRaised, 130);
  // Centred on the spot: 54 + 200 / 2 = 154, and 24 + 260 / 2 = 154. At 300 high the figure stands
  // 20 out of the disc above and below.
  Ref<RenderWrestlerAvatar> figure = Pieces::Figure(root, "packFigure", At({0, 0.5f}, {200, 300}, {54, 0}, {0, 0.5f}));
  if (figure) {
    RenderWrestlerGear& gear = root.AddComponent<RenderWrestlerGear>();
    gear.wrestlerAvatarObj = figure->GetView();
    figure->GetView().SetActive(false);
    row.packGearView = gear;
  }
  const float textLeft = 312, textWidth = kContentWidth - textLeft - 32;
  row.packTitle = Kit::Label(root, "packTitle", "", Heading(kBodySize, kText), At({0, 0}, {textWidth, 56}, {textLeft, 32}, {0, 0})).text;
  TextStyle description = Small();
  description.valign = VAlign::Top;
  row.packDescription =
      Kit::Label(root, "packDescription", "", description, At({0, 0}, {textWidth, 100}, {textLeft, 96}, {0, 0})).text;
  // Two halves and one gap make up the text width: Preview starts at textLeft, Buy ends 32 from
  // the right edge, and kGap is left between them.
  const float half = (textWidth - kGap) / 2;
  Kit::ButtonHandle preview = Kit::SecondaryButton(root, "PreviewPack", "Preview", At({0, 1}, {half, kButtonHeight}, {textLeft, -32}, {0, 1}));
  Kit::ButtonHandle buy = Kit::PrimaryButton(root, "BuyPack", "Buy", At({1, 1}, {half, kButtonHeight}, {-32, -32}, {1, 1}));
  Kit::OnTap(preview, row, [&row] { row.PreviewPack(); });
  Kit::OnTap(buy, row, [&row] { row.BuyPack(); });
}
