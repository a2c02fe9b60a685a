/*
 * Keeps the list as a text file: a header line, an output size, then one line per picture, text or
 * corner. Write and Read must agree on the order of fields, and text passes through Escape and
 * Unescape to stay on its line. Read checks as it goes and gives up the whole list at the first
 * bad line, so a caller gets no partly parsed list.
 */
#include "platform/render/first_frame_list.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {
constexpr char kFileName[] = "first-frame.list";
constexpr char kHeader[] = "ringvale-first-frame 1";
// Bounds on what a list may hold: more is a damaged file.
constexpr size_t kMaxEntries = 2000;
constexpr size_t kMaxText = 16 * 1024;
constexpr int kMaxPixels = 16384;

// Zero passes, as a maxWidth of 0 means no wrapping; Read tests separately that the output size is
// above zero.
bool InRange(int v) { return v >= 0 && v <= kMaxPixels; }

// Text is kept on one line: backslash and newline are escaped.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

// Undoes Escape in one pass, so an escaped backslash followed by an n stays a backslash and an n.
// A backslash at the end, or before anything but a backslash, n or r, gives nullopt, since Escape
// writes neither.
std::optional<std::string> Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (++i == s.size()) return std::nullopt;
    if (s[i] == '\\')
      out += '\\';
    else if (s[i] == 'n')
      out += '\n';
    else if (s[i] == 'r')
      out += '\r';
    else
      return std::nullopt;
  }
  return out;
}

// A picture's name is a path under the asset folder: nothing that climbs out.
bool SafeName(const std::string& name) {
  // A name may have 255 bytes at most, and two dots in a row are refused anywhere, so "a..b" fails
  // too.
  return !name.empty() && name.size() < 256 && name.front() != '/' && name.find("..") == std::string::npos &&
         name.find('\0') == std::string::npos;
}
}  // namespace

std::optional<FirstFrameList> FirstFrameList::Read(const std::filesystem::path& dir) {
  if (dir.empty()) return std::nullopt;
  std::ifstream in(dir / kFileName, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line) || line != kHeader) return std::nullopt;
  FirstFrameList list;
  if (!std::getline(in, line) || std::sscanf(line.c_str(), "output %d %d", &list.outputW, &list.outputH) != 2 ||
      list.outputW <= 0 || list.outputH <= 0 || !InRange(list.outputW) || !InRange(list.outputH))
    return std::nullopt;
  size_t entries = 0;
  while (std::getline(in, line)) {
    // All kinds share this count: entry 2000 is still read, entry 2001 voids the list.
    if (++entries > kMaxEntries) return std::nullopt;
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    if (kind == "picture") {
      Picture p;
      // get() eats the one space after the numbers, so getline takes the rest of the line as the
      // name, inner spaces included.
      if (!(fields >> p.w >> p.h) || !InRange(p.w) || !InRange(p.h) || fields.get() != ' ') return std::nullopt;
      std::getline(fields, p.name);
      if (!SafeName(p.name)) return std::nullopt;
      list.pictures.push_back(std::move(p));
    } else if (kind == "text") {
      Line l;
      int bold = 0, align = 0, upper = 0;
      if (!(fields >> l.size >> bold >> align >> l.letterSpacing >> upper >> l.maxWidth) || fields.get() != ' ')
        return std::nullopt;
      // The float checks are negated ranges, so NaN fails them as well.
      if (!(l.size > 0 && l.size <= 4000) || align < 0 || align > 2 || !InRange(l.maxWidth) ||
          !(l.letterSpacing > -1000 && l.letterSpacing < 1000))
        return std::nullopt;
      l.bold = bold != 0;
      l.align = static_cast<HAlign>(align);
      l.uppercase = upper != 0;
      std::string rest;
      std::getline(fields, rest);
      auto text = Unescape(rest);
      if (!text || text->empty() || text->size() > kMaxText) return std::nullopt;
      l.text = std::move(*text);
      list.lines.push_back(std::move(l));
    } else if (kind == "corner") {
      Corner c;
      if (!(fields >> c.slice >> c.radius >> c.thickness) || c.slice <= 0 || c.slice > 1024 || !InRange(c.radius) ||
          !InRange(c.thickness))
        return std::nullopt;
      list.corners.push_back(c);
    } else {
      return std::nullopt;
    }
  }
  return list;
}

void FirstFrameList::Write(const std::filesystem::path& dir) const {
  if (dir.empty()) return;
  std::ostringstream out;
  out << kHeader << '\n' << "output " << outputW << ' ' << outputH << '\n';
  for (const Picture& p : pictures) out << "picture " << p.w << ' ' << p.h << ' ' << p.name << '\n';
  char number[32];
  // Returns the shared buffer, so the result must be streamed before the next call; 0.1f becomes
  // 0.100000001.
  auto exact = [&](float v) {  // a float written so that it reads back the same
    std::snprintf(number, sizeof number, "%.9g", v);
    return number;
  };
  for (const Line& l : lines) {
    out << "text " << exact(l.size) << ' ' << l.bold << ' ' << static_cast<int>(l.align) << ' ';
    out << exact(l.letterSpacing) << ' ' << l.uppercase << ' ' << l.maxWidth << ' ' << Escape(l.text) << '\n';
  }
  for (const Corner& c : corners) out << "corner " << c.slice << ' ' << c.radius << ' ' << c.thickness << '\n';
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::filesystem::path path = dir / kFileName;
  // Written aside and renamed into place, so a reader never sees half a file.
  const std::filesystem::path temp = path.string() + ".part" + std::to_string(::getpid());
  bool ok;
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    const std::string text = out.str();
    // flush brings a late write error into ok, and the end of the block closes the file before the
    // rename.
    ok = static_cast<bool>(file.write(text.data(), static_cast<std::streamsize>(text.size()))) &&
         static_cast<bool>(file.flush());
  }
  if (ok) std::filesystem::rename(temp, path, ec);
  // A folder that could not be made shows up as a failed open, hence ok is false. When ok is true,
  // ec is the rename's result. Either failure removes the temporary file and leaves an earlier
  // list as it was.
  if (!ok || ec) std::filesystem::remove(temp, ec);
}
