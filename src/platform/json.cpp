#include "platform/json.h"

#include <simdjson.h>

#include <charconv>
#include <cstring>
#include <new>
#include <type_traits>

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

#define RV_ELEMENT() Load<dom::element>(element_)

JsonKind Json::Kind() const {
  if (!valid_) return JsonKind::Missing;
  switch (RV_ELEMENT().type()) {
    case dom::element_type::ARRAY: return JsonKind::Array;
    case dom::element_type::OBJECT: return JsonKind::Object;
    case dom::element_type::INT64:
    case dom::element_type::UINT64: return JsonKind::Integer;
    case dom::element_type::DOUBLE: return JsonKind::Number;
    case dom::element_type::STRING: return JsonKind::String;
    case dom::element_type::BOOL: return JsonKind::Bool;
    case dom::element_type::NULL_VALUE: return JsonKind::Null;
  }
  return JsonKind::Null;
}

bool Json::IsNull() const { return !valid_ || RV_ELEMENT().is_null(); }

bool Json::IsNumeric() const {
  JsonKind kind = Kind();
  return kind == JsonKind::Integer || kind == JsonKind::Number;
}

Json Json::operator[](std::string_view key) const {
  Json found;
  if (!valid_) return found;
  dom::object object;
  if (RV_ELEMENT().get_object().get(object) != simdjson::SUCCESS) return found;
  dom::element value;
  if (object.at_key(key).get(value) != simdjson::SUCCESS) return found;
  Store(found.element_, value);
  found.valid_ = true;
  return found;
}

Json Json::operator[](size_t index) const {
  Json found;
  if (!valid_) return found;
  dom::array array;
  if (RV_ELEMENT().get_array().get(array) != simdjson::SUCCESS) return found;
  dom::element value;
  if (array.at(index).get(value) != simdjson::SUCCESS) return found;
  Store(found.element_, value);
  found.valid_ = true;
  return found;
}

size_t Json::Count() const {
  if (!valid_) return 0;
  dom::element element = RV_ELEMENT();
  dom::array array;
  if (element.get_array().get(array) == simdjson::SUCCESS) return array.size();
  dom::object object;
  if (element.get_object().get(object) == simdjson::SUCCESS) return object.size();
  return 0;
}

bool Json::GetBool(bool& out) const {
  return valid_ && RV_ELEMENT().get_bool().get(out) == simdjson::SUCCESS;
}

bool Json::GetInt64(int64_t& out) const {
  return valid_ && RV_ELEMENT().get_int64().get(out) == simdjson::SUCCESS;
}

bool Json::GetUint64(uint64_t& out) const {
  return valid_ && RV_ELEMENT().get_uint64().get(out) == simdjson::SUCCESS;
}

bool Json::GetDouble(double& out) const {
  // The parser converts integers to double here as well.
  return valid_ && RV_ELEMENT().get_double().get(out) == simdjson::SUCCESS;
}

bool Json::GetString(std::string_view& out) const {
  return valid_ && RV_ELEMENT().get_string().get(out) == simdjson::SUCCESS;
}

std::string Json::Text() const {
  if (!valid_) return {};
  dom::element element = RV_ELEMENT();
  switch (element.type()) {
    case dom::element_type::STRING: return std::string(element.get_string().value_unsafe());
    case dom::element_type::INT64: return IntegerText(int64_t(element.get_int64().value_unsafe()));
    case dom::element_type::UINT64: return IntegerText(uint64_t(element.get_uint64().value_unsafe()));
    case dom::element_type::DOUBLE: return ShortestText(element.get_double().value_unsafe());
    case dom::element_type::BOOL: return element.get_bool().value_unsafe() ? "true" : "false";
    case dom::element_type::NULL_VALUE: return {};
    case dom::element_type::ARRAY:
    case dom::element_type::OBJECT: return JsonText();
  }
  return {};
}

std::string Json::JsonText() const {
  if (!valid_) return {};
  return simdjson::to_string(RV_ELEMENT());
}

#undef RV_ELEMENT

// ---- member and element ranges ----

JsonMember JsonMemberIterator::operator*() const {
  auto it = Load<dom::object::iterator>(iterator_);
  JsonMember member;
  member.key = it.key();
  Store(member.value.element_, it.value());
  member.value.valid_ = true;
  return member;
}

JsonMemberIterator& JsonMemberIterator::operator++() {
  auto it = Load<dom::object::iterator>(iterator_);
  ++it;
  Store(iterator_, it);
  return *this;
}

bool JsonMemberIterator::operator==(const JsonMemberIterator& other) const {
  return std::memcmp(iterator_, other.iterator_, sizeof iterator_) == 0;
}

JsonMemberIterator JsonMemberRange::begin() const {
  JsonMemberIterator it;
  dom::object object;
  if (object_.valid_ && Load<dom::element>(object_.element_).get_object().get(object) == simdjson::SUCCESS)
    Store(it.iterator_, object.begin());
  return it;
}

JsonMemberIterator JsonMemberRange::end() const {
  JsonMemberIterator it;
  dom::object object;
  if (object_.valid_ && Load<dom::element>(object_.element_).get_object().get(object) == simdjson::SUCCESS)
    Store(it.iterator_, object.end());
  return it;
}

Json JsonElementIterator::operator*() const {
  auto it = Load<dom::array::iterator>(iterator_);
  Json value;
  Store(value.element_, *it);
  value.valid_ = true;
  return value;
}

JsonElementIterator& JsonElementIterator::operator++() {
  auto it = Load<dom::array::iterator>(iterator_);
  ++it;
  Store(iterator_, it);
  return *this;
}

bool JsonElementIterator::operator==(const JsonElementIterator& other) const {
  return std::memcmp(iterator_, other.iterator_, sizeof iterator_) == 0;
}

JsonElementIterator JsonElementRange::begin() const {
  JsonElementIterator it;
  dom::array array;
  if (array_.valid_ && Load<dom::element>(array_.element_).get_array().get(array) == simdjson::SUCCESS)
    Store(it.iterator_, array.begin());
  return it;
}

JsonElementIterator JsonElementRange::end() const {
  JsonElementIterator it;
  dom::array array;
  if (array_.valid_ && Load<dom::element>(array_.element_).get_array().get(array) == simdjson::SUCCESS)
    Store(it.iterator_, array.end());
  return it;
}

// ---- JsonDocument ----

struct JsonDocument::Impl {
  dom::parser parser;
  dom::element root;
};

JsonDocument::JsonDocument() : impl_(std::make_unique<Impl>()) {}
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

bool JsonDocument::Parse(std::string_view text) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  ok_ = false;
  error_.clear();
  if (text.empty()) {
    error_ = "JSON parse error: the text is empty";
    return false;
  }
  simdjson::error_code code = simdjson::UNINITIALIZED;
  try {
    // The parser needs padding after the text, so it works on its own copy.
    code = impl_->parser.parse(text.data(), text.size(), true).get(impl_->root);
  } catch (const std::bad_alloc&) {
    code = simdjson::MEMALLOC;
  }
  if (code != simdjson::SUCCESS) {
    error_ = std::string("JSON parse error: ") + simdjson::error_message(code);
    return false;
  }
  ok_ = true;
  return true;
}

Json JsonDocument::Root() const {
  Json root;
  if (!ok_) return root;
  Store(root.element_, impl_->root);
  root.valid_ = true;
  return root;
}
