#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/host/dynamic_link_data.h"

// Reads what a link that opened the app carries: its query's pairs, the inflow route and the content target.
// Links come from outside, so every reader takes any bytes.
class DeepLinkQuery {
 public:
  static constexpr const char* kInflowRouteKey = "fm_from";
  static constexpr const char* kDataKey = "data";

  // The parts of a link address: its path with the query ("/a?x=1") and the query alone ("?x=1", empty when
  // there is none). The fragment belongs to neither.
  struct Address {
    std::string pathAndQuery;
    std::string query;
  };
  static Address Split(std::string_view url);

  // %XX escapes decoded and "+" read as a blank; a broken escape stays as it is.
  static std::string Unescape(std::string_view text);
  // The pieces between "?" and "&" (empty ones dropped), each split at its first "=" and unescaped. A key given
  // twice keeps its last value.
  static std::map<std::string, std::string> Parse(std::string_view query);
  // "world_key|N" or "book_key|N" with N a decimal 32-bit integer; nothing for anything else.
  static std::optional<DynamicLinkData> Target(std::string_view data);
};
