#pragma once
// The base of every model, and the server's date type.
//
// A model is a plain record of public fields, each with its own default
// initializer (models are made without being zeroed first), filled from one
// JSON object in two stages: the populator sets its scalar fields from its
// table (JsonFieldTable), then its Init builds the nested models and arrays
// and the two dates. Use the helpers of "models/build.h" (Fill, ParseModel) rather
// than calling the stages by hand.
#include <optional>
#include <string>
#include <string_view>

#include "models/fwd.h"
#include "platform/culture.h"
#include "platform/json.h"
#include "platform/json_fields.h"
#include "platform/ptr.h"

namespace Models {

// A date-time as the server wrote it, interpreted only when asked.
class DateTime {
 public:
  // The text exactly as the JSON member held it; no value = never set.
  std::optional<std::string> dateString;
  // A zone designator appended (after a space) when the text is interpreted.
  std::string timezoneString;

  void SetDateTime(std::string rawString, std::string timezone);
  // The instant the text names. No value for empty text (silently), and for
  // text that was never set or does not parse (with a warning in the log).
  std::optional<Instant> GetDateTime() const;
  // The instant in local time formatted by `format` (see FormatDateTime), or
  // empty text when GetDateTime gives no value.
  std::string ToDateString(std::string_view format) const;
  // From now to the instant: positive when it lies ahead. Zero without a value.
  TimeSpan GetTimeSpanFromNow() const;
};

class BaseModel {
 public:
  virtual ~BaseModel() = default;

  std::optional<DateTime> createdAt;  // "created_at", zone "Z"; unset when missing or null
  std::optional<DateTime> updatedAt;  // "updated_at", likewise

  // Fills the fields the populator leaves alone from `node`, this model's own
  // object. Overrides run this base step first, then their nested keys in
  // order. Returns false after logging why a nested model could not be read;
  // whatever was set before that keeps its value.
  virtual bool Init(const Json& node);
};

}  // namespace Models
