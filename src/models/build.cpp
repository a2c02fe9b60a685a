/*
 * Supplies the out-of-line parts of model building: copying an object's members into the
 * per-thread arena, and logging read failures.
 */
#include "models/build.h"

#include <algorithm>

#include "platform/log.h"

namespace Models {

// Leaves a.top alone; Fill advances it. With top 200, capacity 256 and 100 members, room is 56, so
// the buffer grows to 600.
size_t detail::CopyToArena(const Json& node) {
  MemberArena& a = arena;
  size_t room = a.capacity - a.top;
  size_t count = node.CopyMembers(a.data + a.top, room);
  if (count <= room) return count;
  // Grow and copy again; frames below keep their positions.
  size_t capacity = std::max<size_t>(256, 2 * (a.top + count));
  JsonMember* grown = new JsonMember[capacity];
  std::copy(a.data, a.data + a.top, grown);
  delete[] a.data;
  a.data = grown;
  a.capacity = capacity;
  return node.CopyMembers(a.data + a.top, count);
}

}  // namespace Models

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
