/*
 * Turns a script into a list of checked steps and then plays them against the app. ParseAutomation
 * gives back only an error message when a line is malformed, so a script with such a line runs no
 * step at all. AutomationRunner::Run takes the steps in order and sends taps, typing and scrolls
 * through the caller's hands or, without them, the UI driver. Wait steps go to Wait, which drives
 * the app frame by frame and holds its clock while web requests are in flight.
 */
#include "app/automation.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <thread>

#include "platform/app.h"
#include "platform/ui_driver.h"

namespace {
// The carriage return is stripped at the end only, which lets scripts with Windows line endings
// parse.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}
// Splits off the first word of `s`.
std::string_view Word(std::string_view& s) {
  s = Trim(s);
  size_t sp = s.find_first_of(" \t");
  std::string_view w = s.substr(0, sp);
  // Drops just the one blank after the word: "tap  A/B" gives "tap" and leaves " A/B", so the rest
  // still has to be trimmed, as the next call to Word does.
  s = sp == std::string_view::npos ? std::string_view{} : s.substr(sp + 1);
  return w;
}

// Game time runs as fast as the machine allows, but a longer wait would still
// take hours of wall time; a day of game time is more than any script needs.
constexpr double kMaxWaitSeconds = 24 * 60 * 60;

enum class Needs { Path, PathText, PathAmount, Seconds };
struct Verb {
  const char* name;
  Needs needs;
};
// A new verb needs a row here, which decides how its line is parsed, and a branch in
// AutomationRunner::Run, where a verb without one would count as passed.
constexpr Verb kVerbs[] = {
    {"tap", Needs::Path},          {"tap-if-visible", Needs::Path}, {"type", Needs::PathText},
    {"wait", Needs::Seconds},      {"expect-text", Needs::PathText}, {"expect-visible", Needs::Path},
    {"expect-hidden", Needs::Path}, {"screenshot", Needs::Path},      {"dump-tree", Needs::Path},
    {"scroll", Needs::PathAmount}};
}  // namespace

std::string AutomationStep::Describe() const {
  std::string s = "line " + std::to_string(line) + ": " + verb;
  if (!path.empty()) s += " " + path;
  if (!arg.empty()) s += " " + arg;
  return s;
}

std::optional<std::vector<AutomationStep>> ParseAutomation(std::string_view script, std::string& error) {
  std::vector<AutomationStep> steps;
  int lineNo = 0;
  size_t pos = 0;
  // The test is <= because pos may equal the size: what follows a final newline is read as one
  // more empty line and skipped. When no newline is left, pos becomes size + 1 and the loop ends.
  while (pos <= script.size()) {
    size_t nl = script.find('\n', pos);
    std::string_view line = script.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? script.size() + 1 : nl + 1;
    ++lineNo;
    line = Trim(line);
    if (line.empty() || line.front() == '#') continue;
    AutomationStep step;
    step.line = lineNo;
    std::string_view rest = line;
    step.verb = std::string(Word(rest));
    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs)
      if (step.verb == v.name) verb = &v;
    if (!verb) {
      error = "line " + std::to_string(lineNo) + ": unknown step \"" + step.verb + "\"";
      return std::nullopt;
    }
    if (verb->needs == Needs::Seconds) {
      step.arg = std::string(Trim(rest));
      char* end = nullptr;
      step.seconds = std::strtod(step.arg.c_str(), &end);
      // An empty argument is tested apart, since strtod stops at its terminator just as it does
      // after a whole number. "2s" fails because end is left at the s; infinity and NaN do parse,
      // so they are refused by isfinite.
      if (step.arg.empty() || *end != '\0' || !std::isfinite(step.seconds) || step.seconds < 0) {
        error = "line " + std::to_string(lineNo) + ": wait needs a number of seconds";
        return std::nullopt;
      }
      if (step.seconds > kMaxWaitSeconds) {
        error = "line " + std::to_string(lineNo) + ": wait takes at most " +
                std::to_string(static_cast<int>(kMaxWaitSeconds)) + " seconds (a day of game time)";
        return std::nullopt;
      }
    } else {
      step.path = std::string(Word(rest));
      if (step.path.empty()) {
        error = "line " + std::to_string(lineNo) + ": " + step.verb + " needs a " +
                (step.verb == "screenshot" || step.verb == "dump-tree" ? "file" : "view path");
        return std::nullopt;
      }
      // The text is the rest of the line as written (inner spaces kept).
      if (verb->needs == Needs::PathText) {
        // Missing text is no error here: arg is then empty, which lets a script expect an empty
        // text.
        step.arg = std::string(Trim(rest));
      } else if (verb->needs == Needs::PathAmount) {
        step.arg = std::string(Trim(rest));
        char* end = nullptr;
        step.amount = std::strtod(step.arg.c_str(), &end);
        if (step.arg.empty() || *end != '\0' || !std::isfinite(step.amount)) {
          error = "line " + std::to_string(lineNo) + ": " + step.verb + " needs a view path and an amount in view units";
          return std::nullopt;
        }
      } else if (!Trim(rest).empty()) {
        error = "line " + std::to_string(lineNo) + ": unexpected \"" + std::string(Trim(rest)) + "\"";
        return std::nullopt;
      }
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

// Runs frames until game time reaches end or the app is asked to quit, and both count as success;
// only a hold that lasts too long gives false. The loop tests at the bottom, so even a wait of 0
// seconds runs a frame.
bool AutomationRunner::Wait(double seconds, std::string& found) {
  Ticks end = app_.Now() + SecondsToTicks(seconds);
  auto holdStart = std::chrono::steady_clock::now();
  bool holding = false;
  do {
    size_t inFlight = hooks_.requestsInFlight ? hooks_.requestsInFlight() : 0;
    if (inFlight > 0) {
      // Game time stands still until the reply is in.
      if (!holding) holdStart = std::chrono::steady_clock::now();
      holding = true;
      // holdStart is set anew when a hold begins, so the limit covers one unbroken hold: at the
      // default of 60 s, two separate holds of 40 s in one wait both pass.
      std::chrono::duration<double> held = std::chrono::steady_clock::now() - holdStart;
      if (held.count() > hooks_.maxHoldSeconds) {
        found = std::to_string(inFlight) + " web request(s) still unanswered after " +
                std::to_string(static_cast<int>(hooks_.maxHoldSeconds)) + " s";
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // A frame at the unchanged time keeps the app running without asking its clock to move. The
      // continue goes to the loop's own test, so a quit request ends a hold too.
      app_.RunFrame(app_.Now());
      continue;
    }
    holding = false;
    // The last frame is cut short so the wait does not overshoot: with a step of 20 ms, a wait of
    // 50 ms asks for frames at 20, 40 and 50.
    app_.RunFrame(std::min(end, app_.Now() + app_.FrameStep()));
  } while (app_.Now() < end && !app_.QuitRequested());
  return true;
}

bool AutomationRunner::Run(const std::vector<AutomationStep>& steps, std::ostream& err) {
  UiDriver ui(app_);
  for (const AutomationStep& s : steps) {
    // Some branches fill this even when the step passes; it is printed only on failure.
    std::string found;
    bool ok = true;
    // A pop-up that only some outcomes bring (a training's found card) is
    // closed when it came and passed over when it did not.
    if (s.verb == "tap-if-visible" && !ui.IsVisible(s.path)) continue;
    if (s.verb == "tap" || s.verb == "tap-if-visible") {
      UiResult r = hooks_.hands ? hooks_.hands->Tap(s.path) : ui.Tap(s.path);
      ok = r.ok;
      found = r.error;
    } else if (s.verb == "type") {
      UiResult r = hooks_.hands ? hooks_.hands->Type(s.path, s.arg) : ui.Type(s.path, s.arg);
      ok = r.ok;
      found = r.error;
    } else if (s.verb == "scroll") {
      float amount = static_cast<float>(s.amount);
      UiResult r = hooks_.hands ? hooks_.hands->Scroll(s.path, amount) : ui.Scroll(s.path, amount);
      ok = r.ok;
      found = r.error;
    } else if (s.verb == "wait") {
      ok = Wait(s.seconds, found);
    } else if (s.verb == "expect-text") {
      // An absent view is reported apart from a wrong text, so the message tells a bad path from a
      // bad expectation.
      if (!ui.Find(s.path)) {
        ok = false;
        found = "no view at " + s.path;
      } else {
        std::string text = ui.TextOf(s.path);
        ok = text == s.arg;
        found = "the text \"" + text + "\"";
      }
    } else if (s.verb == "expect-visible") {
      ok = ui.IsVisible(s.path);
      found = ui.Find(s.path) ? "it hidden" : "no view at " + s.path;
    } else if (s.verb == "expect-hidden") {
      ok = !ui.IsVisible(s.path);
      found = "it visible";
    } else if (s.verb == "screenshot") {
      ok = hooks_.screenshot && hooks_.screenshot(s.path);
      found = "the screenshot could not be written";
    } else if (s.verb == "dump-tree") {
      std::ofstream out(s.path);
      out << ui.DumpTree();
      // A file that could not be opened leaves the stream in a failed state, which shows here.
      ok = static_cast<bool>(out);
      found = "the file could not be written";
    }
    if (!ok) {
      err << "automation failed at " << s.Describe() << "\n  found " << found << "\n";
      return false;
    }
  }
  return true;
}
