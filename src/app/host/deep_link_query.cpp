/*
 * Takes a deep link apart in steps: Split separates path and query, Parse turns the query into
 * decoded pairs, and Target reads a kind and key as a home screen action. The functions keep no
 * state.
 */
#include "app/host/deep_link_query.h"

#include "app/host/e_home_module_action_type.h"
#include "content/tables/decimal_int32.h"
#include "platform/text/percent_decode.h"

DeepLinkQuery::Address DeepLinkQuery::Split(std::string_view url) {
  const size_t fragment = url.find('#');
  if (fragment != std::string_view::npos) url = url.substr(0, fragment);
  size_t pathStart = 0;
  if (const size_t scheme = url.find("://"); scheme != std::string_view::npos) {
    pathStart = url.find_first_of("/?", scheme + 3);
    if (pathStart == std::string_view::npos) pathStart = url.size();
  }
  Address a;
  const std::string_view pathAndQuery = url.substr(pathStart);
  // A host followed directly by ?x=1 gives /?x=1, so the path is never empty.
  if (pathAndQuery.empty() || pathAndQuery.front() == '?') a.pathAndQuery.push_back('/');
  a.pathAndQuery.append(pathAndQuery);
  if (const size_t q = url.find('?', pathStart); q != std::string_view::npos) a.query = std::string(url.substr(q));
  return a;
}

std::string DeepLinkQuery::Unescape(std::string_view text) { return platform::text::PercentDecode(text); }

// Splits before decoding, so an escaped & or = stays inside its value. The question mark that
// Split leaves in front counts as a separator. For ?a=1&a=2&b the later a wins with 2, and b gets
// an empty value.
std::map<std::string, std::string> DeepLinkQuery::Parse(std::string_view query) {
  std::map<std::string, std::string> pairs;
  size_t start = 0;
  while (start <= query.size()) {
    size_t end = query.find_first_of("?&", start);
    if (end == std::string_view::npos) end = query.size();
    const std::string_view piece = query.substr(start, end - start);
    if (!piece.empty()) {
      const size_t eq = piece.find('=');
      const std::string key = Unescape(piece.substr(0, eq));
      pairs[key] = eq == std::string_view::npos ? std::string() : Unescape(piece.substr(eq + 1));
    }
    start = end + 1;
  }
  return pairs;
}

std::optional<DynamicLinkData> DeepLinkQuery::Target(std::string_view data) {
  const size_t bar = data.find('|');
  // Exactly one bar is accepted: book_key|12 opens NovelView with key 12, while book_key|1|2 gives
  // nothing.
  if (bar == std::string_view::npos || data.find('|', bar + 1) != std::string_view::npos) return std::nullopt;
  const std::string_view kind = data.substr(0, bar);
  const std::optional<int32_t> key = ParseDecimalInt32(data.substr(bar + 1));
  if (!key) return std::nullopt;
  if (kind == "world_key") return DynamicLinkData{static_cast<int32_t>(eHomeModuleActionType::WorldView), *key};
  if (kind == "book_key") return DynamicLinkData{static_cast<int32_t>(eHomeModuleActionType::NovelView), *key};
  return std::nullopt;
}
