#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/text/format.h"

// The text table: every visible text is a key, looked up lower-cased; a missing key shows itself.
class TxtMgr {
 public:
  static std::string Get(std::string_view key);
  template <class... A>
  static std::string Get(std::string_view key, const A&... args) {
    return platform::text::Format(Get(key), args...);
  }
  // Replaces the table (the embedded one first, the downloaded one later).
  static void SetTable(std::map<std::string, std::string> table);
  static void Clear();

 private:
  static std::map<std::string, std::string>& Table();
};
