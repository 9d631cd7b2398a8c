#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/lists/cell_data_container.h"
#include "net/messages/service_messages.h"

namespace UI {

// One notification row: the texts its content carries, with the record's own read mark and date. A content that
// cannot be read leaves the texts and the action empty, so that the row shows nothing and opens nothing.
class NotiCellData : public CellDataContainer {
 public:
  int32_t send_type = 0;
  std::string title;
  std::string body;
  std::string click;
  std::string create_dt;
  // Called with the row's action when the row is tapped.
  std::function<void(const std::string&)> onClick;

  static NotiCellData FromRecord(const NotiRequestStruct& record);
};

}  // namespace UI
