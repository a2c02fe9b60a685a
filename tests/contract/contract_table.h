#pragma once
// Loads the client/server contract (tests/contract/calls.txt) into plain structs, so that
// client tests and the local server's tests check themselves against one table. The file
// is found through RINGVALE_SOURCE_DIR, which the test targets define.
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Contract {

enum class Kind { Int, Float, Text, Bool, Object, Array };

// One Execute argument: its name in code, its kind, and the form field it is sent as.
struct Arg {
  std::string name;
  Kind kind = Kind::Int;
  std::string formName;
};

// One reply field, in the order Init reads it.
struct ReplyField {
  std::string key;         // JSON member of the reply
  Kind kind = Kind::Int;
  std::string model;       // element or object model; empty for scalars
  std::string field;       // the Response field's name in code
  bool byInit = true;      // false: a scalar the populator sets
  bool must = true;        // false: may be absent or null in a successful reply
};

struct Call {
  std::string group;                 // "Wrestler"
  std::string name;                  // "HireWrestler"
  std::string path;                  // "/api/wrestler/hireWrestler"
  std::vector<Arg> args;             // Execute order
  std::vector<std::string> form;     // AttachToForm order
  std::vector<ReplyField> reply;
  std::vector<std::string> needs;    // nested paths the reply carries (see calls.txt)
  std::string FullName() const { return "API." + group + "." + name; }
};

struct ModelKey {
  std::string key;
  Kind kind = Kind::Int;
  std::string model;  // for object and array keys
  bool must = true;
};

struct Model {
  std::string name;
  std::vector<ModelKey> keys;  // in the order the model lists them
  const ModelKey* Find(const std::string& key) const {
    for (const auto& k : keys)
      if (k.key == key) return &k;
    return nullptr;
  }
};

struct Table {
  std::vector<Call> calls;
  std::map<std::string, Model> models;
  const Call* FindByPath(const std::string& path) const {
    for (const auto& c : calls)
      if (c.path == path) return &c;
    return nullptr;
  }
  const Call* Find(const std::string& group, const std::string& name) const {
    for (const auto& c : calls)
      if (c.group == group && c.name == name) return &c;
    return nullptr;
  }
};

namespace detail {

inline Kind ParseKind(const std::string& word, int line) {
  static const std::map<std::string, Kind> kinds = {
      {"int", Kind::Int},   {"float", Kind::Float},   {"text", Kind::Text},
      {"bool", Kind::Bool}, {"object", Kind::Object}, {"array", Kind::Array}};
  auto it = kinds.find(word);
  if (it == kinds.end())
    throw std::runtime_error("calls.txt line " + std::to_string(line) + ": unknown kind '" + word + "'");
  return it->second;
}

inline bool ParseMust(const std::string& word, int line) {
  if (word == "must") return true;
  if (word == "may") return false;
  throw std::runtime_error("calls.txt line " + std::to_string(line) + ": expected must or may, got '" + word + "'");
}

inline std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace detail

// Parses the contract text; throws std::runtime_error naming the line of the first fault.
inline Table Parse(std::istream& in) {
  using detail::ParseKind;
  using detail::ParseMust;
  Table table;
  Call* call = nullptr;
  Model* model = nullptr;
  int lineNo = 0;
  auto fail = [&](const std::string& what) {
    throw std::runtime_error("calls.txt line " + std::to_string(lineNo) + ": " + what);
  };
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    auto w = detail::Words(line);
    if (w.empty() || w[0][0] == '#') continue;
    const std::string& tag = w[0];
    if (tag == "call") {
      if (call || model) fail("block not closed before 'call'");
      if (w.size() != 3) fail("call needs a group and a name");
      table.calls.push_back(Call{w[1], w[2], {}, {}, {}, {}, {}});
      call = &table.calls.back();
    } else if (tag == "model") {
      if (call || model) fail("block not closed before 'model'");
      if (w.size() != 2) fail("model needs a name");
      if (table.models.count(w[1])) fail("model listed twice: " + w[1]);
      model = &table.models[w[1]];
      model->name = w[1];
    } else if (tag == "end") {
      if (!call && !model) fail("'end' outside a block");
      if (call && call->path.empty()) fail("call without a path: " + call->name);
      call = nullptr;
      model = nullptr;
    } else if (call && tag == "path") {
      if (w.size() != 2) fail("path needs one value");
      call->path = w[1];
    } else if (call && tag == "arg") {
      if (w.size() != 4) fail("arg needs name, kind and form name");
      call->args.push_back(Arg{w[1], ParseKind(w[2], lineNo), w[3]});
    } else if (call && tag == "form") {
      call->form.assign(w.begin() + 1, w.end());
    } else if (call && tag == "reply") {
      if (w.size() != 7) fail("reply needs key, kind, model, field, init|populator, must|may");
      if (w[5] != "init" && w[5] != "populator") fail("expected init or populator");
      call->reply.push_back(ReplyField{w[1], ParseKind(w[2], lineNo), w[3] == "-" ? "" : w[3], w[4],
                                       w[5] == "init", ParseMust(w[6], lineNo)});
    } else if (call && tag == "need") {
      if (w.size() != 2) fail("need takes one path");
      call->needs.push_back(w[1]);
    } else if (model && tag == "key") {
      if (w.size() != 5) fail("key needs json name, kind, model, must|may");
      model->keys.push_back(ModelKey{w[1], ParseKind(w[2], lineNo), w[3] == "-" ? "" : w[3], ParseMust(w[4], lineNo)});
    } else {
      fail("unexpected '" + tag + "'");
    }
  }
  if (call || model) fail("last block not closed");
  return table;
}

inline std::string DefaultPath() { return std::string(RINGVALE_SOURCE_DIR) + "/tests/contract/calls.txt"; }

// The whole contract, read from the source tree.
inline Table Load(const std::string& path = DefaultPath()) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open contract table " + path);
  return Parse(in);
}

// Only the calls, in the order the table lists them.
inline std::vector<Call> LoadCalls(const std::string& path = DefaultPath()) { return Load(path).calls; }

}  // namespace Contract
