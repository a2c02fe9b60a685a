/*
 * Keeps one process-wide source function and runs it on each lookup, so the base URL is not cached
 * here.
 */
#include "api/server_address.h"

namespace API {
namespace {
std::function<std::string()>& Source() {
  static std::function<std::string()> source;
  return source;
}
}  // namespace

void SetServerAddressSource(std::function<std::string()> source) { Source() = std::move(source); }

std::optional<std::string> ServerAddress() {
  if (!Source()) return std::nullopt;
  return Source()();
}
}  // namespace API
