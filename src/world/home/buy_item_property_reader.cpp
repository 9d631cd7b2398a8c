/*
 * Parses a property text into a record and returns its key, or nullopt when the text is empty or
 * unreadable.
 */
#include "world/home/buy_item_property_reader.h"

#include "net/messages/shop_messages.h"
#include "platform/json/json_reader.h"

std::optional<int32_t> ReadBuyItemPropertyKey(const std::string& property) {
  BuyItemProperty record;
  if (property.empty() || !msg::ReadJson(property, record)) return std::nullopt;
  return record.key;
}
