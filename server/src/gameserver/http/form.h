#pragma once
// The posted form of one call. Every read checks its field: a missing field, a number
// that is not a whole number in range, or a text too long is refused with a message.
#include <cstdint>
#include <map>
#include <string>

namespace GameServer {

class Form {
 public:
  Form() = default;
  explicit Form(std::multimap<std::string, std::string> fields) : fields_(std::move(fields)) {}

  bool Has(const std::string& name) const { return fields_.count(name) > 0; }
  // A 32-bit whole number written in decimal.
  int32_t Int(const std::string& name) const;
  // Valid UTF-8 without control characters, at most `maxChars` characters.
  std::string Text(const std::string& name, size_t maxChars) const;

 private:
  const std::string& Raw(const std::string& name) const;
  std::multimap<std::string, std::string> fields_;
};

}  // namespace GameServer
