#include "models/build.h"

#include "platform/log.h"

namespace Models::BuildLog {

void ReadFailure(std::string_view key, long index, std::string_view reason) {
  std::string message = "Could not read \"";
  message += key;
  message += '"';
  if (index >= 0) message += "[" + std::to_string(index) + "]";
  message += ": ";
  message += reason;
  Log::Error(message);
}

}  // namespace Models::BuildLog
