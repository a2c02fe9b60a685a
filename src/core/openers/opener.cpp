/*
 * Lets wrestler openers stop before cloning, leaving a warning behind.
 */
#include "core/openers/opener.h"

#include "platform/log.h"

bool Opener::RequireWrestler(const Ptr<Models::Wrestler>& wrestler) {
  if (wrestler) return true;
  Log::Warning("Must set a wrestler.");
  return false;
}
