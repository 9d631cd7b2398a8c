#include "script_player.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>

#include "app/controls/zr_input_field.h"
#include "platform/scene/game_object.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"

namespace {

const char* const kActions[] = {"tap",      "type",        "back",           "focus",        "wait",
                                "deeplink", "push",        "dump",           "keyboard",     "open",
                                "drag",     "expect-text", "expect-request", "expect-state", "wait-state"};

// One line per action, each beginning with the action's name.
const char* const kActionHelp[] = {
    "tap <node path>",
    "type <text> (into the node tapped last)",
    "back",
    "focus <on|off>",
    "wait <seconds>",
    "deeplink <url>",
    "push <click action>",
    "open <screen class> (pushed over the current screen)",
    "expect-state <screen class>",
    "wait-state <screen class> [seconds] (until that screen is current; 10 unless given)",
    "dump",
    "keyboard <pixels> (the software keyboard's height while shown)",
    "drag <node path> <dx> <dy>",
    "drag <node path> <node path> [hold <seconds>]",
    "expect-text <text> (a shown label reads it)",
    "expect-request <path> (a request to it went out since the last such check)",
};

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

void Split(const std::string& line, std::string& verb, std::string& rest) {
  const auto space = line.find(' ');
  verb = line.substr(0, space);
  rest = space == std::string::npos ? std::string() : Trim(line.substr(space + 1));
}

// A whole number of pixels, 0 or more.
std::optional<int> ParsePixels(const std::string& s) {
  try {
    size_t used = 0;
    const int px = std::stoi(s, &used);
    if (used != s.size() || px < 0) return std::nullopt;
    return px;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A number of the whole text; nothing for anything else.
std::optional<double> ParseNumber(const std::string& s) {
  try {
    size_t used = 0;
    const double n = std::stod(s, &used);
    if (used != s.size()) return std::nullopt;
    return n;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::vector<std::string> Words(const std::string& rest) {
  std::istringstream in(rest);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// "wait-state <class> [seconds]": the screen class and how long to wait for it.
struct WaitStateLine {
  std::string state;
  double seconds = 10;
};

std::optional<WaitStateLine> ParseWaitState(const std::string& rest) {
  const std::vector<std::string> words = Words(rest);
  if (words.empty() || words.size() > 2) return std::nullopt;
  WaitStateLine w;
  w.state = words[0];
  if (words.size() == 2) {
    const std::optional<double> s = ParseNumber(words[1]);
    if (!s || *s < 0) return std::nullopt;
    w.seconds = *s;
  }
  return w;
}

constexpr const char* kDragUsage = "\"drag\" takes <node path> <dx> <dy> or <node path> <node path> [hold <seconds>]";

// "drag <node path> <dx> <dy>" or "drag <node path> <node path> [hold <seconds>]".
struct DragLine {
  std::string from;
  std::optional<platform::Vector2> by;
  std::string to;
  double holdSeconds = 0;
};

std::optional<DragLine> ParseDrag(const std::string& rest) {
  const std::vector<std::string> words = Words(rest);
  DragLine d;
  if (words.size() == 3) {
    const std::optional<double> dx = ParseNumber(words[1]), dy = ParseNumber(words[2]);
    if (!dx || !dy) return std::nullopt;
    d.from = words[0];
    d.by = platform::Vector2{static_cast<float>(*dx), static_cast<float>(*dy)};
    return d;
  }
  if (words.size() != 2 && !(words.size() == 4 && words[2] == "hold")) return std::nullopt;
  // Paths start at the scene root's children, never at a bare number: that is an offset missing its dy.
  if (ParseNumber(words[1])) return std::nullopt;
  d.from = words[0];
  d.to = words[1];
  if (words.size() == 4) {
    const std::optional<double> hold = ParseNumber(words[3]);
    if (!hold || *hold < 0) return std::nullopt;
    d.holdSeconds = *hold;
  }
  return d;
}

// What went out instead, for the failure's reader: the last kListedRequests paths.
std::string Listed(const std::vector<std::string>& paths) {
  constexpr size_t kListedRequests = 12;
  if (paths.empty()) return " (none did)";
  std::string out = " (";
  if (paths.size() > kListedRequests) out += "..., ";
  for (size_t i = paths.size() > kListedRequests ? paths.size() - kListedRequests : 0; i < paths.size(); ++i)
    out += paths[i] + (i + 1 < paths.size() ? ", " : ")");
  return out;
}

}  // namespace

const std::vector<std::string>& ScriptPlayer::Actions() {
  static const std::vector<std::string> actions(std::begin(kActions), std::end(kActions));
  return actions;
}

std::string ScriptPlayer::ActionsHelp(const std::string& indent) {
  std::string help;
  for (const char* line : kActionHelp) help += indent + line + "\n";
  return help;
}

bool ScriptPlayer::Parse(const std::string& text, std::vector<std::string>& lines, std::string* error) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    std::string verb, rest;
    Split(line, verb, rest);
    bool known = false;
    for (const char* a : kActions) known = known || verb == a;
    if (!known) {
      if (error) *error = "line " + std::to_string(number) + ": unknown action \"" + verb + "\"";
      return false;
    }
    const bool needsArgument = verb != "back" && verb != "dump";
    if (needsArgument && rest.empty()) {
      if (error) *error = "line " + std::to_string(number) + ": \"" + verb + "\" needs an argument";
      return false;
    }
    if (verb == "wait") {
      try {
        size_t used = 0;
        const double s = std::stod(rest, &used);
        if (used != rest.size() || s < 0) throw std::invalid_argument(rest);
      } catch (const std::exception&) {
        if (error) *error = "line " + std::to_string(number) + ": \"wait\" needs a number of seconds";
        return false;
      }
    }
    if (verb == "keyboard" && !ParsePixels(rest)) {
      if (error) *error = "line " + std::to_string(number) + ": \"keyboard\" needs a height in pixels (0 or more)";
      return false;
    }
    if (verb == "wait-state" && !ParseWaitState(rest)) {
      if (error) *error = "line " + std::to_string(number) + ": \"wait-state\" takes <screen class> [seconds]";
      return false;
    }
    if (verb == "drag" && !ParseDrag(rest)) {
      if (error) *error = "line " + std::to_string(number) + ": " + kDragUsage;
      return false;
    }
    if (verb == "focus" && rest != "on" && rest != "off") {
      if (error) *error = "line " + std::to_string(number) + ": \"focus\" takes on or off";
      return false;
    }
    lines.push_back(line);
  }
  return true;
}

ScriptPlayer::ScriptPlayer(std::vector<std::string> lines, Hooks hooks, std::ostream& out)
    : lines_(std::move(lines)), hooks_(std::move(hooks)), out_(out) {}

bool ScriptPlayer::Step(double now) {
  // A drag takes frames of its own; the line after it runs on the frame after the finger is lifted.
  if (drag_) return StepDrag(now) || (!failed_ && next_ < lines_.size());
  if (awaitedState_ && !AwaitedStateCame(now)) return !failed_;
  while (!failed_ && next_ < lines_.size() && now >= waitUntil_) {
    const std::string& line = lines_[next_++];
    out_ << "script " << line << "\n";
    if (!Run(line, now)) return false;
    if (drag_) return StepDrag(now) || (!failed_ && next_ < lines_.size());
    if (awaitedState_ && !AwaitedStateCame(now)) return !failed_;
  }
  return !failed_ && (next_ < lines_.size() || now < waitUntil_);
}

double ScriptPlayer::NextDue(double now) const {
  if (failed_) return std::numeric_limits<double>::infinity();
  if (drag_ || awaitedState_) return 0;
  return std::max(0.0, waitUntil_ - now);
}

bool ScriptPlayer::StartDrag(const std::string& rest) {
  const std::optional<DragLine> line = ParseDrag(rest);
  if (!line) return Fail(kDragUsage);
  const DragLine& d = *line;
  platform::Scene* scene = hooks_.scene ? hooks_.scene() : nullptr;
  if (!scene) return Fail("there is no scene to drag on");
  platform::GameObject* from = hooks_.find ? hooks_.find(d.from) : nullptr;
  platform::GameObject* to = nullptr;
  if (!d.by) {
    to = hooks_.find ? hooks_.find(d.to) : nullptr;
    if (!to) return Fail("no node " + d.to + " to drag to");
  }
  platform::Result<platform::DragGesture> drag = d.by ? platform::DragGesture::By(*scene, from, *d.by)
                                                      : platform::DragGesture::Between(*scene, from, to, d.holdSeconds);
  if (!drag) return Fail("cannot drag " + d.from + ": " + drag.error());
  drag_.emplace(*drag);
  return true;
}

bool ScriptPlayer::StepDrag(double now) {
  platform::Scene* scene = hooks_.scene ? hooks_.scene() : nullptr;
  if (!scene) {
    drag_.reset();
    return Fail("the scene went away during a drag");
  }
  if (drag_->Step(scene->pointers(), now)) return true;
  const bool refused = drag_->refused();
  drag_.reset();
  if (refused) return Fail("the drag found a finger down already");
  return false;
}

std::string ScriptPlayer::CurrentState() const {
  const std::string current = hooks_.currentState ? hooks_.currentState() : std::string();
  return current.empty() ? "none" : current;
}

bool ScriptPlayer::AwaitedStateCame(double now) {
  if (CurrentState() == awaitedState_->state) {
    awaitedState_.reset();
    return true;
  }
  if (now >= awaitedState_->until) {
    const AwaitedState awaited = *awaitedState_;
    awaitedState_.reset();
    std::ostringstream seconds;
    seconds << awaited.seconds;
    Fail(awaited.state + " did not come within " + seconds.str() + " s, the screen is " + CurrentState());
  }
  return false;
}

bool ScriptPlayer::Fail(const std::string& why) {
  out_ << "script failed: " << why << "\n";
  out_.flush();
  failed_ = true;
  return false;
}

bool ScriptPlayer::Run(const std::string& line, double now) {
  std::string verb, rest;
  Split(line, verb, rest);
  if (verb == "tap") {
    platform::GameObject* node = hooks_.find ? hooks_.find(rest) : nullptr;
    if (!node) return Fail("no node " + rest);
    if (!hooks_.tap || !hooks_.tap(node)) return Fail("the tap on " + rest + " reached nothing");
    lastTapped_ = platform::ObjectRef(node);
  } else if (verb == "type") {
    platform::GameObject* tapped = lastTapped_.get();
    ZRInputField* field = tapped ? tapped->GetComponentInChildren<ZRInputField>() : nullptr;
    if (!field) return Fail("no text input was tapped before typing");
    if (!field->nativeInput || !field->nativeInput->Type(rest)) return Fail("the text input takes no input");
  } else if (verb == "back") {
    if (hooks_.back) hooks_.back();
  } else if (verb == "focus") {
    if (hooks_.focus) hooks_.focus(rest == "on");
  } else if (verb == "wait") {
    waitUntil_ = now + std::stod(rest);
  } else if (verb == "deeplink") {
    if (!hooks_.deepLink || !hooks_.deepLink(rest)) return Fail("the deep link was not taken: " + rest);
  } else if (verb == "push") {
    if (!hooks_.push || !hooks_.push(rest)) return Fail("the push was not delivered: " + rest);
  } else if (verb == "open") {
    if (!hooks_.open || !hooks_.open(rest)) return Fail("no screen could be opened as " + rest);
  } else if (verb == "expect-state") {
    if (CurrentState() != rest) return Fail("expected " + rest + ", the screen is " + CurrentState());
  } else if (verb == "wait-state") {
    const WaitStateLine w = *ParseWaitState(rest);
    awaitedState_ = AwaitedState{w.state, w.seconds, now + w.seconds};
  } else if (verb == "drag") {
    return StartDrag(rest);
  } else if (verb == "expect-text") {
    if (!hooks_.findText || !hooks_.findText(rest)) return Fail("no shown text reads \"" + rest + "\"");
  } else if (verb == "expect-request") {
    if (!hooks_.takeRequests) return Fail("requests are not recorded in this run");
    const std::vector<std::string> paths = hooks_.takeRequests();
    if (std::find(paths.begin(), paths.end(), rest) == paths.end())
      return Fail("no request to " + rest + " went out since the last check" + Listed(paths));
  } else if (verb == "keyboard") {
    if (hooks_.keyboard) hooks_.keyboard(*ParsePixels(rest));
  } else if (verb == "dump") {
    if (hooks_.dump) hooks_.dump(out_);
  }
  return true;
}
