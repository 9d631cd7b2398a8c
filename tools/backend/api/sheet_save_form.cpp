/*
 * Turns the text parts of a sheet save into typed values and writes the order record back as text.
 * Each reader takes a whole part or refuses it: empty text gives an empty list, and the first bad
 * piece ends the reading with nullopt, so a caller never gets half a list. The two readers of JSON
 * also return a message, which is empty on success. SeedSheet serves sample sheets instead: it
 * hands out component keys and ends in the same WriteOrderRecord.
 */
#include "backend/api/sheet_save_form.h"

#include <charconv>
#include <map>
#include <set>

#include "platform/crypto/base64.h"
#include "platform/json/accepting_sax.h"

namespace backend::world {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The whole text must be one int: "12a", " 12" and 3000000000, which does not fit, are refused. A
// leading minus is accepted, so "-4" gives -4.
std::optional<int> Decimal(std::string_view text) {
  int n = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text.front() == '+') return std::nullopt;
  const auto [at, ec] = std::from_chars(text.data(), end, n);
  if (ec != std::errc() || at != end) return std::nullopt;
  return n;
}

// A missing member and a null one count the same: nullopt when required, otherwise 0. A number
// written as 3.0 is no integer here and is refused.
std::optional<int> IntMember(const Json& o, const char* name, bool required) {
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) return required ? std::nullopt : std::optional<int>(0);
  if (!it->is_number_integer()) return std::nullopt;
  const auto n = it->get<int64_t>();
  if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
  return static_cast<int>(n);
}

// The member names of the top-level object, in order, repeats included; the parser itself keeps only one.
class MemberNames : public msg::AcceptingSax {
 public:
  std::vector<std::string> names;
  bool start_object(std::size_t) override { return ++depth_, true; }
  bool key(string_t& k) override {
    // Depth 1 is the outermost object, so {"5":{"6":1}} notes only "5"; names inside nested values
    // must not count as repeats.
    if (depth_ == 1) names.push_back(k);
    return true;
  }
  bool end_object() override { return --depth_, true; }
  bool start_array(std::size_t) override { return ++depth_, true; }
  bool end_array() override { return --depth_, true; }

 private:
  int depth_ = 0;
};

std::optional<SentComponent> ComponentOf(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  SentComponent c;
  auto key = IntMember(j, "wc_component_key", true);
  auto type = IntMember(j, "type", false);
  auto componentType = IntMember(j, "component_type", true);
  if (!key || !type || !componentType) return std::nullopt;
  c.key = *key;
  c.type = *type;
  c.componentType = *componentType;
  if (auto title = j.find("title"); title != j.end() && !title->is_null()) {
    if (!title->is_string()) return std::nullopt;
    c.title = title->get<std::string>();
  }
  auto list = j.find("contentList");
  if (list == j.end() || !list->is_array()) return std::nullopt;
  Json pairs = Json::array();
  for (const Json& p : *list) {
    if (!p.is_object()) return std::nullopt;
    auto k = p.find("key");
    auto v = p.find("value");
    if (k == p.end() || v == p.end() || !k->is_string() || !v->is_string()) return std::nullopt;
    // Only key and value are copied, so other members sent with a pair are not stored.
    pairs.push_back({{"key", *k}, {"value", *v}});
  }
  c.contents = pairs.dump();
  return c;
}

}  // namespace

std::pair<std::optional<std::vector<OrderMember>>, std::string> ReadOrderRecord(std::string_view text) {
  std::vector<OrderMember> members;
  if (text.empty()) return {members, ""};
  // The names need a pass of their own because parsing merges repeats: {"5":1,"5":2} gives two
  // names but one member, and the set below then comes out smaller than the list.
  MemberNames sax;
  if (!Json::sax_parse(text, &sax)) return {std::nullopt, "순서 정보가 JSON이 아닙니다."};
  // The ordered type keeps the members as sent; plain json would sort them by name and lose the
  // order.
  const OrderedJson j = OrderedJson::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return {std::nullopt, "순서 정보는 객체여야 합니다."};
  if (std::set<std::string>(sax.names.begin(), sax.names.end()).size() != sax.names.size())
    return {std::nullopt, "순서 정보에 같은 항목이 두 번 있습니다."};
  for (const auto& [name, value] : j.items()) {
    const std::optional<int> key = Decimal(name);
    if (!key || !value.is_number_integer()) return {std::nullopt, "순서 정보는 정수만 담을 수 있습니다."};
    const auto type = value.get<int64_t>();
    if (type < INT32_MIN || type > INT32_MAX) return {std::nullopt, "순서 정보는 정수만 담을 수 있습니다."};
    members.push_back({*key, static_cast<int>(type)});
  }
  return {members, ""};
}

std::pair<std::optional<std::vector<SentComponent>>, std::string> ReadComponentItems(std::string_view text) {
  std::vector<SentComponent> items;
  if (text.empty()) return {items, ""};
  size_t start = 0;
  while (true) {
    // Without a further comma, find gives npos and min turns it into the end of the text, which
    // marks the last item. A trailing comma leaves one more, empty item, which is refused.
    const size_t comma = std::min(text.find(',', start), text.size());
    auto bytes = platform::crypto::Base64::Decode(text.substr(start, comma - start));
    if (!bytes) return {std::nullopt, "컴포넌트 항목이 Base64가 아닙니다."};
    if (!api::IsValidUtf8(*bytes)) return {std::nullopt, "컴포넌트 항목이 UTF-8이 아닙니다."};
    // Malformed JSON becomes a discarded value instead of an exception; that is not an object, so
    // ComponentOf refuses it.
    std::optional<SentComponent> c = ComponentOf(Json::parse(*bytes, nullptr, false));
    if (!c) return {std::nullopt, "컴포넌트 항목의 형식이 올바르지 않습니다."};
    items.push_back(std::move(*c));
    if (comma == text.size()) return {items, ""};
    start = comma + 1;
  }
}

std::optional<std::vector<int>> ReadDeletedKeys(std::string_view text) {
  std::vector<int> keys;
  if (text.empty()) return keys;
  size_t start = 0;
  while (true) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::optional<int> key = Decimal(text.substr(start, comma - start));
    // An empty piece is no number, so "5,,7" and "5," are refused as a whole.
    if (!key) return std::nullopt;
    keys.push_back(*key);
    if (comma == text.size()) return keys;
    start = comma + 1;
  }
}

std::string WriteOrderRecord(const std::vector<OrderMember>& members) {
  OrderedJson j = OrderedJson::object();
  for (const OrderMember& m : members) j[std::to_string(m.key)] = m.componentType;
  return j.dump();
}

// The sample's order names components by their "n", so a map leads from there to the new keys.
// With nextKey 40, components 1 and 2 get keys 40 and 41, and the order [2, 1] is stored as 41,
// then 40. An order entry that matches no component is left out.
std::string SeedSheet(const api::Json& sheet, int& nextKey, std::vector<api::Json>& components) {
  std::map<int, OrderMember> byNumber;
  for (const api::Json& sample : sheet.value("components", api::Json::array())) {
    api::Json c = sample;
    c.erase("n");
    const int key = nextKey++;
    c["wc_component_key"] = key;
    byNumber[sample.value("n", 0)] = {key, c.value("component_type", 0)};
    components.push_back(std::move(c));
  }
  std::vector<OrderMember> order;
  for (const api::Json& n : sheet.value("order", api::Json::array()))
    if (auto it = n.is_number_integer() ? byNumber.find(n.get<int>()) : byNumber.end(); it != byNumber.end())
      order.push_back(it->second);
  return WriteOrderRecord(order);
}

}  // namespace backend::world
