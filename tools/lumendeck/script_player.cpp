/*
 * Checks a script's text, then plays its lines against the running client from the frame loop.
 * Parse refuses a bad line before anything runs; Step, called once a frame, runs lines one after
 * another until one has to wait. An action that may need time hands Await a condition and a
 * failure text, and later Steps poll that condition until it holds or its time is up. Drags
 * advance frame by frame once started. The client is reached mostly through the hooks given to the
 * constructor, and the first failure stops the script.
 */
#include "script_player.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <type_traits>
#include <utility>

#include "app/controls/zr_input_field.h"
#include "node_interactable.h"
#include "platform/billing/store_billing.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input/text_link_handler.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "still_watch.h"
#include "whole_number.h"

namespace {

// The names Parse accepts. A new action also needs a branch in Run, where a name without one does
// nothing and counts as success, and a check in Parse if its argument has a form to keep.
const char* const kActions[] = {"tap",        "type",        "back",           "focus",        "wait",
                                "deeplink",   "push",        "dump",           "keyboard",     "open",
                                "drag",       "expect-text", "expect-request", "expect-state", "wait-state",
                                "web-tap",    "web-type",    "web-expect",     "pick",         "wait-interactable",
                                "wait-still", "tap-link",    "store",          "key",          "reveal"};

// One line per action, each beginning with the action's name.
const char* const kActionHelp[] = {
    "tap <node path> (once the node is there to take it; 5 s at most)",
    "tap-link <node path> <link id> (the link with that id in the node's text, once the node is there to take it;"
    " 5 s at most)",
    "type <text> (into the node tapped last)",
    "back",
    "focus <on|off>",
    "wait <seconds>",
    "deeplink <url>",
    "push <click action>",
    "open <screen class> (pushed over the current screen)",
    "expect-state <screen class>",
    "wait-state <screen class> [seconds] (until that screen is current and settled; 10 unless given)",
    "wait-interactable <node path> [seconds] (until the node's button would act on a tap: shown, interactable and,"
    " where it wears On and Off looks, showing On; 5 unless given)",
    "wait-still [node path] [seconds] (until nothing under the node, the whole scene unless given, has moved for a"
    " few frames: no tween runs, no scroll view is dragged, glides or moves; 10 unless given)",
    "dump",
    "keyboard <pixels> (the software keyboard's height while shown; the shown web view's page loses that height)",
    "drag <node path> <dx> <dy> (once a finger reaches the node; 5 s at most)",
    "drag <node path> <node path> [hold <seconds>]",
    "expect-text <text> [within <seconds>] (until a shown label reads it; 5 s unless given)",
    "expect-request <path> [seconds] (until a request to it went out after the one the last such check found and"
    " the answers came; 5 s unless given)",
    "web-tap <selector> (the shown web view's element that the CSS selector finds, once it is there to take it;"
    " 5 s at most)",
    "web-type <selector> <text> (typed at the end of that element's text as a keyboard types; 5 s at most)",
    "web-expect <selector> <text> [within <seconds>] (until that element's value or text contains the text; 5 s"
    " unless given)",
    "pick <file> (the file the gallery's next pick answers; a relative path starts at the script's folder)",
    "store <outcome> (what the device store's next purchase does: bought, cancelled, pending, failed, owned or"
    " lost)",
    "key <letter> (the keyboard's letter key, A to Z, pressed and released)",
    "reveal <node path> (every scroll view around the shown node, innermost first, moves it to its middle as far as"
    " the content reaches, without a glide; 5 s at most)",
};

// Carriage returns are cut too, so a script saved with Windows line ends reads the same.
std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Expects a trimmed line: a leading space would give an empty verb. Without a space, find answers
// npos and substr takes the whole line as the verb, as for "back".
void Split(const std::string& line, std::string& verb, std::string& rest) {
  const auto space = line.find(' ');
  verb = line.substr(0, space);
  rest = space == std::string::npos ? std::string() : Trim(line.substr(space + 1));
}

// A whole number of pixels, 0 or more.
std::optional<int> ParsePixels(const std::string& s) {
  // stoi stops at the first character that is no digit and throws on text without a number or out
  // of int's range. So "12px" is refused because only 2 of its 4 characters were used, and the
  // throws end as nothing too.
  try {
    size_t used = 0;
    const int px = std::stoi(s, &used);
    if (used != s.size() || px < 0) return std::nullopt;
    return px;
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

// How long a line waits for what it expects unless it says; a screen, which may load a while, longer.
constexpr double kExpectSeconds = 5;
constexpr double kWaitStateSeconds = 10;
// A released list may glide a few seconds before it rests.
constexpr double kWaitStillSeconds = 10;

// A number of seconds, 0 or more; never "inf" or "nan", which no frame would ever reach.
// One letter, either case, names its key; anything else names none.
std::optional<platform::KeyCode> ParseLetterKey(const std::string& s) {
  // The casts matter because isalpha and toupper are undefined for a negative char, which a byte
  // of UTF-8 text can be.
  if (s.size() != 1 || !std::isalpha(static_cast<unsigned char>(s[0]))) return std::nullopt;
  // "c" becomes 'C' - 'A' = 2, so the key two after KeyCode::A; this relies on the letter keys
  // being consecutive in that enum.
  const int offset = std::toupper(static_cast<unsigned char>(s[0])) - 'A';
  return static_cast<platform::KeyCode>(static_cast<int>(platform::KeyCode::A) + offset);
}

std::optional<double> ParseSeconds(const std::string& s) {
  const std::optional<double> n = WholeNumber(s);
  // A NaN would pass the test for a negative number, since no ordered comparison with it is true;
  // isfinite is what stops it.
  if (!n || !std::isfinite(*n) || *n < 0) return std::nullopt;
  return n;
}

// "<word> [seconds]", as "wait-state <class> [seconds]" and "expect-request <path> [seconds]" read.
struct AwaitLine {
  std::string what;
  double seconds = 0;
};

std::optional<AwaitLine> ParseWordAndSeconds(const std::string& rest, double defaultSeconds) {
  const std::vector<std::string> words = Words(rest);
  if (words.empty() || words.size() > 2) return std::nullopt;
  AwaitLine w{words[0], defaultSeconds};
  if (words.size() == 2) {
    const std::optional<double> s = ParseSeconds(words[1]);
    if (!s) return std::nullopt;
    w.seconds = *s;
  }
  return w;
}

// "wait-still [node path] [seconds]": a path never is a bare number, so one word is either.
std::optional<AwaitLine> ParseStillLine(const std::string& rest) {
  const std::vector<std::string> words = Words(rest);
  if (words.empty()) return AwaitLine{"", kWaitStillSeconds};
  // "wait-still 3" watches the whole scene for 3 s, "wait-still List" watches that node for the
  // default time. A number that ParseSeconds refuses fails the line here rather than being taken
  // for a path.
  if (words.size() == 1 && WholeNumber(words[0])) {
    const std::optional<double> s = ParseSeconds(words[0]);
    if (!s) return std::nullopt;
    return AwaitLine{"", *s};
  }
  return ParseWordAndSeconds(rest, kWaitStillSeconds);
}

// "expect-text <text> [within <seconds>]": a text may hold spaces and numbers, so its time-out has a word of its own.
AwaitLine ParseExpectText(const std::string& rest) {
  // The last " within ", 8 characters long, is tried. "Page 3 within 8" gives "Page 3" and 8 s,
  // while in "Back within reach" no number follows, so the whole line stays the text with the
  // default time.
  const auto within = rest.rfind(" within ");
  if (within != std::string::npos) {
    const std::string text = Trim(rest.substr(0, within));
    const std::optional<double> s = ParseSeconds(Trim(rest.substr(within + 8)));
    if (s && !text.empty()) return {text, *s};
  }
  return {rest, kExpectSeconds};
}

// "<selector> <text>": a selector is one word; the text is all after the space that ends it, leading spaces
// included, so that a script can type a word after what a field holds.
std::optional<std::pair<std::string, std::string>> SelectorAndText(const std::string& rest) {
  // Split has trimmed the ends already, so "#name  Kim" with two spaces gives the selector "#name"
  // and the text " Kim".
  const auto space = rest.find(' ');
  if (space == std::string::npos) return std::nullopt;
  std::string text = rest.substr(space + 1);
  if (Trim(text).empty()) return std::nullopt;
  return std::make_pair(rest.substr(0, space), std::move(text));
}

// The answer of a web view's task once it came; a tap's or typing's reads as an empty text.
template <class T>
std::function<std::optional<platform::Result<std::string>>()> Polled(platform::Task<platform::Result<T>> task) {
  // The lambda keeps its own copy of the task, so it can be polled on later frames after the
  // caller has returned. Nothing means still running; a Result, failed or not, means the task is
  // over.
  return [task]() -> std::optional<platform::Result<std::string>> {
    if (!task.IsCompleted()) return std::nullopt;
    const platform::Result<T>& answer = task.Result();
    if (!answer) return platform::Result<std::string>(answer.failure());
    // Chosen at compile time, since a Result<void> has no value that could make a string and the
    // other branch would not compile for it.
    if constexpr (std::is_void_v<T>)
      return platform::Result<std::string>(std::string());
    else
      return platform::Result<std::string>(answer.value());
  };
}

std::string SecondsText(double seconds) {
  std::ostringstream out;
  out << seconds;
  return out.str();
}

constexpr const char* kDragUsage = "\"drag\" takes <node path> <dx> <dy> or <node path> <node path> [hold <seconds>]";

// "drag <node path> <dx> <dy>" or "drag <node path> <node path> [hold <seconds>]".
struct DragLine {
  std::string from;
  // Set for the offset form only; StartDrag tells the two forms apart by it, and the target and
  // the hold count only when it is empty.
  std::optional<platform::Vector2> by;
  std::string to;
  double holdSeconds = 0;
};

std::optional<DragLine> ParseDrag(const std::string& rest) {
  const std::vector<std::string> words = Words(rest);
  DragLine d;
  // The number of words picks the form: 3 is an offset, as "List/Cell 0 -300", 2 is node to node,
  // 4 is that with a hold. Three words whose last two are not both numbers are refused, never read
  // as paths.
  if (words.size() == 3) {
    const std::optional<double> dx = WholeNumber(words[1]), dy = WholeNumber(words[2]);
    if (!dx || !dy) return std::nullopt;
    d.from = words[0];
    d.by = platform::Vector2{static_cast<float>(*dx), static_cast<float>(*dy)};
    return d;
  }
  if (words.size() != 2 && !(words.size() == 4 && words[2] == "hold")) return std::nullopt;
  // Paths start at the scene root's children, never at a bare number: that is an offset missing its dy.
  if (WholeNumber(words[1])) return std::nullopt;
  d.from = words[0];
  d.to = words[1];
  if (words.size() == 4) {
    const std::optional<double> hold = ParseSeconds(words[3]);
    if (!hold) return std::nullopt;
    d.holdSeconds = *hold;
  }
  return d;
}

// "tap-link <node path> <link id>": a path has no spaces, nor has an id a link tag names.
std::optional<std::pair<std::string, std::string>> PathAndLinkId(const std::string& rest) {
  const std::vector<std::string> words = Words(rest);
  if (words.size() != 2) return std::nullopt;
  return std::make_pair(words[0], words[1]);
}

// What the node's text offers, for the reader of a failed link tap.
std::string LinksOf(const platform::GameObject& node) {
  const auto* links = node.GetComponent<platform::TextLinkHandler>();
  if (!links) return " (the node takes no link taps)";
  const std::vector<std::string> ids = links->LinkIds();
  if (ids.empty()) return " (its text holds no link)";
  std::string out = " (its links:";
  for (const std::string& id : ids) out += " \"" + id + "\"";
  return out + ")";
}

// What a tap on node meets at its centre, for the failure's reader: the path of the topmost catching node.
std::string HitOf(platform::Scene* scene, platform::GameObject& node) {
  if (!node.activeInHierarchy()) return " (the node is not shown)";
  platform::GameObject* hit = scene ? scene->Raycast(node.transform().worldRect().center()) : nullptr;
  if (!hit) return " (nothing catches a touch at its centre)";
  std::string path;
  // The walk stops below the root, so the path has the form a script line takes, though without
  // the "[n]" that tells namesakes apart.
  for (const platform::GameObject* g = hit; g && g->parent(); g = g->parent())
    path = path.empty() ? g->name() : g->name() + "/" + path;
  return " (its centre reaches " + path + ")";
}

// What went out instead, for the failure's reader: the last kListedRequests paths.
std::string Listed(const std::vector<std::string>& paths) {
  constexpr size_t kListedRequests = 12;
  if (paths.empty()) return " (none did)";
  std::string out = " (";
  if (paths.size() > kListedRequests) out += "..., ";
  // With 15 paths the list starts at index 3 and shows the last 12 behind "..., ". The closing
  // bracket comes with the final path.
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

// Lines are only checked here: they are stored as trimmed text, and Run reads them again with the
// same helpers. On a bad line the ones before it are already in lines, so a caller must look at
// the answer first. error may be null.
bool ScriptPlayer::Parse(const std::string& text, std::vector<std::string>& lines, std::string* error) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Counts blank and comment lines too, so the number in an error is the one an editor shows.
    ++number;
    const std::string line = Trim(raw);
    // Only a "#" that begins the line makes a comment; in "web-tap #login" it belongs to the
    // selector.
    if (line.empty() || line[0] == '#') continue;
    std::string verb, rest;
    Split(line, verb, rest);
    bool known = false;
    for (const char* a : kActions) known = known || verb == a;
    if (!known) {
      if (error) *error = "line " + std::to_string(number) + ": unknown action \"" + verb + "\"";
      return false;
    }
    const bool needsArgument = verb != "back" && verb != "dump" && verb != "wait-still";
    if (needsArgument && rest.empty()) {
      if (error) *error = "line " + std::to_string(number) + ": \"" + verb + "\" needs an argument";
      return false;
    }
    if (verb == "wait" && !ParseSeconds(rest)) {
      if (error) *error = "line " + std::to_string(number) + ": \"wait\" needs a number of seconds";
      return false;
    }
    if (verb == "keyboard" && !ParsePixels(rest)) {
      if (error) *error = "line " + std::to_string(number) + ": \"keyboard\" needs a height in pixels (0 or more)";
      return false;
    }
    if (verb == "wait-state" && !ParseWordAndSeconds(rest, kWaitStateSeconds)) {
      if (error) *error = "line " + std::to_string(number) + ": \"wait-state\" takes <screen class> [seconds]";
      return false;
    }
    if (verb == "wait-interactable" && !ParseWordAndSeconds(rest, kExpectSeconds)) {
      if (error) *error = "line " + std::to_string(number) + ": \"wait-interactable\" takes <node path> [seconds]";
      return false;
    }
    if (verb == "wait-still" && !ParseStillLine(rest)) {
      if (error) *error = "line " + std::to_string(number) + ": \"wait-still\" takes [node path] [seconds]";
      return false;
    }
    if (verb == "expect-request" && !ParseWordAndSeconds(rest, kExpectSeconds)) {
      if (error) *error = "line " + std::to_string(number) + ": \"expect-request\" takes <path> [seconds]";
      return false;
    }
    if (verb == "drag" && !ParseDrag(rest)) {
      if (error) *error = "line " + std::to_string(number) + ": " + kDragUsage;
      return false;
    }
    if ((verb == "web-type" || verb == "web-expect") && !SelectorAndText(rest)) {
      if (error) *error = "line " + std::to_string(number) + ": \"" + verb + "\" takes <selector> <text>";
      return false;
    }
    if (verb == "web-tap" && rest.find(' ') != std::string::npos) {
      if (error) *error = "line " + std::to_string(number) + ": \"web-tap\" takes one selector, without spaces";
      return false;
    }
    if (verb == "tap-link" && !PathAndLinkId(rest)) {
      if (error) *error = "line " + std::to_string(number) + ": \"tap-link\" takes <node path> <link id>";
      return false;
    }
    platform::LocalStoreBilling::Outcome outcome{};
    if (verb == "store" && !platform::LocalStoreBilling::OutcomeOf(rest, outcome)) {
      if (error)
        *error = "line " + std::to_string(number) +
                 ": \"store\" takes one of bought, cancelled, pending, failed, owned, lost";
      return false;
    }
    if (verb == "key" && !ParseLetterKey(rest)) {
      if (error) *error = "line " + std::to_string(number) + ": \"key\" takes one letter, A to Z";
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

// lines must have passed Parse: Run dereferences what the helpers read without asking whether they
// read anything. out is kept by reference and has to outlive the player.
ScriptPlayer::ScriptPlayer(std::vector<std::string> lines, Hooks hooks, std::ostream& out)
    : lines_(std::move(lines)), hooks_(std::move(hooks)), out_(out) {}

// Answers true while the script still has something to do. A pending drag or wait is dealt with
// first, so lines never overlap; after that, lines run in this same frame until one has to wait,
// one fails or none is left.
bool ScriptPlayer::Step(double now) {
  // A drag takes frames of its own; the line after it runs on the frame after the finger is lifted.
  if (drag_) return StepDrag(now) || (!failed_ && next_ < lines_.size());
  // AwaitedCame answers false both while waiting and when time is up; failed_ tells the two apart,
  // so a timed-out wait ends the script here.
  if (awaited_ && !AwaitedCame(now)) return !failed_;
  // A drag starts once its finger reaches the node.
  if (drag_) return StepDrag(now) || (!failed_ && next_ < lines_.size());
  // "wait" stops the loop by moving waitUntil_ past now; "wait 0" does not, and the next line runs
  // at once.
  while (!failed_ && next_ < lines_.size() && now >= waitUntil_) {
    // next_ moves on before the line runs, so a line that waits is not run again: only its
    // condition is polled.
    const std::string& line = lines_[next_++];
    // Flushed at once: a watcher of the run (a test that kills it at a chosen line) sees each line as it starts.
    out_ << "script " << Printable(line) << "\n";
    out_.flush();
    if (!Run(line, now)) return false;
    // Polled at once, so a condition that already holds costs no frame and the next line follows
    // directly.
    if (awaited_ && !AwaitedCame(now)) return !failed_;
    if (drag_) return StepDrag(now) || (!failed_ && next_ < lines_.size());
  }
  // The second half keeps the run alive for a "wait" on the last line, which has no line after it
  // to hold Step open.
  return !failed_ && (next_ < lines_.size() || now < waitUntil_);
}

// How many seconds the next Step can be put off. A drag or a polled condition wants every frame,
// hence 0; after "wait 2" at 3.0, a call at 3.5 answers 1.5. A failed script needs no frame at
// all, so infinity leaves the choice to other deadlines.
double ScriptPlayer::NextDue(double now) const {
  if (failed_) return std::numeric_limits<double>::infinity();
  if (drag_ || awaited_) return 0;
  return std::max(0.0, waitUntil_ - now);
}

// Polled as the condition of a "drag" line: a try that cannot begin leaves its reason in
// dragError_, and the line's failure quotes the latest one. On success drag_ is set, and Step
// moves the finger from this same frame on.
bool ScriptPlayer::StartDrag(const std::string& rest) {
  const std::optional<DragLine> line = ParseDrag(rest);
  if (!line) return Fail(kDragUsage);
  const DragLine& d = *line;
  platform::Scene* scene = hooks_.scene ? hooks_.scene() : nullptr;
  if (!scene) {
    dragError_ = "there is no scene to drag on";
    return false;
  }
  platform::GameObject* from = hooks_.find ? hooks_.find(d.from) : nullptr;
  platform::GameObject* to = nullptr;
  if (!d.by) {
    to = hooks_.find ? hooks_.find(d.to) : nullptr;
    if (!to) {
      dragError_ = "no node " + d.to + " to drag to";
      return false;
    }
  }
  platform::Result<platform::DragGesture> drag = d.by ? platform::DragGesture::By(*scene, from, *d.by)
                                                      : platform::DragGesture::Between(*scene, from, to, d.holdSeconds);
  if (!drag) {
    dragError_ = "cannot drag " + d.from + ": " + drag.error();
    return false;
  }
  drag_.emplace(*drag);
  return true;
}

// True while the gesture still has steps to make. False stands for both a finished and a failed
// drag, so Step adds failed_ to the answer before it goes on to the next line.
bool ScriptPlayer::StepDrag(double now) {
  platform::Scene* scene = hooks_.scene ? hooks_.scene() : nullptr;
  if (!scene) {
    drag_.reset();
    return Fail("the scene went away during a drag");
  }
  if (drag_->Step(scene->pointers(), now)) return true;
  // Read before the reset, which destroys the gesture that knows it.
  const bool refused = drag_->refused();
  drag_.reset();
  if (refused) return Fail("the drag found a finger down already");
  return false;
}

// "none" stands for a missing hook as well as for no current screen, so a failure text has a word
// to show and "expect-state none" can pass.
std::string ScriptPlayer::CurrentState() const {
  const std::string current = hooks_.currentState ? hooks_.currentState() : std::string();
  return current.empty() ? "none" : current;
}

// A run without this hook counts as settled; otherwise waits for a screen could only time out
// there.
bool ScriptPlayer::Settled() const { return !hooks_.settled || hooks_.settled(); }

bool ScriptPlayer::AwaitedCame(double now) {
  // The condition is asked before the clock, so even a wait of 0 s gets one try, and one that
  // comes true on the last frame still counts.
  if (awaited_->holds()) {
    awaited_.reset();
    return true;
  }
  if (now >= awaited_->until) {
    const Awaited awaited = std::move(*awaited_);
    awaited_.reset();
    Fail(awaited.failure(SecondsText(awaited.seconds)));
  }
  return false;
}

// seconds is a length and until a moment on the clock Step is given. Only one condition is held at
// a time, which works because Step runs no further line before it is settled.
void ScriptPlayer::Await(Awaited awaited, double now) {
  awaited.until = now + awaited.seconds;
  awaited_ = std::move(awaited);
}

// Looks the node up anew on each try, since it may come late or be replaced. lastTapped_ changes
// only after a tap that worked; "type" and Printable find their field through it.
bool ScriptPlayer::TapNode(const std::string& path) {
  platform::GameObject* node = hooks_.find ? hooks_.find(path) : nullptr;
  if (!node || !hooks_.tap || !hooks_.tap(node)) return false;
  lastTapped_ = platform::ObjectRef(node);
  return true;
}

// The search starts at the node's parent, so a scroll view on the node itself is not moved. The
// node's rectangle is read again for each area, because the move before it may have shifted the
// node.
bool ScriptPlayer::Reveal(const std::string& path) {
  platform::GameObject* node = hooks_.find ? hooks_.find(path) : nullptr;
  if (!node || !node->activeInHierarchy()) return false;
  // Innermost first: an outer area's move carries the inner one and the node with it.
  for (platform::GameObject* g = node->parent(); g; g = g->parent())
    if (auto* area = g->GetComponent<platform::ScrollRect>(); area && area->enabled())
      area->CentreOn(node->transform().worldRect().center());
  return true;
}

// The hook hands over what came in since it was last asked, so requests_ collects it. With /a, /b,
// /a, /c seen, a check for /a leaves /b, /a, /c; one for /c instead drops all four. A path not
// found leaves the list whole for the next poll and for the failure text.
bool ScriptPlayer::RequestWentOut(const std::string& path) {
  const std::vector<std::string> taken = hooks_.takeRequests();
  requests_.insert(requests_.end(), taken.begin(), taken.end());
  const auto found = std::find(requests_.begin(), requests_.end(), path);
  if (found == requests_.end()) return false;
  // The ones after it went out after it: the next check may find them.
  requests_.erase(requests_.begin(), found + 1);
  return true;
}

// Spreads one web view question over many polls: the first starts a call, later ones ask it for an
// answer, and webCall_ stays set meanwhile so that no second call begins. A failed or unaccepted
// answer clears it, and the next poll starts afresh until the line's time is up.
bool ScriptPlayer::WebAnswered(const std::function<WebCall(platform::WebView&)>& start,
                               const std::function<bool(const std::string&)>& accept) {
  if (!webCall_) {
    platform::WebView* view = hooks_.webView ? hooks_.webView() : nullptr;
    if (!view) {
      webError_ = "no web view is shown";
      return false;
    }
    webCall_ = start(*view);
  }
  std::optional<platform::Result<std::string>> answer = webCall_();
  if (!answer) return false;
  webCall_ = nullptr;
  if (!*answer) {
    webError_ = answer->error();
    return false;
  }
  return accept(answer->value());
}

bool ScriptPlayer::Pick(const std::string& file) {
  std::filesystem::path path(file);
  if (path.is_relative() && !hooks_.folder.empty()) path = hooks_.folder / path;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return Fail("no file " + path.string() + " to pick");
  if (!hooks_.pick) return Fail("there is no gallery to pick from in this run");
  hooks_.pick(path);
  return true;
}

// Always answers false, so that callers can return its result. Once set, failed_ stays set; Step
// and NextDue read it to stop.
bool ScriptPlayer::Fail(const std::string& why) {
  out_ << "script failed: " << why << "\n";
  out_.flush();
  failed_ = true;
  return false;
}

// Step calls this before Run, so lastTapped_ is still the node the line will type into, and text
// for a secret field is printed masked.
std::string ScriptPlayer::Printable(const std::string& line) const {
  std::string verb, rest;
  Split(line, verb, rest);
  if (verb != "type") return line;
  platform::GameObject* tapped = lastTapped_.get();
  ZRInputField* field = tapped ? tapped->GetComponentInChildren<ZRInputField>() : nullptr;
  return field && field->IsSecret() ? verb + " " + platform::Text::Masked(rest) : line;
}

// False means the line failed. True means it is done or, for an action that waits, that its
// condition now lies in awaited_ for Step to poll. The closures given to Await outlive this call,
// so they hold copies of their strings and share state through shared_ptr.
bool ScriptPlayer::Run(const std::string& line, double now) {
  std::string verb, rest;
  Split(line, verb, rest);
  if (verb == "tap") {
    Await({[this, rest] { return TapNode(rest); },
           [this, rest](const std::string& seconds) {
             platform::GameObject* node = hooks_.find ? hooks_.find(rest) : nullptr;
             return node ? "the tap on " + rest + " reached nothing for " + seconds + " s" +
                               HitOf(hooks_.scene ? hooks_.scene() : nullptr, *node)
                         : "no node " + rest + " came within " + seconds + " s";
           },
           kExpectSeconds},
          now);
  } else if (verb == "reveal") {
    Await({[this, rest] { return Reveal(rest); },
           [rest](const std::string& seconds) { return "no shown node " + rest + " came within " + seconds + " s"; },
           kExpectSeconds},
          now);
  } else if (verb == "tap-link") {
    const std::pair<std::string, std::string> link = *PathAndLinkId(rest);
    Await({[this, link] {
             platform::GameObject* node = hooks_.find ? hooks_.find(link.first) : nullptr;
             return node && hooks_.tapLink && hooks_.tapLink(node, link.second);
           },
           [this, link](const std::string& seconds) {
             platform::GameObject* node = hooks_.find ? hooks_.find(link.first) : nullptr;
             if (!node) return "no node " + link.first + " came within " + seconds + " s";
             return "the tap on the link \"" + link.second + "\" in " + link.first + " reached nothing for " + seconds +
                    " s" + LinksOf(*node);
           },
           kExpectSeconds},
          now);
  } else if (verb == "type") {
    // The pointer is null before any tap has worked; the field may also sit below the tapped node,
    // so children are searched.
    platform::GameObject* tapped = lastTapped_.get();
    ZRInputField* field = tapped ? tapped->GetComponentInChildren<ZRInputField>() : nullptr;
    if (!field) return Fail("no text input was tapped before typing");
    if (!field->nativeInput || !field->nativeInput->Type(rest)) return Fail("the text input takes no input");
  } else if (verb == "back") {
    if (hooks_.back) hooks_.back();
  } else if (verb == "focus") {
    if (hooks_.focus) hooks_.focus(rest == "on");
  } else if (verb == "wait") {
    waitUntil_ = now + *ParseSeconds(rest);
  } else if (verb == "deeplink") {
    if (!hooks_.deepLink || !hooks_.deepLink(rest)) return Fail("the deep link was not taken: " + rest);
  } else if (verb == "push") {
    if (!hooks_.push || !hooks_.push(rest)) return Fail("the push was not delivered: " + rest);
  } else if (verb == "open") {
    if (!hooks_.open || !hooks_.open(rest)) return Fail("no screen could be opened as " + rest);
  } else if (verb == "expect-state") {
    if (CurrentState() != rest) return Fail("expected " + rest + ", the screen is " + CurrentState());
  } else if (verb == "wait-state") {
    const AwaitLine w = *ParseWordAndSeconds(rest, kWaitStateSeconds);
    // Both must hold in the same poll: a screen can be current while it is still loading or
    // requests are open.
    Await({[this, state = w.what] { return CurrentState() == state && Settled(); },
           [this, state = w.what](const std::string& seconds) {
             if (CurrentState() == state) return state + " came but did not settle within " + seconds + " s";
             return state + " did not come within " + seconds + " s, the screen is " + CurrentState();
           },
           w.seconds},
          now);
  } else if (verb == "wait-interactable") {
    const AwaitLine w = *ParseWordAndSeconds(rest, kExpectSeconds);
    Await({[this, path = w.what] {
             platform::GameObject* node = hooks_.find ? hooks_.find(path) : nullptr;
             return node && WhyNotInteractable(*node).empty();
           },
           [this, path = w.what](const std::string& seconds) {
             platform::GameObject* node = hooks_.find ? hooks_.find(path) : nullptr;
             if (!node) return "no node " + path + " came within " + seconds + " s";
             return path + " would not take a tap within " + seconds + " s: " + WhyNotInteractable(*node);
           },
           w.seconds},
          now);
  } else if (verb == "wait-still") {
    const AwaitLine w = *ParseStillLine(rest);
    // Shared by both closures: the watch has to remember earlier polls to see movement, and the
    // failure text asks the same watch what moved.
    auto watch = std::make_shared<StillWatch>();
    auto watched = [this, path = w.what]() -> platform::GameObject* {
      if (!path.empty()) return hooks_.find ? hooks_.find(path) : nullptr;
      platform::Scene* scene = hooks_.scene ? hooks_.scene() : nullptr;
      return scene ? &scene->root() : nullptr;
    };
    Await({[watched, watch] {
             const platform::GameObject* node = watched();
             return node && watch->Still(*node);
           },
           [watched, watch, path = w.what](const std::string& seconds) {
             if (!watched())
               return path.empty() ? std::string("there is no scene to watch")
                                   : "no node " + path + " came within " + seconds + " s";
             return (path.empty() ? std::string("the scene") : path) + " did not come to rest within " + seconds +
                    " s (" + (watch->moving().empty() ? "it was not watched long enough" : watch->moving()) + ")";
           },
           w.seconds},
          now);
  } else if (verb == "drag") {
    Await(
        {[this, rest] { return StartDrag(rest); },
         [this](const std::string& seconds) { return dragError_ + " (tried for " + seconds + " s)"; }, kExpectSeconds},
        now);
  } else if (verb == "expect-text") {
    if (!hooks_.findText) return Fail("shown texts cannot be read in this run");
    const AwaitLine t = ParseExpectText(rest);
    Await({[this, text = t.what] { return hooks_.findText(text) != nullptr; },
           [text = t.what](const std::string& seconds) {
             return "no shown text reads \"" + text + "\" after " + seconds + " s";
           },
           t.seconds},
          now);
  } else if (verb == "expect-request") {
    if (!hooks_.takeRequests) return Fail("requests are not recorded in this run");
    const AwaitLine r = *ParseWordAndSeconds(rest, kExpectSeconds);
    // Found once, it is looked for no more; what is left is its answer, and the others', coming in.
    auto found = std::make_shared<bool>(false);
    // Once *found is true, the short circuit keeps RequestWentOut from being asked again, which
    // could take a second request to the same path out of the list.
    Await({[this, path = r.what, found] {
             *found = *found || RequestWentOut(path);
             return *found && Settled();
           },
           [this, path = r.what, found](const std::string& seconds) {
             if (*found)
               return "a request to " + path + " went out but the answers did not come within " + seconds + " s";
             return "no request to " + path + " went out in " + seconds + " s since the last check" + Listed(requests_);
           },
           r.seconds},
          now);
  } else if (verb == "web-tap" || verb == "web-type") {
    // An earlier web line may have failed a try before it succeeded and left that error behind;
    // without this, a failure here could quote it.
    webCall_ = nullptr;
    webError_.clear();
    const std::optional<std::pair<std::string, std::string>> typed = SelectorAndText(rest);
    const std::string selector = typed ? typed->first : rest;
    Await({[this, selector, tap = verb == "web-tap", text = typed ? typed->second : std::string()] {
             return WebAnswered(
                 [&](platform::WebView& view) {
                   return tap ? Polled(view.TapElement(selector)) : Polled(view.TypeIntoElement(selector, text));
                 },
                 [](const std::string&) { return true; });
           },
           [this, selector, verb](const std::string& seconds) {
             const std::string what = verb == "web-tap" ? "tap " : "type into ";
             return "cannot " + what + selector + " in the web view within " + seconds +
                    " s: " + (webError_.empty() ? "the web view did not answer" : webError_);
           },
           kExpectSeconds},
          now);
  } else if (verb == "web-expect") {
    webCall_ = nullptr;
    webError_.clear();
    const std::pair<std::string, std::string> line = *SelectorAndText(rest);
    const AwaitLine t = ParseExpectText(line.second);
    // Holds the last text read, empty until one came: the failure shows that text if there is one
    // and the web view's error otherwise.
    auto read = std::make_shared<std::optional<std::string>>();
    Await({[this, selector = line.first, text = t.what, read] {
             return WebAnswered([&](platform::WebView& view) { return Polled(view.ElementText(selector)); },
                                [&](const std::string& shown) {
                                  *read = shown;
                                  return shown.find(text) != std::string::npos;
                                });
           },
           [this, selector = line.first, text = t.what, read](const std::string& seconds) {
             const std::string why = *read ? "it reads \"" + **read + "\"" : webError_;
             return selector + " in the web view does not read \"" + text + "\" after " + seconds + " s (" + why + ")";
           },
           t.seconds},
          now);
  } else if (verb == "pick") {
    return Pick(rest);
  } else if (verb == "store") {
    platform::LocalStoreBilling::Outcome outcome{};
    // The answer can go unread: Parse has let through only words that name an outcome.
    platform::LocalStoreBilling::OutcomeOf(rest, outcome);
    if (!hooks_.store) return Fail("there is no device store in this run");
    hooks_.store(outcome);
  } else if (verb == "key") {
    if (!hooks_.key) return Fail("there are no keys to press in this run");
    hooks_.key(*ParseLetterKey(rest));
  } else if (verb == "keyboard") {
    const int px = *ParsePixels(rest);
    if (hooks_.keyboard) hooks_.keyboard(px);
    // A page's text field raises the same keyboard.
    if (platform::WebView* view = hooks_.webView ? hooks_.webView() : nullptr) view->SetKeyboardHeight(px);
  } else if (verb == "dump") {
    if (hooks_.dump) hooks_.dump(out_);
  }
  return true;
}
