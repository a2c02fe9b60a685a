/*
 * Words the warning for a call whose request component is absent, deriving the call's name from
 * its path.
 */
#include "core/execute_call.h"

#include <cctype>
#include <string>

#include "platform/log.h"

namespace {
// "/api/wrestler/getMyWrestlers" reads as "GetMyWrestlers", the call's name.
std::string CallName(std::string_view path) {
  // A path without a slash is used whole; one ending in a slash gives an empty name.
  size_t slash = path.rfind('/');
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  // The cast matters: toupper is undefined for negative char values.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}
}  // namespace

void WarnMissingRequest(const Component& owner, std::string_view path) {
  Log::Warning(owner.GetView().Name() + " has no " + CallName(path) + " request component.");
}
