#pragma once
// JSON documents and read-only nodes.
//
//   JsonDocument doc;
//   if (!doc.Parse(body)) { Log::Error(doc.Error()); return; }
//   Json root = doc.Root();
//   if (root["wrestlers"].HasValue())
//     for (Json w : root["wrestlers"].Elements()) ... w["name"].Text() ...
//   for (const JsonMember& m : root.Members()) ... m.key, m.value ...
//
// A JsonDocument owns one parsed text. Every Json node, member key and string
// view taken from it stays valid while the document lives and is not parsed
// again; a second text that must be read while the first is alive (the match
// script, carried as a string inside a reply) needs a JsonDocument of its own.
// A Json node is a small value (copy it freely). Looking up a member or element
// that does not exist gives a "missing" node, on which every query is safe:
// missing and JSON null both test IsNull(). Nothing here throws.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

enum class JsonKind { Missing, Null, Bool, Integer, Number, String, Array, Object };

std::string_view JsonKindName(JsonKind kind);

class JsonMember;
class JsonMemberRange;
class JsonElementRange;

class Json {
 public:
  Json() = default;  // a missing node

  JsonKind Kind() const;
  bool IsMissing() const { return !valid_; }
  // True for a missing node and for JSON null alike.
  bool IsNull() const;
  bool HasValue() const { return !IsNull(); }
  bool IsBool() const { return Kind() == JsonKind::Bool; }
  // Integer: a number written without fraction or exponent that fits 64 bits.
  // Number: any other number. IsNumeric covers both.
  bool IsInteger() const { return Kind() == JsonKind::Integer; }
  bool IsNumeric() const;
  bool IsString() const { return Kind() == JsonKind::String; }
  bool IsArray() const { return Kind() == JsonKind::Array; }
  bool IsObject() const { return Kind() == JsonKind::Object; }

  // Object member by exact key; missing when absent or when this is no object.
  Json operator[](std::string_view key) const;
  // Array element by position; missing when out of range or no array. Walks
  // the array from its start: loop with Elements() instead.
  Json operator[](size_t index) const;
  Json operator[](int index) const { return index < 0 ? Json() : (*this)[static_cast<size_t>(index)]; }
  // Element count of an array, member count of an object, 0 otherwise.
  size_t Count() const;

  JsonMemberRange Members() const;    // empty unless an object; document order
  JsonElementRange Elements() const;  // empty unless an array

  // Typed reads; each returns false (and leaves `out` alone) on another kind.
  bool GetBool(bool& out) const;
  bool GetInt64(int64_t& out) const;    // Integer kind only, within int64
  bool GetUint64(uint64_t& out) const;  // Integer kind only, within uint64
  bool GetDouble(double& out) const;    // any number
  bool GetString(std::string_view& out) const;

  // The value as text: a string's contents, a number in its shortest
  // round-trip form ("12", "0.5", "1e+21"), "true"/"false", empty for null or
  // missing, and the minified JSON text of an array or object.
  std::string Text() const;
  // The node's own JSON text, minified ("" for a missing node).
  std::string JsonText() const;

 private:
  friend class JsonDocument;
  friend class JsonMemberIterator;
  friend class JsonElementIterator;
  friend class JsonMemberRange;
  friend class JsonElementRange;
  // The parser's element (a document pointer and a tape position), kept as
  // bytes so that no user of this header sees the parser's headers.
  alignas(8) unsigned char element_[16] = {};
  bool valid_ = false;
};

class JsonMember {
 public:
  std::string_view key;
  Json value;
};

class JsonMemberIterator {
 public:
  JsonMember operator*() const;
  JsonMemberIterator& operator++();
  bool operator==(const JsonMemberIterator& other) const;
  bool operator!=(const JsonMemberIterator& other) const { return !(*this == other); }

 private:
  friend class JsonMemberRange;
  alignas(8) unsigned char iterator_[16] = {};
};

class JsonMemberRange {
 public:
  explicit JsonMemberRange(const Json& object) : object_(object) {}
  JsonMemberIterator begin() const;
  JsonMemberIterator end() const;

 private:
  Json object_;
};

class JsonElementIterator {
 public:
  Json operator*() const;
  JsonElementIterator& operator++();
  bool operator==(const JsonElementIterator& other) const;
  bool operator!=(const JsonElementIterator& other) const { return !(*this == other); }

 private:
  friend class JsonElementRange;
  alignas(8) unsigned char iterator_[16] = {};
};

class JsonElementRange {
 public:
  explicit JsonElementRange(const Json& array) : array_(array) {}
  JsonElementIterator begin() const;
  JsonElementIterator end() const;

 private:
  Json array_;
};

inline JsonMemberRange Json::Members() const { return JsonMemberRange(*this); }
inline JsonElementRange Json::Elements() const { return JsonElementRange(*this); }

class JsonDocument {
 public:
  JsonDocument();
  ~JsonDocument();
  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  // Parses `text` (copied; the caller's buffer may go away). Returns false on
  // a syntax error, too deep a nesting or a number out of range, with Error()
  // saying why; the root is then missing. Parsing again drops every node of
  // the previous text.
  bool Parse(std::string_view text);
  bool Ok() const { return ok_; }
  const std::string& Error() const { return error_; }
  Json Root() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;  // on the heap, so nodes survive a move of the document
  bool ok_ = false;
  std::string error_;
};
