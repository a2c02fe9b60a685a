/*
 * Fills the profile texts from the user held by Config and opens two addresses kept in Settings.
 * Render decides the link buttons first, then writes whichever parts of the user are present. The
 * open handlers look their address up again at the tap, under the same keys, so an empty one opens
 * nothing.
 */
#include "screens/inbox/user_profile_component.h"

#include <string>
#include <string_view>

#include "core/config.h"
#include "core/setting_keys.h"
#include "core/view_helpers.h"
#include "models/coin.h"
#include "models/user.h"
#include "platform/browser.h"
#include "platform/culture.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace {
void SetNumber(const Ref<Text>& text, int32_t value) {
  if (text) text->SetText(FormatNumber(value, "n0"));
}
bool HasAddress(std::string_view key) { return !Settings::Current().GetString(key).empty(); }
void OpenAddress(std::string_view key) {
  std::string url = Settings::Current().GetString(key);
  if (!url.empty()) Browser::Open(url);
}
}  // namespace

void UserProfileComponent::Render() {
  // Done before the user check, so the link buttons are right even when no user is held.
  SetShown(supportBtn, HasAddress(SettingKeys::kSupportUrl));
  SetShown(discordBtn, HasAddress(SettingKeys::kCommunityChatUrl));
  Config* config = Config::Instance();
  Ptr<Models::User> user = config ? config->GetUser() : nullptr;
  if (!user) return;
  if (OrgNameText) OrgNameText->SetText(user->name);
  // The balance and the season stats may each be null; their texts then keep what they showed.
  if (user->currentBalance) SetNumber(currentBalanceText, user->currentBalance->newBalance);
  if (const Ptr<Models::UserSeasonStats>& stats = user->userSeasonStats) {
    SetNumber(winsText, stats->wins);
    SetNumber(lossText, stats->loss);
    SetNumber(earningsText, stats->earnings);
  }
}

void UserProfileComponent::ShowSettings() { SetShown(settingsModal, true); }
void UserProfileComponent::HideSettings() { SetShown(settingsModal, false); }
void UserProfileComponent::OpenSupport() { OpenAddress(SettingKeys::kSupportUrl); }
void UserProfileComponent::OpenDiscord() { OpenAddress(SettingKeys::kCommunityChatUrl); }
