#pragma once
// The player's profile: the roster name, the balance, the season record,
// the support and community-chat buttons and the settings pop-up. Views are
// named after the fields that refer to them.
class UserProfileComponent;
class View;

UserProfileComponent& BuildUserProfileScreen(View& root);
