/*
 * Checks DriverOptions without starting the driver: Parse gets argument lists directly, and its
 * fields or error text are compared. The help text is checked against the script player's own list
 * of actions, so an action left out of the help fails here.
 */
#include "driver_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_player.h"

namespace {

TEST(DriverOptionsTest, TimeScaleTakesOnlyANumberAboveZero) {
  struct Case {
    std::vector<std::string> args;
    // Compared only when the arguments are taken; the refused cases put 0 here.
    double scale;
    // Part of the error; empty when the arguments are taken.
    const char* error;
  };
  const Case cases[] = {
      {{"--script", "a.txt"}, 1, ""},
      {{"--time-scale", "60"}, 60, ""},
      {{"--time-scale", "0.5", "--seconds", "2"}, 0.5, ""},
      {{"--time-scale", "0"}, 0, "--time-scale needs a number above 0, not \"0\""},
      {{"--time-scale", "-3"}, 0, "above 0"},
      {{"--time-scale", "fast"}, 0, "not \"fast\""},
      {{"--time-scale", "4x"}, 0, "not \"4x\""},
      {{"--time-scale", ""}, 0, "above 0"},
      // A scale no frame can use would stop or break game time as surely as zero.
      {{"--time-scale", "nan"}, 0, "above 0"},
      {{"--time-scale", "inf"}, 0, "above 0"},
      {{"--time-scale"}, 0, "--time-scale needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    platform::Result<DriverOptions> options = DriverOptions::Parse(c.args);
    // An empty error string starts with its terminator, so *c.error == 0 means the case must
    // parse. A mismatch ends the test, which keeps the branches below on the outcome the case
    // expects.
    ASSERT_EQ(options.ok(), *c.error == 0) << (options ? "" : options.error());
    if (options) {
      // Exact comparison works because 1, 60 and 0.5 have exact binary forms.
      EXPECT_EQ(options->timeScale, c.scale);
    } else {
      EXPECT_NE(options.error().find(c.error), std::string::npos) << options.error();
    }
  }
}

TEST(DriverOptionsTest, NoArgumentsShowTheRoadForFiveSecondsAndStrangeOnesAreRefused) {
  platform::Result<DriverOptions> none = DriverOptions::Parse({});
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->trace && none->dump);
  EXPECT_EQ(none->seconds, 5);
  EXPECT_EQ(none->timeScale, 1);
  platform::Result<DriverOptions> scripted = DriverOptions::Parse({"--script", "a.txt"});
  ASSERT_TRUE(scripted);
  // -1 is the field's initial value, so the five-second default was not applied.
  EXPECT_EQ(scripted->seconds, -1) << "a script's run ends with the script";
  // One unknown option, one value that is no number, and two options with their value missing.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--faster"}, {"--frames", "many"}, {"--seconds"}, {"--data-dir"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    EXPECT_FALSE(DriverOptions::Parse(args));
  }
}

TEST(DriverOptionsTest, HelpNamesTheTimeScaleAndEveryScriptAction) {
  const std::string help = DriverOptions::Help();
  EXPECT_NE(help.find("--time-scale X"), std::string::npos);
  // The leading space keeps an action from matching just the tail of a longer word.
  for (const std::string& action : ScriptPlayer::Actions()) EXPECT_NE(help.find(" " + action), std::string::npos);
}

}  // namespace
