/*
 * Turns the driver's arguments into a DriverOptions and builds its help text. Parse reads left to
 * right into one struct, so a repeated option keeps its last value, and the first bad argument
 * ends the parse with an error. Defaults that depend on what was given are filled in after the
 * loop.
 */
#include "driver_options.h"

#include <cmath>
#include <exception>
#include <optional>

#include "script_player.h"
#include "whole_number.h"

namespace {

constexpr double kDefaultSeconds = 5.0;

}  // namespace

std::string DriverOptions::Help() {
  // The adjacent literals join into one before the + appends the script actions. The 19 spaces
  // match the column where the option descriptions start.
  return "usage: lumendeck [options]\n"
         "  --trace          print one line per state change, popup, toast, request, download and text\n"
         "                   shown with its key or an unfilled placeholder (on without arguments)\n"
         "  --dump           print the view tree when the run ends (on without arguments)\n"
         "  --frames N       run N frames, then stop\n"
         "  --seconds S      run S seconds, then stop (default 5)\n"
         "  --time-scale X   run game time X times as fast as the clock (a number above 0; default 1)\n"
         "  --data-dir DIR   where preferences, caches and settings live\n"
         "  --server URL     send every request and page to the backend at URL, whatever the app\n"
         "                   configuration names (the loopback backend still serves the content\n"
         "                   storage unless --content is given)\n"
         "  --content URL    use the content storage at URL (ending in /) instead of the loopback backend's\n"
         "  --script FILE    play the actions of FILE, one a line; the run ends with the script (exit 1 if\n"
         "                   it fails). The actions:\n" +
         ScriptPlayer::ActionsHelp(std::string(19, ' ')) + "  --help           show this text\n";
}

platform::Result<DriverOptions> DriverOptions::Parse(const std::vector<std::string>& args) {
  DriverOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--trace") {
      o.trace = true;
      continue;
    }
    if (a == "--dump") {
      o.dump = true;
      continue;
    }
    // Parsing goes on after this flag, so a bad argument later in the line still gives an error
    // instead of the help.
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    const bool takesValue = a == "--frames" || a == "--seconds" || a == "--time-scale" || a == "--server" ||
                            a == "--script" || a == "--content" || a == "--data-dir";
    if (!takesValue) return platform::Fail("unknown option " + a + " (see --help)");
    if (i + 1 >= args.size()) return platform::Fail(a + " needs a value");
    // Steps past the value so that the loop does not read it as an option. Whatever follows is
    // taken, even text that starts with dashes: "--script --dump" names a script called "--dump".
    const std::string& v = args[++i];
    if (a == "--frames" || a == "--seconds") {
      // std::stol and std::stod throw both on text with no leading number and on one out of range;
      // either becomes an error result here.
      try {
        if (a == "--frames") {
          o.frames = std::stol(v);
        } else {
          o.seconds = std::stod(v);
          o.secondsGiven = true;
        }
      } catch (const std::exception&) {
        return platform::Fail("bad value for " + a);
      }
    } else if (a == "--time-scale") {
      // Zero would stop game time and a script waiting on it for ever; a negative one would run it back.
      const std::optional<double> n = WholeNumber(v);
      // The empty optional is ruled out before it is read. NaN needs the isfinite check, since NaN
      // <= 0 is false.
      if (!n || !std::isfinite(*n) || *n <= 0)
        return platform::Fail("--time-scale needs a number above 0, not \"" + v + "\"");
      o.timeScale = *n;
    } else if (a == "--server") {
      o.server = v;
    } else if (a == "--script") {
      o.script = v;
    } else if (a == "--content") {
      o.content = v;
    } else {
      o.dataDir = v;
    }
  }
  // With no arguments at all the run shows its road.
  if (args.empty()) o.trace = o.dump = true;
  // A negative limit means unset. With "--trace" alone the run gets 5 seconds; with "--frames 10"
  // or a script, seconds stays -1. secondsGiven stays false here, which tells this default from an
  // explicit "--seconds 5".
  if (o.frames < 0 && o.seconds < 0 && o.script.empty()) o.seconds = kDefaultSeconds;
  return o;
}
