#pragma once

// The layout of one background page of a world's home, as its position_info text holds it: the page's
// widgets in list order, each with its catalogue row, its grid place and what its kind stores.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/json/message_fields.h"

// Grid column ("x", 0 at the left edge) and row ("y", 0 at the top) of a widget's top-left cell.
struct WidgetPosition : msg::Record {
  int32_t x = 0;
  int32_t y = 0;
  LD_FIELDS(msg::Record, x, y)
};

// One placed widget. The keys are written in exactly this order, both arrays always.
struct WidgetSaveData : msg::Record {
  int32_t tableId = 0;
  WidgetPosition position;
  std::vector<std::string> contents;
  std::vector<int32_t> options;
  LD_FIELDS(msg::Record, tableId, position, contents, options)
};

bool operator==(const WidgetSaveData& a, const WidgetSaveData& b);

// A whole page's record. A new page starts with no widgets.
struct WidgetPageSaveData : msg::Record {
  std::vector<WidgetSaveData> widgets;
  LD_FIELDS(msg::Record, widgets)

  // Reads a page's position_info. Blank text is a page with no widgets; text that is no JSON object, or whose
  // "widgets" is no array, is an error. A widget entry that cannot be read (a field of the wrong type) is
  // skipped and counted in `skipped`, so one bad entry never costs the page its other widgets.
  static platform::Result<WidgetPageSaveData> Read(std::string_view positionInfo, int* skipped = nullptr);
  // The page's position_info text: {"widgets":[...]} with every widget's four keys in order.
  std::string Write() const;
};
