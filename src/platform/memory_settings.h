#pragma once
// Settings held in memory only: the store of tests, and the base of the file
// store, which keeps the same map and writes it out after every change.
#include <map>
#include <variant>

#include "platform/settings.h"

class MemorySettings : public Settings {
 public:
  using Value = std::variant<std::string, int32_t>;
  using Map = std::map<std::string, Value, std::less<>>;

  MemorySettings() = default;
  explicit MemorySettings(Map values) : values_(std::move(values)) {}

  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetString(std::string_view key, std::string_view value) override;
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const override;
  void SetInt(std::string_view key, int32_t value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;

  const Map& Values() const { return values_; }

 protected:
  // Replaces every value without calling Changed (a store being loaded).
  void ReplaceAll(Map values) { values_ = std::move(values); }

 private:
  void Put(std::string_view key, Value value);
  Map values_;
};
