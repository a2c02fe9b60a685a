#pragma once
// RenderNewsItemNoBtn: a news row that links nothing: its title, its text and
// the flag of news for everybody.
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class Text;
namespace Models {
class NewsItem;
}

class RenderNewsItemNoBtn : public Component {
 public:
  Ptr<Models::NewsItem> newsItem;
  Ref<Text> newsItemTitle, newsDescription;
  Ref<View> globalFlag;

  void Render();
  void Destroy() { GetView().Destroy(); }
};
