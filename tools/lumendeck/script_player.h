#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/billing/store_billing.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input.h"
#include "platform/scene/input/drag_gesture.h"
#include "platform/webview/web_view.h"

// Plays a list of user actions against the running client, one a line:
//   tap <node path> (waits until the node is there and takes the tap, 5 s at most)   type <text>   back
//   tap-link <node path> <link id> (the link with that id in the node's text, waited for as a tap is)
//   focus <on|off>   wait <seconds>   deeplink <url>    push <click action>    expect-state <class name>    dump
//   wait-state <class name> [seconds] (waits until that screen is current and the client settled: no screen
//     change, loading cover or request under way; fails once the time, 10 s unless given, is over)
//   wait-interactable <node path> [seconds] (waits until the node's button would act on a tap: shown, interactable,
//     no canvas group taking taps away and, where it wears On and Off looks, showing On; 5 s unless given)
//   wait-still [node path] [seconds] (waits until nothing under the node, the whole scene unless given, has moved
//     for a few frames: no tween runs, no scroll view is dragged or glides, no scroll content moves; 10 s unless
//     given)
//   keyboard <pixels> (the software keyboard's height while it is shown; the shown web view's page loses it too)
//   open <class name> (pushes that screen over the current one, as a feature opens a screen it needs)
//   drag <node path> <dx> <dy>   drag <node path> <node path> [hold <seconds>]
//     (a finger pressed on the node's centre once it reaches the node, held still that long, moved over several
//     frames, lifted)
//   expect-text <text> [within <seconds>] (a shown label reads that text)   expect-request <path> [seconds] (a
//     request to that path, as "/api/login", went out after the one the last expect-request found, and the
//     client has the answers)
//   web-tap <selector>   web-type <selector> <text>   web-expect <selector> <text> [within <seconds>] (the
//     element of the shown web view's page that the CSS selector, one word, finds: tapped, typed into as a
//     keyboard types, or read until its value or text contains the text)
//   pick <file> (the gallery's next pick; a relative path starts at the script's folder)
//   store <outcome> (what the device store's next purchase does: bought, cancelled, pending, failed, owned, lost)
//   key <letter> (the keyboard's letter key, A to Z, pressed and released)
// A tap, a drag, the web actions and the expectations wait until they can be done or hold, 5 s unless given.
// Blank lines and lines starting with '#' are skipped. An action that cannot be done, or a screen that is not
// the expected one, fails the script: the player says which line and why, and stops.
class ScriptPlayer {
 public:
  struct Hooks {
    std::function<platform::GameObject*(const std::string& path)> find;
    std::function<bool(platform::GameObject*)> tap;
    // Taps the link with that id in the node's text; true when the link took the tap.
    std::function<bool(platform::GameObject*, const std::string&)> tapLink;
    std::function<void()> back;
    std::function<void(bool)> focus;
    std::function<bool(const std::string&)> deepLink;
    std::function<bool(const std::string&)> push;
    // The class name of the current screen, empty when there is none.
    std::function<std::string()> currentState;
    // True while no screen is being changed, no loading cover is up and no request waits for its answer; unset
    // where the client is always settled.
    std::function<bool()> settled;
    std::function<void(std::ostream&)> dump;
    std::function<void(int)> keyboard;
    // Pushes the screen class over the current screen; false when there is no such class.
    std::function<bool(const std::string&)> open;
    // The scene drags are played on; null when there is none.
    std::function<platform::Scene*()> scene;
    // The first shown label that reads the text; null when none does.
    std::function<platform::GameObject*(const std::string&)> findText;
    // The paths of the requests that went out since the last call; unset where requests are not recorded.
    std::function<std::vector<std::string>()> takeRequests;
    // The web view the user sees; null when none is shown.
    std::function<platform::WebView*()> webView;
    // Chooses what the device store's next purchase does; unset where there is no store stand-in.
    std::function<void(platform::LocalStoreBilling::Outcome)> store;
    // Presses and releases a letter key; unset where the run has no keys.
    std::function<void(platform::KeyCode)> key;
    // Queues the gallery's next pick; unset where there is no gallery.
    std::function<void(const std::filesystem::path&)> pick;
    // Where the script's relative file paths start.
    std::filesystem::path folder;
  };

  // Every action a script line may start with.
  static const std::vector<std::string>& Actions();
  // The actions with their arguments, for the driver's help: lines indented to sit under an option.
  static std::string ActionsHelp(const std::string& indent);

  // Reads the script; false (with the reason) when a line is not an action.
  static bool Parse(const std::string& text, std::vector<std::string>& lines, std::string* error);

  ScriptPlayer(std::vector<std::string> lines, Hooks hooks, std::ostream& out);

  // Runs the actions that are due at this moment (seconds since the start); false once the script is over.
  bool Step(double now);
  bool failed() const { return failed_; }
  // Seconds from now until Step has something to do: 0 while a drag is played or a line waits for what it
  // expects (each frame may bring it), infinity once the script has failed.
  double NextDue(double now) const;

 private:
  bool Run(const std::string& line, double now);
  bool Fail(const std::string& why);
  // The current screen's class, "none" when there is none.
  std::string CurrentState() const;
  bool Settled() const;
  // What a line waits for: checked at once and then each frame until it holds or its time is over.
  struct Awaited {
    std::function<bool()> holds;
    // Why the line failed, given its seconds as written.
    std::function<std::string(const std::string& seconds)> failure;
    double seconds = 0;
    double until = 0;
  };
  // True once what the line waits for holds; fails the script when its time is over.
  bool AwaitedCame(double now);
  void Await(Awaited awaited, double now);
  bool TapNode(const std::string& path);
  // Moves the scroll views around the shown node so that it sits in their middle; false while it is not shown.
  bool Reveal(const std::string& path);
  // True once a request to the path is among those seen since the last one found.
  bool RequestWentOut(const std::string& path);
  // One call into the web view at a time: its answer once it came (an empty text for a tap or typing).
  using WebCall = std::function<std::optional<platform::Result<std::string>>()>;
  // True once an answer of the web view is accepted; a refused or failed one is asked again on the next
  // frame, with webError_ saying why it was not taken.
  bool WebAnswered(const std::function<WebCall(platform::WebView&)>& start,
                   const std::function<bool(const std::string&)>& accept);
  bool Pick(const std::string& file);
  // Starts the drag; false, with dragError_ saying why, while its finger cannot reach the node.
  bool StartDrag(const std::string& rest);
  // Plays the drag under way on this frame; false once it is over (or has failed).
  bool StepDrag(double now);
  // The line as the run's output shows it: what is typed into a secret field is masked.
  std::string Printable(const std::string& line) const;

  std::vector<std::string> lines_;
  Hooks hooks_;
  std::ostream& out_;
  size_t next_ = 0;
  double waitUntil_ = 0;
  // Weak: the tapped node may be gone by the time text is typed.
  platform::ObjectRef lastTapped_;
  bool failed_ = false;
  std::optional<platform::DragGesture> drag_;
  std::string dragError_;
  std::optional<Awaited> awaited_;
  WebCall webCall_;
  std::string webError_;
  // The paths of the requests that went out after the one the last expect-request found, oldest first.
  std::vector<std::string> requests_;
};
