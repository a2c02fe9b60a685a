#pragma once
// The name of a type's populator table, for headers that declare one without
// pulling in the populator itself:
//   static JsonFields<Card> JsonFieldTable();
// The table and Populate() are in "platform/populator.h".
#include <span>

template <class T>
class JsonField;

template <class T>
using JsonFields = std::span<const JsonField<T>>;
