#include "net/messages/page_bg_save_data.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/json/json_reader.h"

namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

bool operator==(const PageBgSaveData& a, const PageBgSaveData& b) {
  return a.url == b.url && a.tableKey == b.tableKey && a.isMultipleBg == b.isMultipleBg && a.themeKey == b.themeKey;
}

platform::Result<PageBgSaveData> PageBgSaveData::Read(std::string_view property) {
  PageBgSaveData settings;
  if (IsBlank(property)) return settings;
  const nlohmann::json document = nlohmann::json::parse(property, nullptr, false);
  if (document.is_discarded()) return platform::Fail("property is not JSON");
  if (!document.is_object()) return platform::Fail("property is not a JSON object");
  platform::Result<void> read = msg::ReadJson(property, settings);
  if (!read) return platform::Fail(read.error());
  return settings;
}

std::string PageBgSaveData::Write() const {
  PageBgSaveData copy = *this;
  return msg::WriteJson(copy);
}

PageBgSaveData::Address PageBgSaveData::ReadAddress(std::string_view text) {
  if (text.substr(0, PREFIX_BG_TABLE_KEY.size()) == PREFIX_BG_TABLE_KEY) {
    const std::string_view number = text.substr(PREFIX_BG_TABLE_KEY.size());
    int32_t key = 0;
    const char* first = number.data();
    const char* last = number.data() + number.size();
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, key);
    if (error == std::errc() && end == last && first != last) return {std::string(), key};
  }
  return {std::string(text), 0};
}

std::string PageBgSaveData::WriteAddress(const std::string& url, int32_t tableKey) {
  if (!IsBlank(url)) return url;
  return std::string(PREFIX_BG_TABLE_KEY) + std::to_string(tableKey);
}
