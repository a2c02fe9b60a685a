#pragma once
// UserProfileComponent: the player's own profile: roster name, balance and
// season record from the held user, filled once when it opens (the header's
// pill follows later changes), a settings pop-up, and the support page and
// the community chat's invitation, opened in the system browser. Each of the
// two addresses comes from the played server's settings; a button whose
// address is not set stays hidden.
#include "core/opened_screens.h"
#include "platform/ref.h"

class Text;

class UserProfileComponent : public UserProfileComponentBase {
 public:
  Ref<Text> OrgNameText, currentBalanceText, winsText, earningsText, lossText;
  Ref<View> supportBtn, discordBtn, settingsBtn;
  Ref<View> settingsModal;

  void Render() override;
  void ShowSettings();
  void HideSettings();
  void OpenSupport();
  void OpenDiscord();
  void Destroy() { GetView().Destroy(); }
};
