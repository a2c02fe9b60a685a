/*
 * Builds the inbox's three kinds of row on a panel from RowPanel, each returning its component
 * with the text and view fields filled. The two news rows take title, flag and description from
 * Texts, and the one with links adds a line of buttons whose taps call the row's own methods.
 * Texts start empty, and the flag, buttons and amounts start hidden, until the row is given its
 * item. The promo and show card openers are added here without their templates, which the caller
 * has to set.
 */
#include "scenes/inbox/inbox_rows.h"

#include "core/openers/open_promo_modal.h"
#include "core/openers/open_show_card_details_modal.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/shell/shell.h"
#include "screens/inbox/render_coin_transaction.h"
#include "screens/inbox/render_news_item.h"
#include "screens/inbox/render_news_item_no_btn.h"

using namespace Theme;
using Kit::At;

namespace {
constexpr float kWidth = kCanvasWidth - 2 * kMargin;
constexpr float kInner = kWidth - 2 * kMargin;
constexpr float kTextHeight = 104;  // two lines of the description
// From top to bottom: 32 of padding, the title's 56, 8 of air, the description's 104 and 32 again,
// 232 in all. Texts places its labels by the same numbers, so change them together.
constexpr float kPlainHeight = 32 + 56 + 8 + kTextHeight + 32;
constexpr float kButtonsHeight = kTouch;
// The buttons begin 8 above the plain row's end, so this height leaves kGap below them.
constexpr float kLinkedHeight = kPlainHeight + kButtonsHeight + kGap - 8;
constexpr float kFlagWidth = 248;

View& RowPanel(View& root, float height) {
  root.rect = At({0, 0}, {kWidth, height});
  auto& panel = root.AddComponent<Image>(kSurface);
  panel.cornerRadius = kPanelRadius;
  return root;
}

struct NewsTexts {
  Ref<Text> title, description;
  Ref<View> flag;
};
// Title, the everybody flag at the right and the description under them.
NewsTexts Texts(View& root) {
  // The title stops one gap short of the flag even while the flag is hidden, so showing the flag
  // moves nothing.
  Kit::LabelHandle title = Kit::Label(root, "newsItemTitle", "", Heading(kSmallSize, kGold),
                                      At({0, 0}, {kInner - kFlagWidth - kGap, 56}, {kMargin, 32}, {0, 0}));
  Kit::BadgeHandle flag = Kit::Badge(root, "globalFlag", "Everyone", kGold, At({1, 0}, {kFlagWidth, 56}, {-kMargin, 32}, {1, 0}));
  flag.view.SetActive(false);
  TextStyle text = Body(kText);
  text.valign = VAlign::Top;
  text.size = kSmallSize;
  Kit::LabelHandle description =
      Kit::Label(root, "newsDescription", "", text, At({0, 0}, {kInner, kTextHeight}, {kMargin, 32 + 56 + 8}, {0, 0}));
  return {title.text, description.text, flag.view};
}
}  // namespace

RenderNewsItem& BuildNewsItemRow(View& root) {
  RowPanel(root, kLinkedHeight);
  RenderNewsItem& row = root.AddComponent<RenderNewsItem>();
  row.openPromoModal = AddShellPanelOpener<OpenPromoModal>(root);
  row.openShowCardDetailsModal = AddShellPanelOpener<OpenShowCardDetailsModal>(root);
  NewsTexts texts = Texts(root);
  row.newsItemTitle = texts.title;
  row.newsDescription = texts.description;
  row.globalFlag = texts.flag;

  // The buttons close up from the left, so one link sits where every link starts.
  View& buttons = root.CreateChild("Buttons", At({0, 0}, {kInner, kButtonsHeight}, {kMargin, kPlainHeight - 8}, {0, 0}));
  buttons.AddComponent<LayoutGroup>(LayoutKind::Horizontal, kGap);
  // Three buttons and two gaps fill the inner width exactly.
  const float width = (kInner - 2 * kGap) / 3;
  auto add = [&](const char* name, const char* label, bool primary, void (RenderNewsItem::*op)()) {
    const RectTransform slot = At({0, 0}, {width, kButtonsHeight});
    Kit::ButtonHandle b = primary ? Kit::PrimaryButton(buttons, name, label, slot) : Kit::SecondaryButton(buttons, name, label, slot);
    b.label.text.style.size = kSmallSize;
    // op is copied because it is a parameter of add and gone by the time of a tap; row is a
    // component on root and can be held by reference.
    Kit::OnTap(b, row, [&row, op] { (row.*op)(); });
    b.view.SetActive(false);
    return Ref<View>(b.view);
  };
  row.watchMatchBtn = add("watchMatchBtn", "Watch Match", true, &RenderNewsItem::CallMatchViewer);
  row.watchPromoBtn = add("watchPromoBtn", "Watch Promo", true, &RenderNewsItem::CallPromoModal);
  row.previewShowCardBtn = add("previewShowCardBtn", "Show Card", false, &RenderNewsItem::CallShowCardDetailsModal);
  return row;
}

RenderNewsItemNoBtn& BuildNewsItemNoBtnRow(View& root) {
  RowPanel(root, kPlainHeight);
  RenderNewsItemNoBtn& row = root.AddComponent<RenderNewsItemNoBtn>();
  NewsTexts texts = Texts(root);
  row.newsItemTitle = texts.title;
  row.newsDescription = texts.description;
  row.globalFlag = texts.flag;
  return row;
}

RenderCoinTransaction& BuildCoinTransactionRow(View& root) {
  constexpr float kHeight = 168, kAmountWidth = 320;
  RowPanel(root, kHeight);
  RenderCoinTransaction& row = root.AddComponent<RenderCoinTransaction>();
  TextStyle type = Style(kBodySize, kText, true);
  type.wrap = false;
  row.coinTypeName = Kit::Label(root, "coinTypeName", "", type, At({0, 0}, {kInner - kAmountWidth, 64}, {kMargin, 28}, {0, 0})).text;
  row.coinDateText = Kit::Label(root, "coinDateText", "", Caption(), At({0, 0}, {kInner - kAmountWidth, 48}, {kMargin, 96}, {0, 0})).text;
  TextStyle amount = Style(kBodySize, kLoss, true, HAlign::Right);
  amount.wrap = false;
  const RectTransform amountSlot = At({1, 0}, {kAmountWidth, 64}, {-kMargin, 28}, {1, 0});
  Kit::LabelHandle red = Kit::Label(root, "coinAmountRedText", "", amount, amountSlot);
  // The red label has to be built before the style is recoloured. The two amounts share one slot,
  // so the row is to activate just one of them.
  amount.color = kGain;
  Kit::LabelHandle green = Kit::Label(root, "coinAmountGreenText", "", amount, amountSlot);
  red.view.SetActive(false);
  green.view.SetActive(false);
  row.coinAmountRedText = red.text;
  row.coinAmountGreenText = green.text;
  // The balance after the transaction, with its coins icon.
  TextStyle balance = Style(kCaptionSize, kMuted, true, HAlign::Right);
  balance.wrap = false;
  // The number ends 52 before the margin: 40 for the coins icon and 12 between. Its box spans 96
  // to 144 and the icon 100 to 140, so both are centred on 120.
  Kit::LabelHandle after =
      Kit::Label(root, "newBalanceText", "", balance, At({1, 0}, {kAmountWidth - 52, 48}, {-kMargin - 52, 96}, {1, 0}));
  Kit::Picture(root, "Coins", "icons/coins", At({1, 0}, {40, 40}, {-kMargin, 100}, {1, 0}));
  row.newBalanceText = after.text;
  return row;
}
