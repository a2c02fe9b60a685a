#pragma once
// The call groups this server answers in full: all eleven of the catalogue. The contract
// walk checks every call of these groups and the field checks read their forms.
#include <set>
#include <string>

namespace ServerTest {

inline const std::set<std::string> kBuiltGroups = {"Session", "User",     "Transaction", "Wrestler",
                                                   "Show",    "Match",    "MoveCard",    "Gear",
                                                   "News",    "Community", "Standings"};

}  // namespace ServerTest
