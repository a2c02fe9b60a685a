#pragma once
// A small JSON value for building replies: objects keep their members in insertion order,
// so replies read in the order the code writes them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace GameServer {

class Json {
 public:
  enum class Type { Null, Bool, Int, Float, Text, Array, Object };

  Json() = default;  // null
  Json(std::nullptr_t) {}
  Json(bool b) : type_(Type::Bool), int_(b) {}
  Json(int v) : type_(Type::Int), int_(v) {}
  Json(int64_t v) : type_(Type::Int), int_(v) {}
  Json(double v) : type_(Type::Float), float_(v) {}
  Json(std::string s) : type_(Type::Text), text_(std::move(s)) {}
  Json(const char* s) : type_(Type::Text), text_(s) {}

  static Json Object() { return Json(Type::Object); }
  static Json Array() { return Json(Type::Array); }

  Type type() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }

  // Objects: sets a member, replacing one of the same key. Returns *this for chaining.
  Json& Set(const std::string& key, Json value);
  // Arrays: appends an element.
  Json& Push(Json value);
  size_t Size() const { return type_ == Type::Array ? items_.size() : members_.size(); }

  std::string Dump() const;
  void DumpTo(std::string& out) const;

 private:
  explicit Json(Type t) : type_(t) {}
  Type type_ = Type::Null;
  int64_t int_ = 0;
  double float_ = 0;
  std::string text_;
  std::vector<Json> items_;
  std::vector<std::pair<std::string, Json>> members_;
};

// Appends `text` as a quoted JSON string with every needed escape.
void AppendJsonString(std::string& out, const std::string& text);

}  // namespace GameServer
