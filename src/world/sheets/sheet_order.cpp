#include "world/sheets/sheet_order.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/tables/decimal_int32.h"
#include "platform/log/debug.h"

platform::Result<SheetOrder> SheetOrder::Read(std::string_view text) {
  SheetOrder order;
  if (text.empty()) return order;
  // The parser keeps the members in the text's order; a repeated member stays at its first place.
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
  if (j.is_discarded()) return platform::Fail("the order record is not JSON");
  if (!j.is_object()) return platform::Fail("the order record is not an object");
  for (const auto& [name, value] : j.items()) {
    int32_t type = 0;
    if (value.is_number_integer()) {
      const int64_t n = value.get<int64_t>();
      if (n >= INT32_MIN && n <= INT32_MAX) type = static_cast<int32_t>(n);
    }
    order.Add(name, type);
  }
  return order;
}

SheetOrder SheetOrder::ReadOrEmpty(std::string_view text) {
  auto order = Read(text);
  if (order) return std::move(order).value();
  Debug::LogErrorFormat("SheetOrder: {0}; the sheet is read without one", order.error());
  return {};
}

bool SheetOrder::Add(std::string name, int32_t componentType) {
  if (Contains(name)) return false;
  members_.push_back({std::move(name), componentType});
  return true;
}

std::string SheetOrder::Write() const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const SheetOrderMember& m : members_) j[m.name] = m.componentType;
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::vector<int32_t> SheetOrder::Keys() const {
  std::vector<int32_t> keys;
  for (const SheetOrderMember& m : members_)
    if (auto key = ParseDecimalInt32(m.name)) keys.push_back(*key);
  return keys;
}

std::optional<int32_t> SheetOrder::TypeOf(std::string_view name) const {
  auto it =
      std::find_if(members_.begin(), members_.end(), [name](const SheetOrderMember& m) { return m.name == name; });
  if (it == members_.end()) return std::nullopt;
  return it->componentType;
}
