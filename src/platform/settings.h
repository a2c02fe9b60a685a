#pragma once
// Stored settings: a persistent key/value store of text and whole-number
// values. A key holds one value of one kind; reading it as the other kind
// gives the fallback, as reading a missing key does.
//
// The client reaches one store through Settings::Current(): the app installs
// the file store of the server it plays against; until something is
// installed, Current() is a process-wide in-memory store, so code and tests
// that never install one still run.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Settings {
 public:
  virtual ~Settings() = default;

  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  static Settings& Current();
  // Installs `store` as the current one (null puts back the in-memory
  // default). The caller may keep a reference; the store lives while either
  // holds it.
  static void SetCurrent(std::shared_ptr<Settings> store);
};
