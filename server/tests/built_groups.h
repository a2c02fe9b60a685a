#pragma once
// The call groups this server answers in full. The contract walk checks every call of
// these groups and the field checks read their forms; the calls of every other group
// answer "Not available on this server yet.". A new group joins here, and only here.
#include <set>
#include <string>

namespace ServerTest {

inline const std::set<std::string> kBuiltGroups = {"Session", "User", "Transaction", "Wrestler",
                                                   "News",    "Show", "Match"};

}  // namespace ServerTest
