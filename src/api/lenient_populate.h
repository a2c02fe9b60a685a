#pragma once
// Populating a reply without giving up at the first bad member: the same
// matching as Populate (exact name first, then without regard to ASCII case,
// members in document order), but a member that cannot be converted is logged
// as an error and skipped, so the reply goes on with the fields it has.
#include <string>

#include "platform/log.h"
#include "platform/populator.h"

namespace API {

template <class T>
void PopulateLeniently(T& target, const Json& object, JsonFields<T> fields) {
  for (const JsonMember& member : object.Members()) {
    const JsonField<T>* match = nullptr;
    for (const auto& field : fields)
      if (field.name == member.key) {
        match = &field;
        break;
      }
    if (!match)
      for (const auto& field : fields)
        if (JsonConvert::EqualsIgnoringAsciiCase(field.name, member.key)) {
          match = &field;
          break;
        }
    if (!match) continue;
    try {
      match->Assign(target, member.value);
    } catch (const JsonFieldError& error) {
      Log::Error(std::string("Reply field skipped: ") + error.what());
    }
  }
}

}  // namespace API
