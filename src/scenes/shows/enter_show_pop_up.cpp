/*
 * Puts together the show entry pop-up: the screen component and its two requests on the root, then
 * the framed card list, then the fee prompt. The prompt is wired to the same screen, so its
 * buttons and its field all call back into that one component. The caller gets the screen and the
 * list back for its bindings.
 */
#include "scenes/shows/enter_show_pop_up.h"

#include <string>

#include "api/show.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/field_prompt.h"
#include "scenes/shows/show_card_list.h"
#include "screens/shows/enter_show_modal.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

namespace {
constexpr Vec2 kPanelSize{1000, 1600};

void BuildFeePrompt(View& root, EnterShowModal& screen) {
  Pieces::FieldPromptHandle prompt = Pieces::FieldPrompt(
      root, "entryFeeModal",
      {.title = "Entry fee",
       .hint = "This show asks you to name your entry fee. Every fee goes into the card's purse, which its winners share.",
       .placeholder = "Coins, like 1,500",
       .characterLimit = 13,  // coins fit in ten digits and three separators
       .field = "entryFeeText",
       .errorWrap = "entryFeeErrorWrap",
       .errorText = "entryFeeErrorText",
       .cancel = "CancelEntryFee",
       .cancelLabel = "Cancel",
       .confirm = "SubmitEntryFee",
       .confirmLabel = "Enter Show"});
  // Submitting from the field does the same as the confirm button; the text passed along is
  // dropped, as the screen holds the field itself in `entryFeeText`.
  prompt.field.input.onSubmit.AddListener(screen, [&screen](std::string) { screen.SubmitEntryFee(); });
  Kit::Picture(prompt.field.view, "Coins", "icons/coins", At({1, 0.5f}, {72, 72}, {-kGap, 0}, {1, 0.5f}));
  screen.entryFeeText = prompt.field.input;
  screen.entryFeeErrorWrap = prompt.errorWrap;
  screen.entryFeeErrorText = prompt.errorText;
  Kit::OnTap(prompt.confirm, screen, [&screen] { screen.SubmitEntryFee(); });
  Kit::OnTap(prompt.cancel, screen, [&screen] { screen.CancelEntryFee(); });
  // Closing counts as cancelling, so both ways out of the prompt run the same code.
  Kit::OnTap(prompt.frame.close, screen, [&screen] { screen.CancelEntryFee(); });
  // Built hidden; the screen keeps the view so that it can be shown later.
  prompt.frame.view.SetActive(false);
  screen.entryFeeModal = prompt.frame.view;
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
  // The hint takes the top 48, so starting the list at 72 leaves 24 between them.
  RenderShowCards& list = ShowCardList(frame.body, Inset(0, 72, 0, 0), ShowCardRowButtons::Pick);

  BuildFeePrompt(root, screen);
  return {screen, list};
}
