#pragma once
// Building models from JSON nodes, with the order in which partial results are
// kept after a failure (screens see it):
//
//   Fill(model, node)           populate the scalar fields, then run Init
//   InitSingle(field, node, K)  K present and not null: a new model is stored
//                               in the field first, then filled; a failure
//                               leaves it there, partly built
//   InitBuiltSingle(...)        the same, but stored only once fully built
//   InitArray(field, node, K)   the field becomes empty; K present and not
//                               null: an array of K's count replaces it and
//                               each non-null element is stored once built,
//                               so a failed element leaves its slot and the
//                               later ones empty; null elements stay empty
//   ParseModel<T>(text)         parse a whole text and Fill a new T from it
//   Member(node, K)             node[K], faster inside the Init that Fill runs
//
// Each returns false after writing the reason to the error log once (a
// conversion that fails, a member of the wrong kind, a text that does not
// parse, models nested deeper than kMaxNesting); the caller stops at the first
// false. A key that Init never reached keeps its earlier state: an array stays
// unset, not empty.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json.h"
#include "platform/populator.h"
#include "platform/ptr.h"

namespace Models {

// How a nested member reaches its model. Replies always hand down the nodes
// of their one parse. The other style, printing each nested object and parsing
// that text again at its level, is here only so bench/models can measure the
// difference; nothing else sets it.
enum class NestedHandOff { Nodes, ReparsedText };
inline NestedHandOff nestedHandOff = NestedHandOff::Nodes;

// Models nested deeper than this are refused, so a hostile reply cannot run
// the stack out; real replies nest about eight deep.
constexpr int kMaxNesting = 64;

namespace BuildLog {
// "Could not read "<key>"[index]: <reason>"; index < 0 leaves the index out.
void ReadFailure(std::string_view key, long index, std::string_view reason);
}  // namespace BuildLog

namespace detail {
// While Fill runs a model's Init, the members of that model's object, copied
// out once for the populator, answer the Init's key lookups: one pass over
// the object instead of one per key. Frames nest with the models; the copies
// live in one per-thread arena, addressed by position because it may grow.
// Plain pointers and counts, so that reaching them costs no per-use check.
struct MemberFrame {
  Json node;
  size_t begin = 0;
  size_t count = 0;
  const MemberFrame* parent = nullptr;
  // Bit n: some member's key is n long (modulo 64). Most lookups are of keys
  // the object lacks (every model asks for its dates), and this turns most of
  // those away without a pass over the members.
  uint64_t keyLengths = 0;
};
struct MemberArena {
  JsonMember* data = nullptr;  // kept for the thread's life, grown as needed
  size_t capacity = 0;
  size_t top = 0;
  const MemberFrame* frame = nullptr;
  int nesting = 0;
};
inline thread_local MemberArena arena;
// Copies node's members to the arena's top (growing it) and returns their count.
size_t CopyToArena(const Json& node);
inline uint64_t KeyLengthBit(std::string_view key) { return uint64_t{1} << (key.size() & 63); }
inline uint64_t KeyLengthsOf(const JsonMember* members, size_t count) {
  uint64_t lengths = 0;
  for (size_t i = 0; i < count; ++i) lengths |= KeyLengthBit(members[i].key);
  return lengths;
}
}  // namespace detail

// node[key], the first member of that name (missing when none).
inline Json Member(const Json& node, std::string_view key) {
  const detail::MemberFrame* frame = detail::arena.frame;
  if (frame && frame->node.SameNode(node)) {
    if (!(frame->keyLengths & detail::KeyLengthBit(key))) return Json();
    const JsonMember* members = detail::arena.data + frame->begin;
    for (size_t i = 0; i < frame->count; ++i)
      if (JsonKeyEquals(members[i].key, key)) return members[i].value;
    return Json();
  }
  return node[key];
}

template <class T>
bool Fill(T& model, const Json& node, std::string_view key = "object", long index = -1) {
  using namespace detail;
  if (!node.IsObject()) {
    BuildLog::ReadFailure(key, index, std::string("expected a JSON object, got ") + std::string(JsonKindName(node.Kind())));
    return false;
  }
  if (arena.nesting >= kMaxNesting) {
    BuildLog::ReadFailure(key, index, "models are nested too deeply");
    return false;
  }
  // Copy the members once; they serve the populator and then Init's lookups.
  detail::MemberArena& a = arena;
  MemberFrame frame{node, a.top, CopyToArena(node), a.frame};
  struct Restore {
    const MemberFrame& frame;
    ~Restore() {
      arena.top = frame.begin;
      arena.frame = frame.parent;
      --arena.nesting;
    }
  } restore{frame};
  a.top = frame.begin + frame.count;
  ++a.nesting;
  try {
    PopulateMembers(model, a.data + frame.begin, frame.count, T::JsonFieldTable(), JsonFieldIndexOf<T>());
  } catch (const JsonFieldError& error) {
    BuildLog::ReadFailure(key, index, error.what());
    return false;
  }
  frame.keyLengths = KeyLengthsOf(a.data + frame.begin, frame.count);
  a.frame = &frame;
  return model.Init(node);
}

// Fill for a nested member, in the hand-off style above.
template <class T>
bool FillNested(T& model, const Json& member, std::string_view key, long index = -1) {
  if (nestedHandOff == NestedHandOff::Nodes) return Fill(model, member, key, index);
  JsonDocument document;
  if (!document.Parse(member.JsonText())) {
    BuildLog::ReadFailure(key, index, document.Error());
    return false;
  }
  return Fill(model, document.Root(), key, index);
}

// A new, empty model for Init to fill. Made by its constructor alone, without
// the zeroing of all its bytes that MakePtr's value-initialization does first
// (a visible share of the work on big replies): every model field has its own
// initializer (see base_model.h).
template <class T>
Ptr<T> NewModel() {
  return std::make_shared_for_overwrite<T>();
}

template <class T>
bool InitSingle(Ptr<T>& field, const Json& node, std::string_view key) {
  Json member = Member(node, key);
  if (member.IsNull()) return true;
  field = NewModel<T>();
  return FillNested(*field, member, key);
}

template <class T>
bool InitBuiltSingle(Ptr<T>& field, const Json& node, std::string_view key) {
  Json member = Member(node, key);
  if (member.IsNull()) return true;
  Ptr<T> model = NewModel<T>();
  if (!FillNested(*model, member, key)) return false;
  field = std::move(model);
  return true;
}

// Fills `field` from the elements of `array`, which must be a JSON array.
template <class T>
bool InitArrayFrom(Array<T>& field, const Json& array, std::string_view key) {
  if (!array.IsArray()) {
    BuildLog::ReadFailure(key, -1, std::string("expected an array, got ") + std::string(JsonKindName(array.Kind())));
    return false;
  }
  Array<T> models = MakeArray<T>(array.Count());
  field = models;
  size_t position = 0;
  for (Json element : array.Elements()) {
    if (element.HasValue()) {
      Ptr<T> model = NewModel<T>();
      if (!FillNested(*model, element, key, static_cast<long>(position))) return false;
      (*models)[position] = std::move(model);
    }
    ++position;
  }
  return true;
}

template <class T>
bool InitArray(Array<T>& field, const Json& node, std::string_view key) {
  Json member = Member(node, key);
  // An array replaces the field at once; the empty one it would otherwise
  // get first could never be seen.
  if (member.IsArray()) return InitArrayFrom(field, member, key);
  field = MakeArray<T>();
  if (member.IsNull()) return true;
  return InitArrayFrom(field, member, key);
}

// Parses `text` and fills a new T from its root. Null when the text does not
// parse; otherwise the model, partly built when *ok comes back false.
template <class T>
Ptr<T> ParseModel(std::string_view text, bool* ok = nullptr) {
  JsonDocument document;
  if (!document.Parse(text)) {
    BuildLog::ReadFailure("text", -1, document.Error());
    if (ok) *ok = false;
    return nullptr;
  }
  Ptr<T> model = NewModel<T>();
  bool filled = Fill(*model, document.Root(), "text");
  if (ok) *ok = filled;
  return model;
}

}  // namespace Models
