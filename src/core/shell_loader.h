#pragma once
// The shell's loader as screens call it: the message with an icon (see
// GameManager::CallLoader), or nothing while no shell is awake.
#include <string>

#include "core/game_manager.h"

inline void CallShellLoader(const std::string& text, int icon) {
  if (GameManager* shell = GameManager::Instance()) shell->CallLoader(text, icon);
}
