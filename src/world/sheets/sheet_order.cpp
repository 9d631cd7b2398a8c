#include "world/sheets/sheet_order.h"

#include <nlohmann/json.hpp>

#include "content/tables/decimal_int32.h"
#include "platform/log/debug.h"

namespace {

using Json = nlohmann::json;

// The members of a JSON object text as they stand, repeats included, read as events rather than into a tree: an
// object tree finds each member by a walk over the ones before it, which costs the square of their number.
class OrderMembersReader : public nlohmann::json_sax<Json> {
 public:
  struct Member {
    std::string name;
    int32_t type = 0;
  };

  bool topIsObject() const { return topIsObject_; }
  std::vector<Member>& members() { return members_; }

  bool null() override { return Value(0); }
  bool boolean(bool) override { return Value(0); }
  bool number_integer(number_integer_t n) override {
    return Value(n >= INT32_MIN && n <= INT32_MAX ? static_cast<int32_t>(n) : 0);
  }
  bool number_unsigned(number_unsigned_t n) override {
    return Value(n <= static_cast<number_unsigned_t>(INT32_MAX) ? static_cast<int32_t>(n) : 0);
  }
  bool number_float(number_float_t, const string_t&) override { return Value(0); }
  bool string(string_t&) override { return Value(0); }
  bool binary(binary_t&) override { return Value(0); }
  bool start_object(std::size_t) override { return Open(true); }
  bool key(string_t& name) override {
    if (depth_ == 1) name_ = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // A value of a member of the top object; any other value is inside one or is the top itself.
  bool Value(int32_t type) {
    if (depth_ == 1) members_.push_back({std::move(name_), type});
    return true;
  }
  bool Open(bool isObject) {
    if (depth_ == 0) topIsObject_ = isObject;
    // A member whose value is an object or a list reads as type 0.
    Value(0);
    ++depth_;
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }

  int depth_ = 0;
  bool topIsObject_ = false;
  std::string name_;
  std::vector<Member> members_;
};

}  // namespace

platform::Result<SheetOrder> SheetOrder::Read(std::string_view text) {
  SheetOrder order;
  if (text.empty()) return order;
  OrderMembersReader reader;
  if (!Json::sax_parse(text, &reader)) return platform::Fail("the order record is not JSON");
  if (!reader.topIsObject()) return platform::Fail("the order record is not an object");
  order.members_.reserve(reader.members().size());
  order.places_.reserve(reader.members().size());
  for (OrderMembersReader::Member& m : reader.members()) {
    // A repeated member keeps its first place and takes the later value, as a JSON object reads.
    if (const size_t* place = order.PlaceOf(m.name)) {
      order.members_[*place].componentType = m.type;
      continue;
    }
    order.Add(std::move(m.name), m.type);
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
  if (!places_.try_emplace(name, members_.size()).second) return false;
  members_.push_back({std::move(name), componentType});
  return true;
}

std::string SheetOrder::Write() const {
  std::string out = "{";
  for (const SheetOrderMember& m : members_) {
    if (out.size() > 1) out += ',';
    // Written as a JSON text, names that are not UTF-8 with replacement characters.
    out += Json(m.name).dump(-1, ' ', false, Json::error_handler_t::replace);
    out += ':';
    out += std::to_string(m.componentType);
  }
  out += '}';
  return out;
}

std::vector<int32_t> SheetOrder::Keys() const {
  std::vector<int32_t> keys;
  keys.reserve(members_.size());
  for (const SheetOrderMember& m : members_)
    if (auto key = ParseDecimalInt32(m.name)) keys.push_back(*key);
  return keys;
}

const size_t* SheetOrder::PlaceOf(std::string_view name) const {
  auto it = places_.find(name);
  return it == places_.end() ? nullptr : &it->second;
}

std::optional<int32_t> SheetOrder::TypeOf(std::string_view name) const {
  const size_t* place = PlaceOf(name);
  if (!place) return std::nullopt;
  return members_[*place].componentType;
}
