#pragma once
// The all-shows pop-up's content, made in the scene: every show with its
// picture, its name and whether entering it asks a fee, each with a button to
// its match types. AllShowsList fetches the shows when the pop-up starts and
// clones one ShowItem row per show.
#include <string>

#include "api/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/template.h"
#include "platform/text.h"

class OpenShowMatchTypesModal;
class RenderShowImage;
namespace Models {
class Show;
}

class ShowItem : public Component {
 public:
  static constexpr const char* kAsksFee = "Asks an entry fee";
  static constexpr const char* kNoFee = "No entry fee asked";

  Ptr<Models::Show> show;
  Ref<Text> showNameText, entryFeeText;
  Ref<RenderShowImage> renderShowImage;
  Ref<OpenShowMatchTypesModal> openShowMatchTypesModal;

  void Render();
  void CallShowMatchTypesModal();
};

class AllShowsList : public Component {
 public:
  Template showTemplate;  // a row carrying a ShowItem
  Ref<View> scrollListContent;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;

  void AttemptGetShows();

 protected:
  void Start() override { AttemptGetShows(); }
};
