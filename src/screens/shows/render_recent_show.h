#pragma once
// RenderRecentShow: one show that has taken place: its picture, its name and
// when it ran ("Jan 06 07:05 PM"); tapping it opens the card's details.
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/text.h"
#include "platform/view.h"

class OpenShowCardDetailsModal;
class RenderShowImage;
namespace Models {
class ShowCard;
}

class RenderRecentShow : public Component {
 public:
  Ptr<Models::ShowCard> showCard;
  Ref<Text> timesText;
  Ref<RenderShowImage> renderShowImage;
  Ref<OpenShowCardDetailsModal> openShowCardDetailsModal;
  // The show's name beside its picture, where the row has one.
  Ref<Text> showNameText;

  // Without a card nothing happens.
  void Render();
  void CallShowCardDetailsModal();
  static std::string GetFormattedDate(const std::string& date, std::string_view format);
  void Destroy() { GetView().Destroy(); }
};
