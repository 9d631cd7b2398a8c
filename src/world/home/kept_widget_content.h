#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/widget_page_save_data.h"

// What a widget kind stores of its own in a page record, held as it was read until the kind's own editing exists,
// so a page saved again writes it back unchanged.
struct KeptWidgetContent {
  std::vector<std::string> contents;
  std::vector<int32_t> options;

  void Read(const WidgetSaveData& record) {
    contents = record.contents;
    options = record.options;
  }
  void WriteInto(WidgetSaveData& record) const {
    record.contents = contents;
    record.options = options;
  }
};
