/*
 * Keeps a model's dates as raw text and parses them anew on each GetDateTime call. Formatting and
 * the time span build on that call, giving an empty string or a default span when no date can be
 * read.
 */
#include "models/base_model.h"

#include "models/build.h"
#include "platform/log.h"

namespace Models {

void DateTime::SetDateTime(std::string rawString, std::string timezone) {
  dateString = std::move(rawString);
  timezoneString = std::move(timezone);
}

std::optional<Instant> DateTime::GetDateTime() const {
  if (!dateString) {
    Log::Warning("Could not read a date: it has no text.");
    return std::nullopt;
  }
  // Empty text returns quietly, while text that was never set or cannot be parsed is logged.
  if (dateString->empty()) return std::nullopt;
  std::string text = *dateString;
  if (!timezoneString.empty()) text += " " + timezoneString;
  std::optional<Instant> when = ParseDateTime(text);
  if (!when) Log::Warning("Could not read the date \"" + text + "\".");
  return when;
}

std::string DateTime::ToDateString(std::string_view format) const {
  std::optional<Instant> when = GetDateTime();
  return when ? FormatDateTime(*when, format) : std::string();
}

TimeSpan DateTime::GetTimeSpanFromNow() const {
  std::optional<Instant> when = GetDateTime();
  // Positive for a date still to come, negative for one already past.
  return when ? *when - Now() : TimeSpan{};
}

namespace {

void SetDate(std::optional<DateTime>& field, const Json& member) {
  // A null member leaves the field as it was.
  if (member.IsNull()) return;
  field.emplace();
  field->SetDateTime(member.Text(), "Z");
}

}  // namespace

bool BaseModel::Init(const Json& node) {
  SetDate(createdAt, Member(node, "created_at"));
  SetDate(updatedAt, Member(node, "updated_at"));
  return true;
}

}  // namespace Models
