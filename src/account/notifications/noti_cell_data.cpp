/*
 * Turns one server record into row data by parsing the JSON text nested in its content string; the
 * parse fills a local struct first, so a failed read leaves no half-filled texts in the cell.
 */
#include "account/notifications/noti_cell_data.h"

#include "platform/json/json_reader.h"
#include "platform/log/debug.h"

namespace UI {

namespace {

// What a notification's content text holds.
struct NotiContent : msg::Record {
  int32_t send_type = 0;
  std::string title;
  std::string body;
  std::string click;
  std::string create_dt;
  LD_FIELDS(msg::Record, send_type, title, body, click, create_dt)
};

}  // namespace

NotiCellData NotiCellData::FromRecord(const NotiRequestStruct& record) {
  NotiCellData cell;
  NotiContent content;
  if (platform::Result<void> read = msg::ReadJson(record.content, content); read.ok()) {
    cell.title = std::move(content.title);
    cell.body = std::move(content.body);
    cell.click = std::move(content.click);
  } else {
    Debug::LogError("NotiCellData - unreadable content: " + read.error());
  }
  // Set from the record on both paths, so a send_type or create_dt inside the content is parsed
  // but has no effect.
  cell.send_type = record.send_type;
  cell.create_dt = record.create_dt;
  return cell;
}

}  // namespace UI
