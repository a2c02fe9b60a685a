// The contract table's own checks: all calls listed once, paths built by the naming rule,
// forms made of exactly the arguments, every model and nested path resolvable.
#include "contract/contract_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace {

// The table is loaded on the first call and then shared by the tests here. It is handed out as
// const, so one test cannot change what the next one sees. If Load throws, the static stays
// uninitialised and the next call tries again.
const Contract::Table& TheTable() {
  static const Contract::Table table = Contract::Load();
  return table;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST(ContractTable, ListsEveryCallOfEveryGroupOnce) {
  // Comparing whole maps catches a group that is missing, one that is new and one whose count is
  // off. The counts add up to the 46 checked at the end, so a new call means changing both
  // numbers.
  const std::map<std::string, int> expected = {
      {"Session", 2}, {"User", 1},     {"Transaction", 1}, {"Wrestler", 13},  {"Show", 7},      {"Match", 1},
      {"MoveCard", 9}, {"Gear", 4},    {"News", 3},        {"Community", 3}, {"Standings", 2}};
  std::map<std::string, int> counted;
  std::set<std::string> paths, names;
  for (const auto& call : TheTable().calls) {
    ++counted[call.group];
    // insert returns false in second when the value is already in the set, so a duplicate is
    // reported at its second appearance, by name.
    EXPECT_TRUE(paths.insert(call.path).second) << "path listed twice: " << call.path;
    EXPECT_TRUE(names.insert(call.FullName()).second) << "call listed twice: " << call.FullName();
  }
  EXPECT_EQ(counted, expected);
  EXPECT_EQ(TheTable().calls.size(), 46u);
}

TEST(ContractTable, PathsFollowTheNamingRule) {
  for (const auto& call : TheTable().calls) {
    std::string name = call.name;
    // Only the first letter of the call name is lowered, while the group is lowered as a whole.
    // MoveCard and SetSignature therefore give /api/movecard/setSignature.
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    EXPECT_EQ(call.path, "/api/" + Lower(call.group) + "/" + name);
  }
}

TEST(ContractTable, FormHoldsExactlyTheArguments) {
  for (const auto& call : TheTable().calls) {
    std::vector<std::string> fromArgs;
    for (const auto& a : call.args) {
      fromArgs.push_back(a.formName);
      // Arguments travel as form fields, so only whole numbers and texts are accepted as kinds; an
      // object or array here fails the test.
      EXPECT_TRUE(a.kind == Contract::Kind::Int || a.kind == Contract::Kind::Text) << call.FullName();
    }
    // The form is copied because the table is const and sorting changes the list. Sorting makes
    // the check blind to order, which differs on purpose for some calls, but a field listed twice
    // or left out still shows.
    auto form = call.form;
    std::sort(fromArgs.begin(), fromArgs.end());
    std::sort(form.begin(), form.end());
    EXPECT_EQ(form, fromArgs) << call.FullName();
  }
}

// The places where argument order, form order or key spelling differ from the obvious.
TEST(ContractTable, KeepsTheCatalogueQuirks) {
  // Both lists are compared in order. args holds the argument names as the caller writes them,
  // form the field names as they are sent, so wrestlerID in one can stand beside wrestler_id in
  // the other.
  struct Row {
    const char* group;
    const char* call;
    std::vector<std::string> args;
    std::vector<std::string> form;
  };
  const std::vector<Row> rows = {
      {"Session", "GetNewToken", {"name", "platform", "appVersion"}, {"name", "appVersion", "platform"}},
      {"Session", "LoginWithToken", {"token", "platform", "appVersion"}, {"token", "appVersion", "platform"}},
      {"Wrestler", "NameWrestler", {"wrestlerID", "name"}, {"wrestler_id", "name"}},
      {"Show", "EnterShow", {"showCardId", "wrestlerId", "entryFee"}, {"wrestler_id", "show_card_id", "entry_fee"}},
      {"MoveCard", "SetSignature", {"wrestlerID", "userMoveCardID"}, {"user_move_card_id", "wrestler_id"}},
      {"MoveCard", "SetFinisher", {"wrestlerID", "userMoveCardID"}, {"user_move_card_id", "wrestler_id"}},
      {"Gear", "UpdateWrestlerGear", {"wrestlerID", "gearID"}, {"gear_id", "wrestler_id"}},
      {"User", "GetCurrentBalance", {}, {}},
  };
  for (const auto& row : rows) {
    const auto* call = TheTable().Find(row.group, row.call);
    // A fatal check is used because the pointer is dereferenced just below; a missing call ends
    // the test instead of crashing it.
    ASSERT_NE(call, nullptr) << row.call;
    std::vector<std::string> args;
    for (const auto& a : call->args) args.push_back(a.name);
    EXPECT_EQ(args, row.args) << row.call;
    EXPECT_EQ(call->form, row.form) << row.call;
  }
  const auto* hire = TheTable().Find("Wrestler", "HireWrestler");
  ASSERT_NE(hire, nullptr);
  // The size is settled first, since reading reply[0] of an empty list would be undefined.
  ASSERT_EQ(hire->reply.size(), 1u);
  EXPECT_EQ(hire->reply[0].key, "userWrestler");

  const auto* overview = TheTable().Find("Community", "GetCommunityOverview");
  ASSERT_NE(overview, nullptr);
  std::vector<std::string> order;
  for (const auto& r : overview->reply) order.push_back(r.key);
  // The order of the reply members is compared too, so moving one in the catalogue fails here even
  // if the set of keys stays the same.
  EXPECT_EQ(order, (std::vector<std::string>{"recent_show_cards", "upcoming_show_cards", "world_champion",
                                             "battle_champion"}));

  const auto* news = TheTable().Find("News", "CheckNews");
  ASSERT_NE(news, nullptr);
  ASSERT_EQ(news->reply.size(), 1u);
  EXPECT_EQ(news->reply[0].key, "new_news_length");
  EXPECT_FALSE(news->reply[0].byInit);
}

// Walks a need path through the models; returns an empty text or what went wrong.
std::string Resolve(const Contract::Table& t, const Contract::Call& call, const std::string& path) {
  // rest is the part of the path still to walk and model the name of the model that the previous
  // step led to. For "a[].b" the first round looks up "a" among the reply members and takes its
  // model, and the second looks up "b" in that model.
  std::string rest = path, model;
  bool first = true;
  while (!rest.empty()) {
    auto dot = rest.find('.');
    std::string seg = rest.substr(0, dot);
    rest = dot == std::string::npos ? "" : rest.substr(dot + 1);
    // The size test leaves a bare "[]" as it is, so it fails as an unknown key rather than being
    // cut down to an empty name.
    bool isArray = seg.size() > 2 && seg.ends_with("[]");
    if (isArray) seg.resize(seg.size() - 2);
    // The question mark is removed after the brackets, so a segment with both must be written
    // "key?[]". In "key[]?" the brackets would stay in the name and the lookup would fail.
    if (seg.ends_with("?")) seg.pop_back();
    Contract::Kind kind;
    std::string next;
    // The first segment names a member of the call's reply; the later ones name keys of a model.
    // Both branches fill kind and next, which the checks below rely on.
    if (first) {
      auto it = std::find_if(call.reply.begin(), call.reply.end(), [&](auto& r) { return r.key == seg; });
      if (it == call.reply.end()) return "no reply member " + seg;
      kind = it->kind;
      next = it->model;
      first = false;
    } else {
      auto m = t.models.find(model);
      if (m == t.models.end()) return "no model " + model;
      const auto* key = m->second.Find(seg);
      if (!key) return model + " has no key " + seg;
      kind = key->kind;
      next = key->model;
    }
    if (isArray && kind != Contract::Kind::Array) return seg + ": [] after a key that is no array";
    // An array may end a path without brackets, as then the array itself is what is needed. Only
    // going on into its elements requires them.
    if (!isArray && kind == Contract::Kind::Array && !rest.empty()) return seg + ": array key needs [] to go inside";
    if (!rest.empty() && next.empty()) return seg + " is a scalar with keys below it";
    model = next;
  }
  return "";
}

TEST(ContractTable, EveryModelAndNestedPathResolves) {
  const auto& t = TheTable();
  // A member without a model passes this check; whether it ought to have one is decided by the
  // comparison with nested.
  auto known = [&](const std::string& m) { return m.empty() || t.models.count(m) > 0; };
  for (const auto& call : t.calls) {
    for (const auto& r : call.reply) {
      EXPECT_TRUE(known(r.model)) << call.FullName() << " " << r.key;
      bool nested = r.kind == Contract::Kind::Object || r.kind == Contract::Kind::Array;
      // The comparison works both ways: an object or array must name a model, and a scalar must
      // not.
      EXPECT_EQ(nested, !r.model.empty()) << call.FullName() << " " << r.key;
      EXPECT_EQ(nested, r.byInit) << call.FullName() << " " << r.key;
    }
    // Resolve gives an empty text on success, so a failure prints the reason next to the call and
    // the path.
    for (const auto& need : call.needs) EXPECT_EQ(Resolve(t, call, need), "") << call.FullName() << " " << need;
  }
  for (const auto& [name, model] : t.models)
    for (const auto& k : model.keys) {
      EXPECT_TRUE(known(k.model)) << name << "." << k.key;
      bool nested = k.kind == Contract::Kind::Object || k.kind == Contract::Kind::Array;
      EXPECT_EQ(nested, !k.model.empty()) << name << "." << k.key;
    }
}

TEST(ContractTable, ParseReportsTheFaultyLine) {
  // The unknown kind "blob" stands on the third line of this input, counting from one. Adding or
  // removing a line before it changes the number expected below.
  std::istringstream bad("call Wrestler X\npath /api/wrestler/x\nreply a blob - a init must\nend\n");
  try {
    Contract::Parse(bad);
    FAIL() << "a bad kind was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
  }
}

}  // namespace
