#pragma once
// RenderNewsItem: a news row with buttons, one for each thing the item links:
// the match (watched in the viewer, after every screen is closed), the promo
// and the show card (both opened over the inbox).
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class OpenPromoModal;
class OpenShowCardDetailsModal;
class Text;
namespace Models {
class NewsItem;
}

class RenderNewsItem : public Component {
 public:
  Ptr<Models::NewsItem> newsItem;
  Ref<Text> newsItemTitle, newsDescription;
  Ref<View> watchMatchBtn, watchPromoBtn, previewShowCardBtn;
  Ref<OpenShowCardDetailsModal> openShowCardDetailsModal;
  Ref<OpenPromoModal> openPromoModal;
  Ref<View> globalFlag;

  void Render();
  void CallMatchViewer();
  void CallPromoModal();
  void CallShowCardDetailsModal();
  void Destroy() { GetView().Destroy(); }
};
