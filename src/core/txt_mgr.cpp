/*
 * Holds the texts in one map and looks them up by lower-cased key, returning the caller's key when
 * none matches. Get relies on SetTable having lowered the stored keys.
 */
#include "core/txt_mgr.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter keeps bytes above 127 within the range std::tolower accepts.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}
}  // namespace

std::map<std::string, std::string>& TxtMgr::Table() {
  static std::map<std::string, std::string> table;
  return table;
}

std::string TxtMgr::Get(std::string_view key) {
  auto& t = Table();
  auto it = t.find(Lower(key));
  return it == t.end() ? std::string(key) : it->second;
}

void TxtMgr::SetTable(std::map<std::string, std::string> table) {
  std::map<std::string, std::string> lowered;
  for (auto& [k, v] : table) lowered[Lower(k)] = std::move(v);
  Table() = std::move(lowered);
}

void TxtMgr::Clear() { Table().clear(); }
