#pragma once

#include <exception>
#include <optional>
#include <string>

// The number that the whole text writes; nothing for anything else ("4x", "", " 4").
inline std::optional<double> WholeNumber(const std::string& s) {
  try {
    size_t used = 0;
    const double n = std::stod(s, &used);
    if (used != s.size()) return std::nullopt;
    return n;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
