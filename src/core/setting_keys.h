#pragma once
// The keys under which the client keeps its state in the stored settings.
#include <string_view>

namespace SettingKeys {
inline constexpr std::string_view kToken = "token";                        // text: the player's account token
inline constexpr std::string_view kTerms = "terms";                        // 1 once the terms were accepted
inline constexpr std::string_view kLastNewsCount = "lastNewsCount";        // news items at the last check
inline constexpr std::string_view kLastNewsID = "lastNewsID";              // last news item shown as a banner
inline constexpr std::string_view kFirstLoad = "firstLoad";                // "Y" after the roster's first load
inline constexpr std::string_view kSeenBeta = "seenBeta";                  // 1 once the beta notice was seen
inline constexpr std::string_view kTrainHelp = "trainHelp";                // 1 once training help was seen
inline constexpr std::string_view kSeenMergeTutorial = "seenMergeTutorial";  // 1 once the merge tutorial was seen
// Set by whoever runs the server; the profile hides the button of an absent one.
inline constexpr std::string_view kSupportUrl = "supportUrl";              // text: the support web page
inline constexpr std::string_view kCommunityChatUrl = "communityChatUrl";  // text: the community chat's invitation
}  // namespace SettingKeys
