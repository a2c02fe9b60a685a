/*
 * Reads and writes settings in a map whose values are either text or a 32-bit integer. Reads hand
 * back the caller's fallback when the key is missing or holds the other type; both setters go
 * through Put, which overwrites or inserts.
 */
#include "platform/memory_settings.h"

std::string MemorySettings::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it != values_.end())
    if (auto* text = std::get_if<std::string>(&it->second)) return *text;
  return std::string(fallback);
}

int32_t MemorySettings::GetInt(std::string_view key, int32_t fallback) const {
  auto it = values_.find(key);
  if (it != values_.end())
    if (auto* number = std::get_if<int32_t>(&it->second)) return *number;
  return fallback;
}

void MemorySettings::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

void MemorySettings::SetInt(std::string_view key, int32_t value) { Put(key, value); }

bool MemorySettings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemorySettings::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
}

void MemorySettings::Put(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    // Overwriting may switch an entry's type: after SetInt on a text key, GetString returns its
    // fallback.
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}
