#pragma once
// ShowCardComponent: one show card as a row: its show's name and picture,
// the show and draw dates, the number of entrants, a button to the show's
// match types and, where the row has both, the preview button of a drawn
// card or the withdraw button of an undrawn one (what they do is the
// scene's). Tapping the row reports the card.
#include <string>
#include <string_view>

#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/text.h"

class OpenShowMatchTypesModal;
class RenderShowImage;

class ShowCardComponent : public Component {
 public:
  Ptr<Models::ShowCard> showCard;
  Ref<View> ParentUIContainer;
  // entriesCount and drawDateText may be absent from a row's view.
  Ref<Text> entriesCount, showNameText, showDateText, drawDateText;
  Ref<RenderShowImage> renderShowImage;  // may be absent
  Ref<View> withdrawBtn, previewBtn;     // may be absent
  Events::RequestParent OnRequestParentEvent;
  ::ShowCardSelectedEvent OnShowCardSelectedEvent;
  Ref<OpenShowMatchTypesModal> openShowMatchTypesModal;

  // Without a card nothing happens.
  void Render();
  // Only a row with both buttons: a drawn card offers its preview, an
  // undrawn one its withdrawal (its preview button is left as it is).
  void checkPreviewWithdrawBtns();
  static std::string GetFormattedDate(const std::string& date, std::string_view format);
  void ShowCardSelectedEvent() { OnShowCardSelectedEvent.Invoke(showCard); }
  // Opens the match types of the card's show.
  void CallShowMatchTypesModal();
  void SetParent(Ref<View> view) { ParentUIContainer = view; }
  void Destroy() { GetView().Destroy(); }

 protected:
  void Start() override;
};
