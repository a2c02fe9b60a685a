#pragma once
// SignUpComponent: the registration screen of the start scene. It takes a new
// player through four story pages, the terms of service and the choice of a
// roster name, registers the roster with the server and moves on to "Main".
// It carries the registration call's request component on its own view; its
// timers run on this component, which stays active while its loader is
// hidden, so every loader timer runs to its end.
#include <memory>
#include <string>

#include "api/events.h"
#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/text.h"
#include "platform/text_input.h"

namespace API::Session {
struct UserResponse;
}

class SignUpComponent : public Component {
 public:
  static constexpr double kLoaderTextSeconds = 2.0;
  static constexpr double kMainSceneDelaySeconds = 3.0;

  Ref<TextInput> OrgNameText;
  Ref<View> errorTextWrap;
  Ref<Text> ErrorText;
  Ref<View> signInLoader;
  Ref<Text> signInText;
  Ref<View> signInLoadingIcon;
  Ref<View> signInCheck;
  Ref<View> fullTerms;
  Ref<View> termsAcceptPanel;
  Ref<View> errorTerms;
  bool acceptedTerms = false;
  Ref<View> storyA, storyB, storyC, storyD;
  int storyCount = 0;
  Events::User OnGetNewTokenSuccessful;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;

  // Advances the story by one page; from the last page it goes on to "Main".
  void GoNext();
  void ShowFullTerms();
  void HideFullTerms();
  void AcceptTermsOfService();
  // Checks the terms and the name, then registers the name with the server.
  void AttemptGetNewToken();
  void SetSignInText(const std::string& text);
  void SetError(const std::string& text);
  void GoToMainScene();
  // Sequence: hides the loader 2 s after it is started.
  Sequence WaitForLoaderText();
  // Sequence: loads "Main" 3 s after it is started.
  Sequence WaitForMainScene();
  // Whether a registration is waiting for its reply.
  bool Registering() const { return registering_; }

 private:
  void GetNewTokenParsed(const std::shared_ptr<API::Session::UserResponse>& response);
  void GetNewTokenServerFailure();
  void GetNewTokenLogicFailure(const Ptr<HttpResponse>& response);
  void ShowSpinner(bool spinner);

  bool registering_ = false;
};
