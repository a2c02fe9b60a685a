/*
 * Keeps the process-wide store in a function-local static, created on first use and replaced
 * through the reference Installed() returns.
 */
#include "platform/settings.h"

#include "platform/memory_settings.h"

namespace {
std::shared_ptr<Settings>& Installed() {
  static std::shared_ptr<Settings> store = std::make_shared<MemorySettings>();
  return store;
}
}  // namespace

Settings& Settings::Current() { return *Installed(); }

void Settings::SetCurrent(std::shared_ptr<Settings> store) {
  Installed() = store ? std::move(store) : std::make_shared<MemorySettings>();
}
