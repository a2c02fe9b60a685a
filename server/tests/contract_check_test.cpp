// The contract checker itself must fail replies that break the table, or the walk over
// the server proves nothing.
#include <gtest/gtest.h>

#include "contract_check.h"

namespace ServerTest {
namespace {

TEST(ContractChecker, FindsEachKindOfBreak) {
  const auto table = Contract::Load();
  // A real row of the table, so the bodies below must fit what it says about this call.
  const auto* call = table.Find("User", "GetCurrentBalance");
  ASSERT_NE(call, nullptr);
  const std::string balance =
      R"("current_balance":{"id":1,"amount":5,"new_balance":5,"type":{"id":1,"name":"x"},"transaction_date":"d"})";
  const std::string stats = R"("user_season_stats":{"id":0,"season":1,"matches":0,"wins":0,"loss":0,"earnings":0})";
  struct Row {
    const char* what;
    std::string body;
    bool ok;
  };
  // Each failing row differs from the whole reply in one respect, such as a user without a name,
  // an id sent as "1", or no current_balance, so a pass by the checker points at the rule that
  // went unnoticed.
  const std::vector<Row> rows = {
      {"whole reply", R"({"status":0,"user":{"id":1,"name":"n",)" + balance + "," + stats + "}}", true},
      {"missing member", R"({"status":0})", false},
      {"member of the wrong kind", R"({"status":0,"user":[]})", false},
      {"missing nested key", R"({"status":0,"user":{"id":1,)" + balance + "," + stats + "}}", false},
      {"nested key of the wrong kind", R"({"status":0,"user":{"id":"1","name":"n",)" + balance + "," + stats + "}}",
       false},
      {"missing needed object", R"({"status":0,"user":{"id":1,"name":"n",)" + stats + "}}", false},
  };
  for (const auto& row : rows) {
    // The parser owns the memory behind `root`, so it has to live until the check is done.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    ASSERT_EQ(parser.parse(row.body).get(root), simdjson::SUCCESS) << row.what;
    ContractChecker checker(table);
    auto errors = checker.Check(*call, root);
    // On a mismatch the first error is printed, which shows what a good reply was refused for.
    EXPECT_EQ(errors.empty(), row.ok) << row.what << (errors.empty() ? "" : ": " + errors[0]);
  }
}

}  // namespace
}  // namespace ServerTest
