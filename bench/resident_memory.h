#pragma once

#include <fstream>
#include <string>

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
inline double StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == field + ":") {
      double kib = 0;
      status >> kib;
      return kib * 1024;
    }
  return 0;
}

// Starts a new peak at the present resident size.
inline bool ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return clear.good();
}
