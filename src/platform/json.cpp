#include "platform/json.h"

#include <simdjson.h>

#include <array>
#include <charconv>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

namespace dom = simdjson::dom;

namespace {

// The nodes keep the parser's small value types as raw bytes; they must fit
// and be plain enough to copy bytewise.
template <class T, size_t N>
constexpr bool FitsIn() {
  return sizeof(T) <= N && alignof(T) <= 8 && std::is_trivially_copyable_v<T> &&
         std::is_trivially_destructible_v<T>;
}
static_assert(FitsIn<dom::element, 16>());
static_assert(FitsIn<dom::object::iterator, 16>());
static_assert(FitsIn<dom::array::iterator, 16>());

template <class T>
T Load(const unsigned char* bytes) {
  T value;
  std::memcpy(static_cast<void*>(&value), bytes, sizeof(T));
  return value;
}

template <class T>
void Store(unsigned char* bytes, const T& value) {
  std::memcpy(bytes, static_cast<const void*>(&value), sizeof(T));
}

std::string ShortestText(double value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

template <class I>
std::string IntegerText(I value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

// The one place that sees both the public types and the parser's. Members
// and elements are read straight off the parser's tape (a documented, public
// part of its document), one word per value, two for numbers; that is what
// the parser's own iterators do, without their checks repeated per step.
using TapeRef = simdjson::internal::tape_ref;
static_assert(sizeof(TapeRef) == sizeof(dom::element));
namespace tape = simdjson::internal;

namespace {

// What a tape word's type byte says about its value: the node kind, and
// whether a second word follows with the number itself. A table rather than
// a switch, as members of mixed kinds follow each other.
struct TapeType {
  JsonKind kind = JsonKind::Missing;  // a root or end word: never handed out
  bool number = false;
};
constexpr std::array<TapeType, 256> kTapeTypes = [] {
  std::array<TapeType, 256> types{};
  types['['] = {JsonKind::Array, false};
  types['{'] = {JsonKind::Object, false};
  types['"'] = {JsonKind::String, false};
  types['n'] = {JsonKind::Null, false};
  types['t'] = {JsonKind::Bool, false};
  types['f'] = {JsonKind::Bool, false};
  types['l'] = {JsonKind::Integer, true};
  types['u'] = {JsonKind::Integer, true};
  types['d'] = {JsonKind::Number, true};
  return types;
}();
inline unsigned char TypeOf(uint64_t word) { return static_cast<unsigned char>(word >> 56); }

}  // namespace

struct JsonAccess {
  static Json MakeAt(const dom::document* doc, size_t index) {
    Json node;
    SetAt(node, doc, index);
    return node;
  }
  // Writes the node in place, field by field: building it elsewhere and
  // copying it over stalls on the partly written copy.
  static void SetAt(Json& node, const dom::document* doc, size_t index) { SetAt(node, doc, doc->tape.get(), index); }
  // The same with the document's tape at hand: loops over members keep it
  // in a register rather than reloading it after every store to a node.
  static void SetAt(Json& node, const dom::document* doc, const uint64_t* words, size_t index) {
    Store(node.element_, TapeRef(doc, index));
    const unsigned char type = TypeOf(words[index]);
    const TapeType& what = kTapeTypes[type];
    node.kind_ = what.kind;
    node.unsignedOnly_ = type == 'u';
    node.scalar_.integer = 0;
    if (what.number)
      std::memcpy(&node.scalar_, &words[index + 1], 8);  // int64, uint64 or double, as the type says
    else
      node.scalar_.boolean = type == 't';
  }
  // The tape position after the value at `index`.
  static size_t After(const uint64_t* words, size_t index) {
    uint64_t word = words[index];
    const unsigned char type = TypeOf(word);
    if (type == '[' || type == '{') return static_cast<uint32_t>(word);  // the word after its end
    return index + (kTapeTypes[type].number ? 2 : 1);
  }
  // A key or string value: its length, then its bytes, in the string buffer.
  static std::string_view StringIn(const uint8_t* strings, uint64_t word) {
    const uint8_t* text = strings + (word & tape::JSON_VALUE_MASK);
    uint32_t length;
    std::memcpy(&length, text, sizeof length);
    return std::string_view(reinterpret_cast<const char*>(text + sizeof length), length);
  }
  static std::string_view KeyAt(const dom::document* doc, size_t index) {
    return StringIn(doc->string_buf.get(), doc->tape[index]);
  }
  static TapeRef Ref(const Json& node) { return Load<TapeRef>(node.element_); }
  static Json Make(const dom::element& element) {
    TapeRef ref = Load<TapeRef>(reinterpret_cast<const unsigned char*>(&element));
    return MakeAt(ref.doc, ref.json_index);
  }
  static dom::element Element(const Json& node) { return Load<dom::element>(node.element_); }
  static dom::object Object(const Json& node) {
    return dom::object(Load<dom::element>(node.element_).get_object().value_unsafe());
  }
  static dom::array Array(const Json& node) { return Load<dom::element>(node.element_).get_array().value_unsafe(); }
  template <class It>
  static It Iterator(const unsigned char* bytes) {
    return Load<It>(bytes);
  }
  template <class It>
  static void SetIterator(unsigned char* bytes, const It& it) {
    Store(bytes, it);
  }
  static const Json& Target(const JsonMemberRange& range) { return range.object_; }
  static const Json& Target(const JsonElementRange& range) { return range.array_; }
  static unsigned char* Bytes(JsonMemberIterator& it) { return it.iterator_; }
  static const unsigned char* Bytes(const JsonMemberIterator& it) { return it.iterator_; }
  static unsigned char* Bytes(JsonElementIterator& it) { return it.iterator_; }
  static const unsigned char* Bytes(const JsonElementIterator& it) { return it.iterator_; }
};

std::string_view JsonKindName(JsonKind kind) {
  switch (kind) {
    case JsonKind::Missing: return "missing";
    case JsonKind::Null: return "null";
    case JsonKind::Bool: return "a boolean";
    case JsonKind::Integer: return "an integer";
    case JsonKind::Number: return "a number";
    case JsonKind::String: return "a string";
    case JsonKind::Array: return "an array";
    case JsonKind::Object: return "an object";
  }
  return "?";
}

// ---- Json ----

Json Json::operator[](std::string_view key) const {
  if (kind_ != JsonKind::Object) return Json();
  TapeRef ref = JsonAccess::Ref(*this);
  const uint64_t* words = ref.doc->tape.get();
  size_t end = static_cast<uint32_t>(words[ref.json_index]) - 1;  // the object's end word
  for (size_t i = ref.json_index + 1; i < end; i = JsonAccess::After(words, i + 1))
    if (JsonKeyEquals(JsonAccess::KeyAt(ref.doc, i), key)) return JsonAccess::MakeAt(ref.doc, i + 1);
  return Json();
}

Json Json::operator[](size_t index) const {
  if (kind_ != JsonKind::Array) return Json();
  dom::element value;
  if (JsonAccess::Array(*this).at(index).get(value) != simdjson::SUCCESS) return Json();
  return JsonAccess::Make(value);
}

size_t Json::Count() const {
  if (kind_ == JsonKind::Array) return JsonAccess::Array(*this).size();
  if (kind_ == JsonKind::Object) return JsonAccess::Object(*this).size();
  return 0;
}

bool Json::GetString(std::string_view& out) const {
  if (kind_ != JsonKind::String) return false;
  TapeRef ref = JsonAccess::Ref(*this);
  out = JsonAccess::KeyAt(ref.doc, ref.json_index);  // strings and keys are stored alike
  return true;
}

std::string Json::Text() const {
  switch (kind_) {
    case JsonKind::Missing:
    case JsonKind::Null: return {};
    case JsonKind::String: {
      std::string_view text;
      GetString(text);
      return std::string(text);
    }
    case JsonKind::Integer:
      return unsignedOnly_ ? IntegerText(scalar_.unsignedInteger) : IntegerText(scalar_.integer);
    case JsonKind::Number: return ShortestText(scalar_.number);
    case JsonKind::Bool: return scalar_.boolean ? "true" : "false";
    case JsonKind::Array:
    case JsonKind::Object: return JsonText();
  }
  return {};
}

std::string Json::JsonText() const {
  if (kind_ == JsonKind::Missing) return {};
  return simdjson::to_string(JsonAccess::Element(*this));
}

size_t Json::CopyMembers(JsonMember* out, size_t capacity) const {
  if (kind_ != JsonKind::Object) return 0;
  TapeRef ref = JsonAccess::Ref(*this);
  const uint64_t* words = ref.doc->tape.get();
  size_t end = static_cast<uint32_t>(words[ref.json_index]) - 1;
  size_t count = 0;
  const uint8_t* strings = ref.doc->string_buf.get();
  for (size_t i = ref.json_index + 1; i < end; i = JsonAccess::After(words, i + 1), ++count) {
    if (count < capacity) {
      out[count].key = JsonAccess::StringIn(strings, words[i]);
      JsonAccess::SetAt(out[count].value, ref.doc, words, i + 1);
    }
  }
  return count;
}

// ---- member and element ranges ----

JsonMember JsonMemberIterator::operator*() const {
  auto it = JsonAccess::Iterator<dom::object::iterator>(JsonAccess::Bytes(*this));
  return JsonMember{it.key(), JsonAccess::Make(it.value())};
}

JsonMemberIterator& JsonMemberIterator::operator++() {
  auto it = JsonAccess::Iterator<dom::object::iterator>(JsonAccess::Bytes(*this));
  ++it;
  JsonAccess::SetIterator(JsonAccess::Bytes(*this), it);
  return *this;
}

bool JsonMemberIterator::operator==(const JsonMemberIterator& other) const {
  return std::memcmp(iterator_, other.iterator_, sizeof iterator_) == 0;
}

JsonMemberIterator JsonMemberRange::begin() const {
  JsonMemberIterator it;
  if (object_.IsObject()) JsonAccess::SetIterator(JsonAccess::Bytes(it), JsonAccess::Object(object_).begin());
  return it;
}

JsonMemberIterator JsonMemberRange::end() const {
  JsonMemberIterator it;
  if (object_.IsObject()) JsonAccess::SetIterator(JsonAccess::Bytes(it), JsonAccess::Object(object_).end());
  return it;
}

Json JsonElementIterator::operator*() const {
  auto it = JsonAccess::Iterator<dom::array::iterator>(JsonAccess::Bytes(*this));
  return JsonAccess::Make(*it);
}

JsonElementIterator& JsonElementIterator::operator++() {
  auto it = JsonAccess::Iterator<dom::array::iterator>(JsonAccess::Bytes(*this));
  ++it;
  JsonAccess::SetIterator(JsonAccess::Bytes(*this), it);
  return *this;
}

bool JsonElementIterator::operator==(const JsonElementIterator& other) const {
  return std::memcmp(iterator_, other.iterator_, sizeof iterator_) == 0;
}

JsonElementIterator JsonElementRange::begin() const {
  JsonElementIterator it;
  if (array_.IsArray()) JsonAccess::SetIterator(JsonAccess::Bytes(it), JsonAccess::Array(array_).begin());
  return it;
}

JsonElementIterator JsonElementRange::end() const {
  JsonElementIterator it;
  if (array_.IsArray()) JsonAccess::SetIterator(JsonAccess::Bytes(it), JsonAccess::Array(array_).end());
  return it;
}

// ---- JsonDocument ----

struct JsonDocument::Impl {
  dom::parser parser;
  dom::element root;
};

namespace {

// Parsers kept between documents, so each reply does not allocate (and fault
// in) fresh buffers. Small, per thread, and parsers grown for an unusually big
// text are let go rather than kept.
class ParserPool {
 public:
  static constexpr size_t kMaxKept = 4;
  static constexpr size_t kMaxKeptCapacity = 16 * 1024 * 1024;

  ~ParserPool() { alive_ = false; }
  static ParserPool& ForThread() {
    thread_local ParserPool pool;
    return pool;
  }
  static bool Alive() { return alive_; }

  JsonDocument::Impl* Take() {
    if (kept_.empty()) return new JsonDocument::Impl();
    JsonDocument::Impl* impl = kept_.back().release();
    kept_.pop_back();
    return impl;
  }
  void Give(JsonDocument::Impl* impl) {
    if (kept_.size() >= kMaxKept || impl->parser.capacity() > kMaxKeptCapacity) {
      delete impl;
      return;
    }
    impl->root = dom::element();
    kept_.emplace_back(impl);
  }

 private:
  std::vector<std::unique_ptr<JsonDocument::Impl>> kept_;
  static thread_local bool alive_;
};

thread_local bool ParserPool::alive_ = true;

}  // namespace

void JsonDocument::ImplDeleter::operator()(Impl* impl) const {
  if (ParserPool::Alive())
    ParserPool::ForThread().Give(impl);
  else
    delete impl;
}

JsonDocument::JsonDocument() : impl_(ParserPool::ForThread().Take()) {}
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

bool JsonDocument::Parse(std::string_view text) {
  if (!impl_) impl_.reset(ParserPool::ForThread().Take());
  ok_ = false;
  error_.clear();
  if (text.empty()) return Finish(simdjson::EMPTY);
  simdjson::error_code code = simdjson::UNINITIALIZED;
  try {
    // The parser needs padding after the text, so it works on its own copy.
    code = impl_->parser.parse(text.data(), text.size(), true).get(impl_->root);
  } catch (const std::bad_alloc&) {
    code = simdjson::MEMALLOC;
  }
  return Finish(code);
}

bool JsonDocument::Parse(const std::string& text) {
  if (text.capacity() - text.size() < simdjson::SIMDJSON_PADDING) return Parse(std::string_view(text));
  if (!impl_) impl_.reset(ParserPool::ForThread().Take());
  ok_ = false;
  error_.clear();
  if (text.empty()) return Finish(simdjson::EMPTY);
  simdjson::error_code code = simdjson::UNINITIALIZED;
  try {
    code = impl_->parser.parse(text.data(), text.size(), false).get(impl_->root);
  } catch (const std::bad_alloc&) {
    code = simdjson::MEMALLOC;
  }
  return Finish(code);
}

bool JsonDocument::Finish(int code) {
  if (code != simdjson::SUCCESS) {
    error_ = code == simdjson::EMPTY ? std::string("JSON parse error: the text is empty")
                                     : std::string("JSON parse error: ") +
                                           simdjson::error_message(static_cast<simdjson::error_code>(code));
    ok_ = false;
    return false;
  }
  ok_ = true;
  return true;
}

Json JsonDocument::Root() const {
  if (!ok_) return Json();
  return JsonAccess::Make(impl_->root);
}
