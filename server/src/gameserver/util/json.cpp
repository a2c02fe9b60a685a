/*
 * Builds JSON values and writes them as compact text without white space. Dump starts an empty
 * string and DumpTo appends to it, calling itself for nested elements and members, so one buffer
 * serves the whole tree. Text values and object keys both go through AppendJsonString, which keeps
 * their escaping the same.
 */
#include "gameserver/util/json.h"

#include <cmath>
#include <cstdio>

namespace GameServer {

// The linear search keeps keys unique, and a replaced member keeps its original place in the
// output.
Json& Json::Set(const std::string& key, Json value) {
  for (auto& [k, v] : members_)
    if (k == key) {
      v = std::move(value);
      return *this;
    }
  members_.emplace_back(key, std::move(value));
  return *this;
}

Json& Json::Push(Json value) {
  items_.push_back(std::move(value));
  return *this;
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void AppendJsonString(std::string& out, const std::string& text) {
  static const char* kHex = "0123456789abcdef";
  out.push_back('"');
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 15]);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
}

void Json::DumpTo(std::string& out) const {
  switch (type_) {
    case Type::Null: out += "null"; break;
    case Type::Bool: out += int_ ? "true" : "false"; break;
    case Type::Int: out += std::to_string(int_); break;
    case Type::Float: {
      // JSON has no notation for NaN or infinity.
      if (!std::isfinite(float_)) {
        out += "0";
        break;
      }
      // Six significant digits are kept: 0.1234567 is written as 0.123457.
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.6g", float_);
      out += buf;
      break;
    }
    case Type::Text: AppendJsonString(out, text_); break;
    case Type::Array: {
      out.push_back('[');
      for (size_t i = 0; i < items_.size(); ++i) {
        if (i) out.push_back(',');
        items_[i].DumpTo(out);
      }
      out.push_back(']');
      break;
    }
    case Type::Object: {
      out.push_back('{');
      for (size_t i = 0; i < members_.size(); ++i) {
        if (i) out.push_back(',');
        AppendJsonString(out, members_[i].first);
        out.push_back(':');
        members_[i].second.DumpTo(out);
      }
      out.push_back('}');
      break;
    }
  }
}

}  // namespace GameServer
