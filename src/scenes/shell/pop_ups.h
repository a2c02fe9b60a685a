#pragma once
// The shell's pop-ups: the notification banner, the error pop-up and the
// loader (each on a host view that stays active, so its close timer runs to
// its end), and the cannot-afford pop-up that its opener clones.
#include "platform/template.h"

class GameManager;
class View;

void BuildBanner(View& root, GameManager& shell);
void BuildErrorModal(View& root, GameManager& shell);
void BuildLoader(View& root, GameManager& shell);
Template CantAffordTemplate();
