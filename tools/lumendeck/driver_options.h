#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/result.h"

// The driver's command line.
struct DriverOptions {
  bool trace = false;
  bool dump = false;
  long frames = -1;
  double seconds = -1;
  std::filesystem::path dataDir;
  std::string server;
  std::string content;
  std::filesystem::path script;
  bool secondsGiven = false;
  // Game time runs this many times faster than the wall clock; unscaled time does not.
  double timeScale = 1;
  bool help = false;

  // The options of the arguments after the program's name; the error says which one is wrong. An empty data
  // folder is left for the caller to choose.
  static platform::Result<DriverOptions> Parse(const std::vector<std::string>& args);
  // The text of --help, the script actions included.
  static std::string Help();
};
