#pragma once

// The backend's reading of a sheet save: the order record, the Base64 component items and the deleted keys, each
// checked whole so that a malformed part refuses the save before anything changes. Internal to the backend.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/api/api_support.h"

namespace backend::world {

// One member of an order record: a component key and its type.
struct OrderMember {
  int key = 0;
  int componentType = 0;
};

// One component as the editor sent it; contents is the stored content text made from its contentList.
struct SentComponent {
  int key = 0;
  int type = 0;
  int componentType = 0;
  std::string title;
  std::string contents;
};

// A JSON object of decimal keys to integer types, each key once; empty text is an empty order. The error names
// what is wrong.
std::pair<std::optional<std::vector<OrderMember>>, std::string> ReadOrderRecord(std::string_view text);
// Standard padded Base64 items joined by ",", each the UTF-8 JSON of a component record; empty text holds none.
std::pair<std::optional<std::vector<SentComponent>>, std::string> ReadComponentItems(std::string_view text);
// Decimal keys joined by "," without blanks; empty text holds none.
std::optional<std::vector<int>> ReadDeletedKeys(std::string_view text);
// The order record as stored: compact, in the given order.
std::string WriteOrderRecord(const std::vector<OrderMember>& members);

// A sample sheet ({"order": [n...], "components": [{"n", ...}]}) as stored: each component gets the next key,
// appended to `components`; the result is the order record naming them by those keys.
std::string SeedSheet(const api::Json& sheet, int& nextKey, std::vector<api::Json>& components);

}  // namespace backend::world
