#include "world/home/buy_item_property_reader.h"

#include "net/messages/default_ack.h"
#include "platform/json/json_reader.h"

namespace {

struct PropertyKey : msg::Record {
  int32_t key = 0;
  LD_FIELDS(msg::Record, key)
};

}  // namespace

std::optional<int32_t> ReadBuyItemPropertyKey(const std::string& property) {
  PropertyKey record;
  if (property.empty() || !msg::ReadJson(property, record)) return std::nullopt;
  return record.key;
}
