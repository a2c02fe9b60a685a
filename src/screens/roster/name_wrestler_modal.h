#pragma once
// NameWrestlerModal: the pop-up in which the player names a wrestler. An
// empty name is refused here; any other goes to the server, whose refusal
// shows in the loader. An accepted name is reported through
// OnWrestlerNamedEvent (the opener passes it on), then the pop-up closes.
#include <string>

#include "api/events.h"
#include "core/opened_screens.h"
#include "platform/ref.h"

class Text;
class TextInput;

class NameWrestlerModal : public NameWrestlerModalBase {
 public:
  static constexpr const char* kRegistering = "Registering new wrestler name...";
  static constexpr const char* kNamingIssue = "Naming issue found...";
  static constexpr const char* kEnterAName = "Enter a name.";
  static constexpr const char* kAccepted = "Name accepted!";

  Ref<TextInput> nameText;
  Ref<View> errorTextWrap;
  Ref<Text> ErrorText;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;

  // The confirm button: sends the typed name.
  void AttemptNameWrestler();
  // Shows `text` in the pop-up's error line.
  void SetError(const std::string& text);
  void Render() {}
  void Destroy() { GetView().Destroy(); }
};
