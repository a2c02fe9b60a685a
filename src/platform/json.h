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
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

enum class JsonKind : unsigned char { Missing, Null, Bool, Integer, Number, String, Array, Object };

std::string_view JsonKindName(JsonKind kind);

class JsonMember;
class JsonMemberRange;
class JsonElementRange;

class Json {
 public:
  Json() = default;  // a missing node

  JsonKind Kind() const { return kind_; }
  bool IsMissing() const { return kind_ == JsonKind::Missing; }
  // True for a missing node and for JSON null alike.
  bool IsNull() const { return kind_ <= JsonKind::Null; }
  bool HasValue() const { return kind_ > JsonKind::Null; }
  bool IsBool() const { return kind_ == JsonKind::Bool; }
  // Integer: a number written without fraction or exponent that fits 64 bits.
  // Number: any other number. IsNumeric covers both.
  bool IsInteger() const { return kind_ == JsonKind::Integer; }
  bool IsNumeric() const { return kind_ == JsonKind::Integer || kind_ == JsonKind::Number; }
  bool IsString() const { return kind_ == JsonKind::String; }
  bool IsArray() const { return kind_ == JsonKind::Array; }
  bool IsObject() const { return kind_ == JsonKind::Object; }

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
  // Copies up to `capacity` members, in document order, into `out` in one go
  // and returns the object's member count (0 unless an object); when that is
  // more than `capacity`, only the first `capacity` were copied.
  size_t CopyMembers(JsonMember* out, size_t capacity) const;
  // The same node of the same document (not merely an equal value).
  bool SameNode(const Json& other) const {
    return kind_ == other.kind_ && std::memcmp(element_, other.element_, sizeof element_) == 0;
  }

  // Typed reads; each returns false (and leaves `out` alone) on another kind.
  // Scalars are read when the node is made, so these cost no lookup.
  bool GetBool(bool& out) const {
    if (kind_ != JsonKind::Bool) return false;
    out = scalar_.boolean;
    return true;
  }
  // Integer kind only, within int64 (GetUint64: within uint64).
  bool GetInt64(int64_t& out) const {
    if (kind_ != JsonKind::Integer || unsignedOnly_) return false;
    out = scalar_.integer;
    return true;
  }
  bool GetUint64(uint64_t& out) const {
    if (kind_ != JsonKind::Integer || (!unsignedOnly_ && scalar_.integer < 0)) return false;
    out = unsignedOnly_ ? scalar_.unsignedInteger : static_cast<uint64_t>(scalar_.integer);
    return true;
  }
  // Any number, integers converted.
  bool GetDouble(double& out) const {
    if (kind_ == JsonKind::Number)
      out = scalar_.number;
    else if (kind_ == JsonKind::Integer)
      out = unsignedOnly_ ? static_cast<double>(scalar_.unsignedInteger) : static_cast<double>(scalar_.integer);
    else
      return false;
    return true;
  }
  bool GetString(std::string_view& out) const;

  // The value as text: a string's contents, a number in its shortest
  // round-trip form ("12", "0.5", "1e+21"), "true"/"false", empty for null or
  // missing, and the minified JSON text of an array or object.
  std::string Text() const;
  // The node's own JSON text, minified ("" for a missing node).
  std::string JsonText() const;

 private:
  friend struct JsonAccess;
  // The parser's element (a document pointer and a tape position), kept as
  // bytes so that no user of this header sees the parser's headers.
  alignas(8) unsigned char element_[16] = {};
  union Scalar {
    int64_t integer;
    uint64_t unsignedInteger;
    double number;
    bool boolean;
  } scalar_ = {0};
  JsonKind kind_ = JsonKind::Missing;  // read from the element once, when the node is made
  bool unsignedOnly_ = false;          // an integer above int64's range
};

class JsonMember {
 public:
  std::string_view key;
  Json value;
};

// Key equality without a library call: keys are short, and most differ in
// length or in their first bytes. Compares eight bytes at a time, the last
// word overlapping the one before it; shorter keys in two overlapping words
// of four (or, below four, by their first, middle and last byte), so that no
// loop of varying length sits in the way of branch prediction.
inline bool JsonKeyEquals(std::string_view a, std::string_view b) {
  size_t n = a.size();
  if (n != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  if (n < 8) {
    if (n >= 4) {
      uint32_t p0, q0, p1, q1;
      std::memcpy(&p0, x, 4);
      std::memcpy(&q0, y, 4);
      std::memcpy(&p1, x + n - 4, 4);
      std::memcpy(&q1, y + n - 4, 4);
      return ((p0 ^ q0) | (p1 ^ q1)) == 0;
    }
    if (n == 0) return true;
    return x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1];
  }
  uint64_t p, q;
  for (size_t i = 0; i + 8 < n; i += 8) {
    std::memcpy(&p, x + i, 8);
    std::memcpy(&q, y + i, 8);
    if (p != q) return false;
  }
  std::memcpy(&p, x + n - 8, 8);
  std::memcpy(&q, y + n - 8, 8);
  return p == q;
}

class JsonMemberIterator {
 public:
  JsonMember operator*() const;
  JsonMemberIterator& operator++();
  bool operator==(const JsonMemberIterator& other) const;
  bool operator!=(const JsonMemberIterator& other) const { return !(*this == other); }

 private:
  friend struct JsonAccess;
  alignas(8) unsigned char iterator_[16] = {};
};

class JsonMemberRange {
 public:
  friend struct JsonAccess;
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
  friend struct JsonAccess;
  alignas(8) unsigned char iterator_[16] = {};
};

class JsonElementRange {
 public:
  friend struct JsonAccess;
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
  // The same; a std::string with room for the parser's padding past its end
  // (its capacity) is read in place instead of copied.
  bool Parse(const std::string& text);
  bool Parse(const char* text) { return Parse(std::string_view(text)); }
  bool Ok() const { return ok_; }
  const std::string& Error() const { return error_; }
  Json Root() const;

 public:
  struct Impl;  // the parser and its document; opaque outside json.cpp

 private:
  bool Finish(int code);
  struct ImplDeleter {
    void operator()(Impl* impl) const;  // hands the parser back to a small per-thread pool
  };
  // On the heap, so nodes survive a move of the document; parsers are reused
  // from document to document, keeping their buffers.
  std::unique_ptr<Impl, ImplDeleter> impl_;
  bool ok_ = false;
  std::string error_;
};
