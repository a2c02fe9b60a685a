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
//
// Each returns false after writing the reason to the error log once (a
// conversion that fails, a member of the wrong kind, a text that does not
// parse); the caller stops at the first false. A key that Init never reached
// keeps its earlier state: an array stays unset, not empty.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/json.h"
#include "platform/populator.h"
#include "platform/ptr.h"

namespace Models {

namespace BuildLog {
// "Could not read "<key>"[index]: <reason>"; index < 0 leaves the index out.
void ReadFailure(std::string_view key, long index, std::string_view reason);
}  // namespace BuildLog

template <class T>
bool Fill(T& model, const Json& node, std::string_view key = "object", long index = -1) {
  try {
    Populate(model, node);
  } catch (const JsonFieldError& error) {
    BuildLog::ReadFailure(key, index, error.what());
    return false;
  }
  return model.Init(node);
}

template <class T>
bool InitSingle(Ptr<T>& field, const Json& node, std::string_view key) {
  Json member = node[key];
  if (member.IsNull()) return true;
  field = MakePtr<T>();
  return Fill(*field, member, key);
}

template <class T>
bool InitBuiltSingle(Ptr<T>& field, const Json& node, std::string_view key) {
  Json member = node[key];
  if (member.IsNull()) return true;
  Ptr<T> model = MakePtr<T>();
  if (!Fill(*model, member, key)) return false;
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
      Ptr<T> model = MakePtr<T>();
      if (!Fill(*model, element, key, static_cast<long>(position))) return false;
      (*models)[position] = std::move(model);
    }
    ++position;
  }
  return true;
}

template <class T>
bool InitArray(Array<T>& field, const Json& node, std::string_view key) {
  field = MakeArray<T>();
  Json member = node[key];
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
  Ptr<T> model = MakePtr<T>();
  bool filled = Fill(*model, document.Root(), "text");
  if (ok) *ok = filled;
  return model;
}

}  // namespace Models
