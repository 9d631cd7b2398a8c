#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/scene/drag_gesture.h"
#include "platform/scene/game_object.h"

// Plays a list of user actions against the running client, one a line:
//   tap <node path>   type <text>   back   focus <on|off>   wait <seconds>
//   deeplink <url>    push <click action>    expect-state <class name>    dump
//   wait-state <class name> [seconds] (waits until that screen is current; fails once the time, 10 s unless
//     given, is over)
//   keyboard <pixels> (the software keyboard's height while it is shown)
//   open <class name> (pushes that screen over the current one, as a feature opens a screen it needs)
//   drag <node path> <dx> <dy>   drag <node path> <node path> [hold <seconds>]
//     (a finger pressed on the node's centre, held still that long, moved over several frames, lifted)
//   expect-text <text> (a shown label reads that text)   expect-request <path> (a request to that path, as
//     "/api/login", went out since the last expect-request)
// Blank lines and lines starting with '#' are skipped. An action that cannot be done, or a screen that is not
// the expected one, fails the script: the player says which line and why, and stops.
class ScriptPlayer {
 public:
  struct Hooks {
    std::function<platform::GameObject*(const std::string& path)> find;
    std::function<bool(platform::GameObject*)> tap;
    std::function<void()> back;
    std::function<void(bool)> focus;
    std::function<bool(const std::string&)> deepLink;
    std::function<bool(const std::string&)> push;
    // The class name of the current screen, empty when there is none.
    std::function<std::string()> currentState;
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
  // Seconds from now until Step has something to do: 0 while a drag is played or a screen is awaited (each
  // frame may bring it), infinity once the script has failed.
  double NextDue(double now) const;

 private:
  bool Run(const std::string& line, double now);
  bool Fail(const std::string& why);
  // The current screen's class, "none" when there is none.
  std::string CurrentState() const;
  // True once the awaited screen is current; fails the script when its time is over.
  bool AwaitedStateCame(double now);
  bool StartDrag(const std::string& rest);
  // Plays the drag under way on this frame; false once it is over (or has failed).
  bool StepDrag(double now);

  std::vector<std::string> lines_;
  Hooks hooks_;
  std::ostream& out_;
  size_t next_ = 0;
  double waitUntil_ = 0;
  // Weak: the tapped node may be gone by the time text is typed.
  platform::ObjectRef lastTapped_;
  bool failed_ = false;
  std::optional<platform::DragGesture> drag_;
  struct AwaitedState {
    std::string state;
    double seconds = 0;
    double until = 0;
  };
  std::optional<AwaitedState> awaitedState_;
};
