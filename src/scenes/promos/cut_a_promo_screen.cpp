/*
 * Builds a three-step form as a tree of views, and the card items its pickers list.
 * BuildCutAPromoScreen puts the screen component and three request components on the root, gives
 * the screen component references to the views it works with and wires the taps to its methods. Of
 * the steps, only the first starts visible: the later two, the pickers, the chosen panels and the
 * payment question are switched off while building. StartsCutAPromo makes the first Render call
 * from Start, so the references have to be set by then.
 */
#include "scenes/promos/cut_a_promo_screen.h"

#include <functional>
#include <string>

#include "api/wrestler.h"
#include "avatar/wrestler_card_component.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/wrestler_card.h"
#include "screens/promos/cut_a_promo_component.h"
#include "screens/roster/choose_wrestler_component.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

namespace {
constexpr float kWidth = kCanvasWidth - 2 * kMargin;
// kWidth is a step's width on the canvas and kInner what is left between the step's own margins,
// so positions inside a step start at kMargin again.
constexpr float kInner = kWidth - 2 * kMargin;
// The badge and heading end at 28 + 64 = 92, inside this header; the controls start 16 below it,
// at 116.
constexpr float kStepHeader = 100;

// The screen's first step runs once the screen is shown: the opener only clones it.
class StartsCutAPromo : public Component {
 public:
  // Set by the builder straight after the component is added; while it is empty, Start does
  // nothing.
  Ref<CutAPromoComponent> screen;

 protected:
  void Start() override {
    if (screen) screen->Render();
  }
};

// A numbered step: a surface panel with its number and heading.
View& Step(View& body, const std::string& name, const std::string& number, const std::string& heading, float top,
           float height) {
  // Steps have fixed tops and do not push each other down. The first runs from 164 to 464 and the
  // second starts at 500, a gap of 36, so a taller step means moving those below it.
  View& step = Kit::Panel(body, name, At({0, 0}, {kWidth, height}, {kMargin, top}, {0, 0}), kSurface, kPanelRadius).view;
  // A radius of 32, half the side of 64, makes the square panel a disc.
  Kit::ImageHandle badge = Kit::Panel(step, "Number", At({0, 0}, {64, 64}, {kMargin, 28}, {0, 0}), kAccent, 32);
  Kit::Label(badge, "Label", number, Style(kBodySize, kText, true, HAlign::Center), RectTransform::Fill());
  // The heading starts 96 further in, past the 64 wide badge and a gap of 32. Its width loses the
  // same 96, so its right edge stays on the inner margin.
  Kit::Label(step, "Heading", heading, Heading(kBodySize, kText), At({0, 0}, {kInner - 96, 64}, {kMargin + 96, 28}, {0, 0}));
  return step;
}

// What a step shows once its choice is made: the chosen name in gold on a raised panel.
Ref<Text> Chosen(View& step, const std::string& name, const std::string& caption, Ref<View>& field) {
  // This is the same rectangle that the choose button of the first step has, and that the two
  // buttons of the second step fill together, so the panel takes their place without moving
  // anything.
  Kit::ImageHandle chosen =
      Kit::Panel(step, name, At({0, 0}, {kInner, kButtonHeight}, {kMargin, kStepHeader + 16}, {0, 0}), kRaised, kButtonRadius, kGold, kOutline);
  Kit::Label(chosen, "Caption", caption, Heading(kCaptionSize, kMuted), At({0, 0.5f}, {260, 48}, {kMargin, 0}, {0, 0.5f}));
  TextStyle nameStyle = Heading(kBodySize, kGold, HAlign::Right);
  Kit::LabelHandle text = Kit::Label(chosen, "Name", "", nameStyle, At({1, 0.5f}, {kInner - 340, 64}, {-kMargin, 0}, {1, 0.5f}));
  // Hidden until a choice is made. The caller gets two references: the panel through field, to
  // show or hide it, and the empty name text as the result, to fill it.
  chosen.view.SetActive(false);
  field = chosen.view;
  return text.text;
}

// One style: its chosen look (an accent pill) and its resting look (a
// button), in one place; either tap chooses it (again).
struct StyleSpec {
  const char* key;    // "angry", "gloat", "inspiring"
  const char* label;  // what the player reads
  const char* hint;
};
// The order is part of the contract: a style's place plus one is the number given to SetPromoStyle
// (angry 1, gloat 2, inspiring 3), and the rows of fields in StyleToggles follow the same order.
constexpr StyleSpec kStyles[] = {
    {"angry", "Angry", "Threats"},
    {"gloat", "Gloat", "Bragging"},
    {"inspiring", "Inspiring", "Heart"},
};

void StyleToggles(View& step, CutAPromoComponent& screen) {
  // Three slots and the two gaps between them add up to exactly kInner.
  constexpr float kSlotWidth = (kInner - 2 * kGap) / 3, kSlotHeight = 160;
  // Pointers to the screen's own references, so the loop can fill them by index: the row is the
  // style, column 0 the chosen look and column 1 the resting one.
  Ref<View>* fields[][2] = {{&screen.angryOn, &screen.angryOff},
                            {&screen.gloatOn, &screen.gloatOff},
                            {&screen.inspiringOn, &screen.inspiringOff}};
  for (int32_t i = 0; i < 3; ++i) {
    const StyleSpec& look = kStyles[i];
    // Both looks share this slot. The last one, i = 2, starts two slots and two gaps after the
    // margin and so ends on the inner right margin.
    const RectTransform slot = At({0, 0}, {kSlotWidth, kSlotHeight}, {kMargin + i * (kSlotWidth + kGap), kStepHeader + 16}, {0, 0});
    Kit::ButtonHandle on = Kit::PrimaryButton(step, std::string(look.key) + "On", look.label, slot);
    Kit::ButtonHandle off = Kit::SecondaryButton(step, std::string(look.key) + "Off", look.label, slot);
    for (Kit::ButtonHandle* b : {&on, &off}) {
      // The label moves up to make room for the hint: it takes 28 to 100 and the hint 96 to 144 of
      // the slot's 160.
      b->label.view.rect = At({0, 0}, {kSlotWidth, 72}, {0, 28}, {0, 0});
      TextStyle hint = Style(kCaptionSize, b == &on ? kText : kMuted, false, HAlign::Center);
      hint.wrap = false;
      Kit::Label(*b, "Hint", look.hint, hint, At({0, 0}, {kSlotWidth, 48}, {0, 96}, {0, 0}));
      // Captured by value, since the lambda runs long after the loop has ended; the screen is
      // captured by reference.
      const int32_t style = i + 1;
      Kit::OnTap(*b, screen, [&screen, style] { screen.SetPromoStyle(style); });
    }
    *fields[i][0] = on.view;
    *fields[i][1] = off.view;
  }
}

// A picker over the whole screen: a back button that closes it, a hint and
// the list. Returns the frame's body.
View& Picker(View& root, const std::string& name, const std::string& title, Ref<View>& field,
             std::function<void()> close, CutAPromoComponent& screen) {
  // The frame is a child of the root and not of the form's body, which lets it cover the form's
  // title and back button too.
  Kit::ScreenFrameHandle frame = Kit::ScreenFrame(root, name, title, true);
  // The back button is named after the method it calls. Any name other than "pickMyWrestlerModal"
  // gets the public picker's, so a third picker would need its own case.
  frame.back->view.SetName(name == "pickMyWrestlerModal" ? "HideMyPicker" : "HidePublicPicker");
  Kit::OnTap(*frame.back, screen, std::move(close));
  frame.view.SetActive(false);
  field = frame.view;
  return frame.body;
}
}  // namespace

CutAPromoComponent& BuildCutAPromoScreen(View& root) {
  root.rect = RectTransform::Fill();
  CutAPromoComponent& screen = root.AddComponent<CutAPromoComponent>();
  root.AddComponent<API::Wrestler::GetMyWrestlers::Request>();
  root.AddComponent<API::Wrestler::GetWrestlersToCutPromoOn::Request>();
  root.AddComponent<API::Wrestler::CutPromo::Request>();
  // The reference is assigned after AddComponent returns, which works because Start runs later,
  // when the screen is shown.
  root.AddComponent<StartsCutAPromo>().screen = screen;

  Kit::ScreenFrameHandle frame = Kit::ScreenFrame(root, "Frame", "Cut a Promo", true);
  frame.back->view.SetName("Destroy");
  // Back on the form itself destroys the screen, while back in a picker only calls that picker's
  // hide method.
  Kit::OnTap(*frame.back, screen, [&screen] { screen.Destroy(); });
  View& body = frame.body;
  Kit::Label(body, "Hint", "Grab the microphone: one of your wrestlers calls someone out. A good promo makes the crowd care.",
             Small(), At({0, 0}, {kWidth, 100}, {kMargin, 32}, {0, 0}));

  // 1: the speaker.
  View& mine = Step(body, "setMyWrestler", "1", "Who speaks", 164, 300);
  Kit::ButtonHandle pickMine = Kit::PrimaryButton(mine, "pickMyWrestlerBtn", "Choose Your Wrestler",
                                                  At({0, 0}, {kInner, kButtonHeight}, {kMargin, kStepHeader + 16}, {0, 0}));
  Kit::OnTap(pickMine, screen, [&screen] { screen.AttemptGetMyWrestlers(); });
  screen.pickMyWrestlerBtn = pickMine.view;
  // Fills two fields in one call: the panel goes to myWrestlerView through the last argument, and
  // the name's text is the result.
  screen.myWrestleName = Chosen(mine, "myWrestlerView", "Speaking", screen.myWrestlerView);
  screen.setMyWrestler = mine;

  // 2: the target, a named wrestler or everyone.
  View& target = Step(body, "setPublicWrestler", "2", "Who to call out", 500, 300);
  // Two halves and one gap make kInner, so the pair lines up with the full-width button of the
  // first step.
  const float half = (kInner - kGap) / 2;
  Kit::ButtonHandle pickTarget = Kit::PrimaryButton(target, "pickPublicWrestlerBtn", "Find a Wrestler",
                                                    At({0, 0}, {half, kButtonHeight}, {kMargin, kStepHeader + 16}, {0, 0}));
  Kit::ButtonHandle everyone = Kit::SecondaryButton(target, "pickEveryoneWrestlerBtn", "Everyone",
                                                    At({0, 0}, {half, kButtonHeight}, {kMargin + half + kGap, kStepHeader + 16}, {0, 0}));
  Kit::OnTap(pickTarget, screen, [&screen] { screen.ShowPublicPicker(); });
  Kit::OnTap(everyone, screen, [&screen] { screen.ChooseEveryone(); });
  screen.pickPublicWrestlerBtn = pickTarget.view;
  screen.pickEveryoneWrestlerBtn = everyone.view;
  screen.publicWrestleName = Chosen(target, "publicWrestlerView", "Calling out", screen.publicWrestlerView);
  // Steps two and three are hidden here but keep their places; the screen component holds the
  // references needed to show them.
  target.SetActive(false);
  screen.setPublicWrestler = target;

  // 3: the style.
  View& style = Step(body, "setPromoStyle", "3", "Style", 836, 340);
  StyleToggles(style, screen);
  style.SetActive(false);
  screen.setPromoStyle = style;

  // The pickers.
  View& myBody = Picker(root, "pickMyWrestlerModal", "Your Wrestlers", screen.pickMyWrestlerModal,
                        [&screen] { screen.HideMyPicker(); }, screen);
  Kit::Label(myBody, "Hint", "Only named wrestlers can cut a promo. Tap one to hand them the microphone.", Small(),
             At({0, 0}, {kWidth, 100}, {kMargin, 32}, {0, 0}));
  // The list starts at 156, which is 24 below the hint that ends at 32 + 100 = 132.
  Kit::ScrollListHandle myList = Kit::ScrollList(myBody, "MyWrestlers", Inset(kMargin, 156, kMargin, 0));
  screen.scrollListContentMy = myList.content;

  View& publicBody = Picker(root, "pickPublicWrestlerModal", "Call Someone Out", screen.pickPublicWrestlerModal,
                            [&screen] { screen.HidePublicPicker(); }, screen);
  // The field gives up this width and one gap, and the button is anchored to the right margin, so
  // the two fill the row between the margins.
  constexpr float kSearchButton = 260;
  Kit::InputFieldHandle search = Kit::InputField(publicBody, "searchField", "Wrestler name",
                                                 At({0, 0}, {kWidth - kSearchButton - kGap, kButtonHeight}, {kMargin, 32}, {0, 0}), 24);
  // Submitting the field and tapping "Search" run the same method. The submitted text is dropped
  // here, as the method takes no argument.
  search.input.onSubmit.AddListener(screen, [&screen](std::string) { screen.AttemptGetWrestlersToCutPromoOn(); });
  screen.searchField = search.input;
  Kit::ButtonHandle find = Kit::PrimaryButton(publicBody, "AttemptGetWrestlersToCutPromoOn", "Search",
                                              At({1, 0}, {kSearchButton, kButtonHeight}, {-kMargin, 32}, {1, 0}));
  Kit::OnTap(find, screen, [&screen] { screen.AttemptGetWrestlersToCutPromoOn(); });
  // The 4 is only wording; nothing in this builder counts letters. The line has its own space from
  // 168 to 224, above the list at 240, so showing it does not shift the results.
  Kit::LabelHandle error = Kit::Label(publicBody, "keywordLengthError", "Type at least 4 letters of a name.", Small(kWarn),
                                      At({0, 0}, {kWidth, 56}, {kMargin, 168}, {0, 0}));
  error.view.SetActive(false);
  screen.keywordLengthError = error.view;
  Kit::ScrollListHandle publicList = Kit::ScrollList(publicBody, "PublicWrestlers", Inset(kMargin, 240, kMargin, 0));
  screen.scrollListContentPublic = publicList.content;

  Kit::ConfirmHandle warning = Kit::ConfirmDialog(root, "showPaymentWarning", "Cut this promo?",
                                                  "A promo is paid from your coins, whatever the crowd thinks of it.",
                                                  "Cut Promo", "Cancel");
  warning.confirm.view.SetName("AttemptCutPromo");
  warning.cancel.view.SetName("CancelPromoSubmit");
  Kit::OnTap(warning.confirm, screen, [&screen] { screen.AttemptCutPromo(); });
  // Cancel and the close button both end in CancelPromoSubmit, so there is one way to back out of
  // the payment; only the confirm button reaches AttemptCutPromo.
  Kit::OnTap(warning.cancel, screen, [&screen] { screen.CancelPromoSubmit(); });
  Kit::OnTap(warning.close, screen, [&screen] { screen.CancelPromoSubmit(); });
  warning.view.SetActive(false);
  screen.showPaymentWarning = warning.view;
  return screen;
}

void BuildPromoPickerItem(View& root) {
  root.rect = At({0, 0}, {Pieces::kCardWidth, Pieces::kCardHeight});
  ChooseWrestlerComponent& item = root.AddComponent<ChooseWrestlerComponent>();
  // The rest is wired only if a card was made; without one the item has no wrestlerView and no
  // tap.
  if (Ref<WrestlerCardComponent> card = Pieces::WrestlerCard(root, "wrestlerView", RectTransform::Fill())) {
    item.wrestlerView = card->GetView();
    // The wrestler passed by the card's event is ignored: the item's own method is called without
    // it.
    card->OnWrestlerSelectedEvent.AddListener(item, [&item](Ptr<Models::Wrestler>) { item.WrestlerSelectedEvent(); });
    TextStyle hint = Style(kSmallSize, kAccent, true, HAlign::Right);
    hint.wrap = false;
    Kit::Label(card->GetView(), "Hint", "Tap to choose", hint, At({1, 1}, {400, 56}, {-kMargin, -kMargin}, {1, 1}));
  }
}
