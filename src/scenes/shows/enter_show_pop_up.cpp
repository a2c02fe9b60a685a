#include "scenes/shows/enter_show_pop_up.h"

#include <string>

#include "api/show.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/shows/show_card_list.h"
#include "screens/shows/enter_show_modal.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

namespace {
constexpr Vec2 kPanelSize{1000, 1600};
constexpr float kFeeWidth = 888, kFeeHeight = 760, kFeeInner = kFeeWidth - 2 * kMargin;
// The prompt sits high, clear of the loader in the middle of the screen (and
// of a phone's keyboard), so its error line stays readable under both.
constexpr float kFeeTop = 160;
// Coins fit in ten digits and three separators.
constexpr size_t kFeeLimit = 13;

void BuildFeePrompt(View& root, EnterShowModal& screen) {
  Kit::ModalHandle prompt = Kit::ModalFrame(root, "entryFeeModal", "Entry fee", {kFeeWidth, kFeeHeight});
  prompt.panel.view.rect = At({0.5f, 0}, {kFeeWidth, kFeeHeight}, {0, kFeeTop}, {0.5f, 0});
  TextStyle hint = Small();
  hint.valign = VAlign::Top;
  Kit::Label(prompt.body, "Hint", "This show asks you to name your entry fee. Every fee goes into the card's purse, which its winners share.",
             hint, At({0, 0}, {kFeeInner, 128}));

  Kit::InputFieldHandle field =
      Kit::InputField(prompt.body, "entryFeeText", "Coins, like 1,500", At({0, 0}, {kFeeInner, 120}, {0, 144}), kFeeLimit);
  field.input.style = Style(kHeadingSize, kGold, true);
  field.input.onSubmit.AddListener(screen, [&screen](std::string) { screen.SubmitEntryFee(); });
  Kit::Picture(field.view, "Coins", "icons/coins", At({1, 0.5f}, {72, 72}, {-kGap, 0}, {1, 0.5f}));
  screen.entryFeeText = field.input;

  View& error = prompt.body.CreateChild("entryFeeErrorWrap", At({0, 0}, {kFeeInner, 64}, {0, 288}));
  Kit::Picture(error, "Icon", "icons/error", At({0, 0.5f}, {48, 48}, {0, 0}, {0, 0.5f}));
  TextStyle e = Style(kSmallSize, kLoss, true);
  e.wrap = false;
  screen.entryFeeErrorText = Kit::Label(error, "entryFeeErrorText", "", e, At({0, 0.5f}, {kFeeInner - 64, 56}, {64, 0}, {0, 0.5f})).text;
  error.SetActive(false);
  screen.entryFeeErrorWrap = error;

  const float half = (kFeeInner - kGap) / 2;
  Kit::ButtonHandle cancel =
      Kit::SecondaryButton(prompt.body, "CancelEntryFee", "Cancel", At({0, 1}, {half, kButtonHeight}, {0, 0}, {0, 1}));
  Kit::ButtonHandle submit =
      Kit::PrimaryButton(prompt.body, "SubmitEntryFee", "Enter Show", At({1, 1}, {half, kButtonHeight}, {0, 0}, {1, 1}));
  Kit::OnTap(submit, screen, [&screen] { screen.SubmitEntryFee(); });
  Kit::OnTap(cancel, screen, [&screen] { screen.CancelEntryFee(); });
  Kit::OnTap(prompt.close, screen, [&screen] { screen.CancelEntryFee(); });
  prompt.view.SetActive(false);
  screen.entryFeeModal = prompt.view;
}
}  // namespace

EnterShowPopUp BuildEnterShowPopUp(View& root) {
  root.rect = RectTransform::Fill();
  EnterShowModal& screen = root.AddComponent<EnterShowModal>();
  root.AddComponent<API::Show::GetShowsToEnter::Request>();
  root.AddComponent<API::Show::EnterShow::Request>();

  Kit::ModalHandle frame = Kit::ModalFrame(root, "Frame", "Enter a show", kPanelSize);
  frame.close.view.SetName("Destroy");
  Kit::OnTap(frame.close, screen, [&screen] { screen.Destroy(); });
  TextStyle s = Small();
  s.wrap = false;
  Kit::Label(frame.body, "Hint", "Pick a card. Entries close when its matches are drawn.", s, Kit::Strip(0, 48, 0, 0));
  RenderShowCards& list = ShowCardList(frame.body, Inset(0, 72, 0, 0), ShowCardRowButtons::Pick);

  BuildFeePrompt(root, screen);
  return {screen, list};
}
