#pragma once
// The rule of a match as the player reads it, by the show slot's win
// condition: the match types list and the match screen say it alike.
#include <cstdint>

// The rule's text for win conditions 1 to 5; null for any other value, which
// leaves whatever text is shown unchanged.
inline const char* WinConditionText(int32_t winCondition) {
  switch (winCondition) {
    case 1: return "This match will be decided by Pinfall or Submission.";
    case 2: return "This match will be decided by throwing all the opponents over the top rope until one wrestler remains.";
    case 3: return "This match will be decided by Pinfall only.";
    case 4: return "This match will be decided by Submission only.";
    case 5: return "This match will be decided by escaping the cage first.";
    default: return nullptr;
  }
}
