/*
 * Reads a page's widgets from its JSON text and writes them back, tolerating bad entries but not a
 * bad document.
 */
#include "net/messages/widget_page_save_data.h"

#include <nlohmann/json.hpp>

#include "platform/json/json_reader.h"

namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

bool operator==(const WidgetSaveData& a, const WidgetSaveData& b) {
  return a.tableId == b.tableId && a.position.x == b.position.x && a.position.y == b.position.y &&
         a.contents == b.contents && a.options == b.options;
}

platform::Result<WidgetPageSaveData> WidgetPageSaveData::Read(std::string_view positionInfo, int* skipped) {
  // Cleared before the early returns, so blank text also reports 0.
  if (skipped) *skipped = 0;
  WidgetPageSaveData page;
  if (IsBlank(positionInfo)) return page;
  // Parsed once as a document, then each widget entry read on its own, so that an entry of the wrong shape
  // costs that entry alone.
  nlohmann::json document = nlohmann::json::parse(positionInfo, nullptr, false);
  if (document.is_discarded()) return platform::Fail("position_info is not JSON");
  if (!document.is_object()) return platform::Fail("position_info is not a JSON object");
  auto widgets = document.find("widgets");
  if (widgets == document.end() || widgets->is_null()) return page;
  if (!widgets->is_array()) return platform::Fail("position_info: widgets is not an array");
  for (const nlohmann::json& entry : *widgets) {
    // A fresh record for each entry, so a half-read one leaves nothing behind.
    WidgetSaveData widget;
    // ReadJson takes text, so the entry is written out again. That dump cannot meet invalid UTF-8,
    // because the parse above has already rejected it.
    if (entry.is_object() && msg::ReadJson(entry.dump(), widget).ok())
      page.widgets.push_back(std::move(widget));
    else if (skipped)
      ++*skipped;
  }
  return page;
}

std::string WidgetPageSaveData::Write() const {
  WidgetPageSaveData copy = *this;
  return msg::WriteJson(copy);
}
