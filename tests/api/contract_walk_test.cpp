// Walks the whole client/server contract: every call the table lists is
// declared once, at its path; its Execute reaches a recording peer with the
// right fields in the right order; and a reply carrying every member the
// table names fills exactly the fields it names.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "api/community.h"
#include "api/gear.h"
#include "api/match.h"
#include "api/movecard.h"
#include "api/news.h"
#include "api/session.h"
#include "api/show.h"
#include "api/standings.h"
#include "api/transaction.h"
#include "api/user.h"
#include "api/wrestler.h"
#include "call_fixture.h"
#include "contract/contract_table.h"
#include "declared_fields.h"

namespace {

// Values the canned replies carry, so the test can see where each one went.
constexpr int32_t kScalarInt = 4711;
// CannedReply pastes this between quotes without escaping, so it must not contain a quote or a
// backslash. CheckReplyFields expects the same text back unchanged.
constexpr const char* kScalarText = "2031-03-04 05:06:07";

// Used only for the trace text of a failing reply field; no check depends on these names.
std::string KindName(Contract::Kind kind) {
  switch (kind) {
    case Contract::Kind::Int: return "int";
    case Contract::Kind::Float: return "float";
    case Contract::Kind::Text: return "text";
    case Contract::Kind::Bool: return "bool";
    case Contract::Kind::Object: return "object";
    case Contract::Kind::Array: return "array";
  }
  // Reached only for a value outside the enumerators. The switch has no default, which lets a
  // compiler warn when a kind is added and not handled.
  return "?";
}

// A reply carrying every member the contract lists for `call`: one object per
// single model, two per array, and recognisable scalars.
std::string CannedReply(const Contract::Call& call) {
  // The object is left open here and closed at the return. Since the envelope members come first,
  // each contract field can simply start with a comma, even when the call lists no reply fields.
  std::string body = R"({"status":0,"message":"done","successStatus":"ok")";
  // Ids are counted up before use, so the first object gets 11. A reply with one object followed
  // by one array carries 11 for the object and 12 and 13 for the elements.
  int id = 10;
  for (const auto& field : call.reply) {
    body += ",\"" + field.key + "\":";
    switch (field.kind) {
      case Contract::Kind::Object: body += "{\"id\":" + std::to_string(++id) + "}"; break;
      case Contract::Kind::Array: {
        // The declarators are evaluated left to right, so first is the lower id.
        const int first = ++id, second = ++id;
        body += "[{\"id\":" + std::to_string(first) + "},{\"id\":" + std::to_string(second) + "}]";
        break;
      }
      case Contract::Kind::Int: body += std::to_string(kScalarInt); break;
      // Any kind other than object, array or integer is sent as quoted text. The default branch in
      // CheckReplyFields is the counterpart and has to change together with this one.
      default: body += std::string("\"") + kScalarText + "\""; break;
    }
  }
  return body + "}";
}

// Walk has the same signature for every R, which lets DeclaredCalls keep a pointer to each
// instantiation and the test pick the right one by name at run time.
class ContractWalk : public CallTest {
 public:
  // Runs the declared call R against the contract's row for it.
  template <class R>
  void Walk(const Contract::Call& call) {
    using Arguments = typename R::ArgumentTuple;
    // This has to be an ASSERT and come first: SetArguments indexes call.args by tuple position
    // and would read past its end if the contract listed fewer arguments.
    ASSERT_EQ(std::tuple_size_v<Arguments>, call.args.size()) << "Execute argument count";

    // Distinct argument values, texts with characters that form encoding must
    // carry intact.
    Arguments arguments;
    // Holds each argument as the text expected on the wire, at the same index as its entry in
    // call.args.
    std::vector<std::string> sent;
    SetArguments(arguments, call, sent, std::make_index_sequence<std::tuple_size_v<Arguments>>{});
    // The kind checks in SetArgument are EXPECTs and do not leave this function, so a mismatch
    // found there stops the walk here, before anything is sent.
    if (HasFailure()) return;

    // The form has its own order, which need not be that of Execute's parameters. Registration,
    // for example, takes the platform before the version text but sends appVersion before
    // platform. Values are therefore looked up by form name and listed in form order.
    FormFields expected;
    for (const auto& formName : call.form) {
      // Stays in place when no argument claims the form name. No generated argument has this text,
      // so the field comparison then fails and shows which name was left over.
      std::string value = "<no argument>";
      for (size_t i = 0; i < call.args.size(); ++i)
        if (call.args[i].formName == formName) value = sent[i];
      expected.emplace_back(formName, value);
    }

    peer.Answer(call.path, CannedReply(call));
    // The peer keeps its records through the whole test, which walks many calls, so the check
    // below counts from here and not from zero.
    const size_t before = peer.Calls().size();
    Outcome<typename R::ResponseType> outcome;
    std::apply([&](auto&... a) { Start<R>(*screen, outcome, a...); }, arguments);
    ASSERT_TRUE(RunUntil([&] { return outcome.Callbacks() > 0; }));
    ASSERT_EQ(outcome.parsed, 1) << "server failures " << outcome.serverFailures << ", logic failures "
                                 << outcome.logicFailures;
    // Calls() returns a copy made under the peer's lock. It is kept in a local because recorded
    // refers into it.
    auto calls = peer.Calls();
    ASSERT_EQ(calls.size(), before + 1);
    const RecordedCall& recorded = calls.back();
    EXPECT_EQ(recorded.path, call.path);
    // Compares the decoded pairs as a list, so a missing, extra, renamed or reordered field fails,
    // not only a wrong value.
    EXPECT_EQ(recorded.fields, expected);
    // A result of 0 means the type begins with this text; a suffix such as a charset is accepted.
    EXPECT_EQ(recorded.contentType.rfind("application/x-www-form-urlencoded", 0), 0u) << recorded.contentType;

    const auto& response = *outcome.response;
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.message, "done");
    EXPECT_EQ(response.successStatus, "ok");
    CheckReplyFields(call, DeclaredFields(response));
  }

 private:
  // The comma fold runs left to right, so texts are appended to sent in argument order. Overload
  // resolution picks the setter by the parameter's C++ type, and the setter then compares that
  // with the contract's kind.
  template <class Arguments, size_t... I>
  void SetArguments(Arguments& arguments, const Contract::Call& call, std::vector<std::string>& sent,
                    std::index_sequence<I...>) {
    (SetArgument(std::get<I>(arguments), call.args[I], I, sent), ...);
  }
  // Gives 101, -202, 303, 404 and so on. Distinct values reveal swapped arguments, and the
  // negative second one shows that the sign survives.
  void SetArgument(int32_t& value, const Contract::Arg& arg, size_t index, std::vector<std::string>& sent) {
    EXPECT_EQ(arg.kind, Contract::Kind::Int) << "argument " << arg.name << " is declared as an integer";
    value = static_cast<int32_t>(101 * (index + 1)) * (index == 1 ? -1 : 1);
    sent.push_back(std::to_string(value));
  }
  // The index makes each text distinct. An unescaped "&" would split the field in DecodeForm and
  // an unescaped "+" would come back as a space, while the umlauts and the emoji test multi-byte
  // UTF-8.
  void SetArgument(std::string& value, const Contract::Arg& arg, size_t index, std::vector<std::string>& sent) {
    EXPECT_EQ(arg.kind, Contract::Kind::Text) << "argument " << arg.name << " is declared as text";
    value = "t" + std::to_string(index) + " Müller & Söhne = 1+1 🎲";
    sent.push_back(value);
  }

  // First compares the two sets of keys as a whole, then the effect of the reply on each field.
  // The first part catches fields missing on either side; the second shows that a declared key is
  // tied to the right member.
  void CheckReplyFields(const Contract::Call& call, const std::vector<DeclaredField>& declared) {
    std::vector<std::string> contractInit, contractScalars, declaredInit, declaredScalars;
    // The contract's byInit flag separates the fields just as the kind does on the declared side,
    // where models and arrays form one list and scalars the other. Both keep their order, so the
    // comparisons below are sensitive to it.
    for (const auto& f : call.reply) (f.byInit ? contractInit : contractScalars).push_back(f.key);
    for (const auto& d : declared) (d.kind == DeclaredKind::Scalar ? declaredScalars : declaredInit).push_back(d.key);
    EXPECT_EQ(declaredInit, contractInit) << "model fields in Init order";
    EXPECT_EQ(declaredScalars, contractScalars) << "populated scalar fields";

    for (const auto& f : call.reply) {
      SCOPED_TRACE("reply key \"" + f.key + "\" (" + KindName(f.kind) + ")");
      const DeclaredField* d = FindDeclared(declared, f.key);
      if (!d) continue;  // reported by the comparisons above
      EXPECT_EQ(d->field, f.field);
      switch (f.kind) {
        case Contract::Kind::Object:
          EXPECT_EQ(d->kind, DeclaredKind::Single);
          EXPECT_TRUE(d->set);
          break;
        case Contract::Kind::Array:
          EXPECT_EQ(d->kind, DeclaredKind::Array);
          // CannedReply puts two objects into an array, so both the length and the number of
          // non-null elements must be 2.
          EXPECT_EQ(d->count, 2u);
          EXPECT_EQ(d->filled, 2u);
          break;
        case Contract::Kind::Int:
          EXPECT_EQ(d->kind, DeclaredKind::Scalar);
          EXPECT_EQ(d->value, std::to_string(kScalarInt));
          break;
        default:
          EXPECT_EQ(d->kind, DeclaredKind::Scalar);
          EXPECT_EQ(d->value, kScalarText);
          break;
      }
    }
  }
};

// Ties a contract row, which is known only by its strings, to the C++ type that implements it. The
// path is a view and relies on the call's constant staying alive.
struct DeclaredCall {
  std::string group;
  std::string name;
  std::string_view path;
  void (ContractWalk::*walk)(const Contract::Call&);
};

// The group and call names are turned into strings from the same tokens that name the type, so the
// two cannot drift apart, and a misspelt call does not compile.
#define DECLARED(Group, Call) \
  DeclaredCall { #Group, #Call, API::Group::Call::Request::kPath, &ContractWalk::Walk<API::Group::Call::Request> }

// Every call the client declares, named by its C++ type.
const std::vector<DeclaredCall>& DeclaredCalls() {
  // Built on first use and never changed afterwards, so the pointers FindDeclared returns stay
  // valid.
  static const std::vector<DeclaredCall> calls = {
      DECLARED(Session, GetNewToken),
      DECLARED(Session, LoginWithToken),
      DECLARED(User, GetCurrentBalance),
      DECLARED(Transaction, GetMyCoinTransactionHistory),
      DECLARED(Wrestler, GetMyWrestlers),
      DECLARED(Wrestler, GetWrestlerOffers),
      DECLARED(Wrestler, HireWrestler),
      DECLARED(Wrestler, NameWrestler),
      DECLARED(Wrestler, RetireWrestler),
      DECLARED(Wrestler, FireWrestler),
      DECLARED(Wrestler, SetWrestlerAsTrainer),
      DECLARED(Wrestler, GetTrainers),
      DECLARED(Wrestler, TrainWrestler),
      DECLARED(Wrestler, SetTrainer),
      DECLARED(Wrestler, GetWrestlersToCutPromoOn),
      DECLARED(Wrestler, CutPromo),
      DECLARED(Wrestler, GetPromo),
      DECLARED(Show, GetShows),
      DECLARED(Show, GetShowsToEnter),
      DECLARED(Show, EnterShow),
      DECLARED(Show, WithdrawFromShow),
      DECLARED(Show, GetShowCardDetails),
      DECLARED(Show, GetShowMatchTypes),
      DECLARED(Show, GetRecentShows),
      DECLARED(Match, GetMatchDetails),
      DECLARED(MoveCard, GetUserMoveCards),
      DECLARED(MoveCard, GetWrestlerMoveCards),
      DECLARED(MoveCard, AssignMoveCard),
      DECLARED(MoveCard, RemoveMoveCard),
      DECLARED(MoveCard, SetSignature),
      DECLARED(MoveCard, SetFinisher),
      DECLARED(MoveCard, MergeMoveCards),
      DECLARED(MoveCard, SellMoveCard),
      DECLARED(MoveCard, BuyMoveCardPack),
      DECLARED(Gear, GetGearPacks),
      DECLARED(Gear, BuyGearPack),
      DECLARED(Gear, GetMyGear),
      DECLARED(Gear, UpdateWrestlerGear),
      DECLARED(News, CheckNews),
      DECLARED(News, GetMyNews),
      DECLARED(News, GetNewsToNotify),
      DECLARED(Community, GetCommunityOverview),
      DECLARED(Community, GetBattleChampionHistory),
      DECLARED(Community, GetWorldChampionshipHistory),
      DECLARED(Standings, GetTopUsers),
      DECLARED(Standings, GetTopWrestlers),
  };
  return calls;
}

// Matches on group and name together and gives null when there is no such entry; both callers test
// for that before using the result.
const DeclaredCall* FindDeclared(const Contract::Call& call) {
  for (const auto& d : DeclaredCalls())
    if (d.group == call.group && d.name == call.name) return &d;
  return nullptr;
}

}  // namespace

// Checks both directions, contract to declarations and back, without starting a peer, because
// nothing is sent.
TEST(ContractCoverage, EveryContractCallIsDeclaredOnceAtItsPath) {
  const Contract::Table table = Contract::Load();
  // Pins the size of the contract. A new call needs its contract row, a DECLARED line and this
  // number raised together.
  EXPECT_EQ(table.calls.size(), 46u);

  std::set<std::string> paths, names;
  // Insertion into a set reports false in second for a value already present, which is how
  // duplicates of a path or a name are found.
  for (const auto& call : table.calls) {
    EXPECT_TRUE(paths.insert(call.path).second) << "path listed twice: " << call.path;
    EXPECT_TRUE(names.insert(call.FullName()).second) << "call listed twice: " << call.FullName();
    const DeclaredCall* declared = FindDeclared(call);
    if (!declared) {
      ADD_FAILURE() << call.FullName() << " is not declared";
      continue;
    }
    EXPECT_EQ(declared->path, call.path) << call.FullName();
  }

  std::set<std::string_view> declaredPaths;
  // The way back finds what the first loop cannot see: a declared call that has no contract row,
  // or two declared types that share one path.
  for (const auto& declared : DeclaredCalls()) {
    EXPECT_TRUE(declaredPaths.insert(declared.path).second) << "two calls post to " << declared.path;
    EXPECT_NE(table.Find(declared.group, declared.name), nullptr)
        << "API." << declared.group << "." << declared.name << " is not in the contract";
  }
}

// An ASSERT inside Walk leaves only that Walk, so the loop goes on to the next call, and the trace
// names the one that failed.
TEST_F(ContractWalk, EveryCallSendsItsFormAndFillsItsReply) {
  const Contract::Table table = Contract::Load();
  for (const auto& call : table.calls) {
    SCOPED_TRACE(call.FullName());
    const DeclaredCall* declared = FindDeclared(call);
    if (!declared) continue;  // reported by ContractCoverage
    (this->*(declared->walk))(call);
  }
}

// Callers pass empty text where they have no value (no search keyword, no
// version text); the field is still sent, empty, in its place.
TEST_F(ContractWalk, EmptyTextArgumentsAreStillSent) {
  // The two calls deliver different response types, so start is handed an outcome for each and
  // uses just one. The other stays at zero callbacks, which is why the wait below can add the two
  // counts.
  struct Case {
    const char* what;
    std::function<void(Outcome<API::Session::UserResponse>&, Outcome<API::Wrestler::GetMyWrestlers::Response>&)>
        start;
    FormFields fields;
  };
  const std::vector<Case> cases = {
      {"a roster without a keyword",
       [&](auto&, auto& roster) { Start<API::Wrestler::GetMyWrestlers::Request>(*screen, roster, 0, ""); },
       {{"retired", "0"}, {"keyword", ""}}},
      {"a registration without a version text",
       [&](auto& session, auto&) {
         Start<API::Session::GetNewToken::Request>(*screen, session, "", "android", "");
       },
       {{"name", ""}, {"appVersion", ""}, {"platform", "android"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Outcome<API::Session::UserResponse> session;
    Outcome<API::Wrestler::GetMyWrestlers::Response> roster;
    c.start(session, roster);
    ASSERT_TRUE(RunUntil([&] { return session.Callbacks() + roster.Callbacks() > 0; }));
    // Checked before back(), which is undefined on an empty list.
    ASSERT_FALSE(peer.Calls().empty());
    // The registration row also shows the change of order: "android" is the second argument but
    // the third form field.
    EXPECT_EQ(peer.Calls().back().fields, c.fields);
  }
}
