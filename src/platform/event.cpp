/*
 * Numbers listeners from one counter shared by all Events, starting at 1.
 */
#include "platform/event.h"

namespace detail {
ListenerId NextListenerId() {
  static ListenerId next = 1;
  return next++;
}
}  // namespace detail
