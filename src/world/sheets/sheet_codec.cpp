/*
 * Turns a sheet's components, contents and deleted keys into the texts a save carries, reads those
 * texts back, and derives the page's title, intro and content. Writing goes from record to ordered
 * JSON to compact text, and for save items on to Base64; reading runs backwards and stops at the
 * first failure, handing its message up through platform::Result. EncodeSave ties the writers
 * together: one pass over the units builds the order record and the item list, then separate
 * lookups over the same units find the page texts. Nothing is kept between calls, but the MBTI
 * text depends on the table loaded in TxtMgr.
 */
#include "world/sheets/sheet_codec.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "content/tables/decimal_int32.h"
#include "content/texts/txt_mgr.h"
#include "platform/crypto/base64.h"
#include "world/sheets/character_component_enums.h"
#include "world/sheets/sheet_order.h"

namespace {

using Json = nlohmann::ordered_json;

// Texts that are not UTF-8 are written with replacement characters rather than failing the save.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Starting from Json::array() makes an empty list come out as [] and not null. The ordered JSON
// type keeps key ahead of value, as inserted.
Json PairsJson(const std::vector<WorldCharacterComponentContent>& contents) {
  Json list = Json::array();
  for (const WorldCharacterComponentContent& pair : contents) {
    Json p = Json::object();
    p["key"] = pair.key;
    p["value"] = pair.value;
    list.push_back(std::move(p));
  }
  return list;
}

// One bad pair fails the whole list, so a caller never gets part of it. A missing or null key or
// value leaves that field at its default, and other members of a pair are ignored.
platform::Result<std::vector<WorldCharacterComponentContent>> PairsOf(const Json& list) {
  if (!list.is_array()) return platform::Fail("the contents are not a list");
  std::vector<WorldCharacterComponentContent> pairs;
  pairs.reserve(list.size());
  for (const Json& p : list) {
    if (!p.is_object()) return platform::Fail("a pair of the contents is not an object");
    WorldCharacterComponentContent pair;
    for (auto [name, field] : {std::pair{"key", &pair.key}, std::pair{"value", &pair.value}}) {
      auto it = p.find(name);
      if (it == p.end() || it->is_null()) continue;
      if (!it->is_string()) return platform::Fail(std::string("a pair's ") + name + " is not a text");
      *field = it->get<std::string>();
    }
    pairs.push_back(std::move(pair));
  }
  return pairs;
}

// Absent and null both read as 0. A fraction such as 1.5 is refused, not rounded, and 4294967297
// is refused rather than cut down to 1 by the cast.
platform::Result<int32_t> IntMember(const Json& o, const char* name) {
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) return 0;
  if (!it->is_number_integer()) return platform::Fail(std::string(name) + " is not an integer");
  const int64_t n = it->get<int64_t>();
  if (n < INT32_MIN || n > INT32_MAX) return platform::Fail(std::string(name) + " is out of range");
  return static_cast<int32_t>(n);
}

// A text member: false in `present` when it is absent or null.
platform::Result<std::string> TextMember(const Json& o, const char* name, bool& present) {
  auto it = o.find(name);
  present = it != o.end() && !it->is_null();
  if (!present) return std::string();
  if (!it->is_string()) return platform::Fail(std::string(name) + " is not a text");
  return it->get<std::string>();
}

// The insertion order here is the member order on the wire, so moving a line changes the bytes of
// each record and of the Base64 built from it.
Json ComponentJson(const WorldCharacterComponent& c) {
  Json j = Json::object();
  j["wc_component_key"] = c.wc_component_key;
  j["type"] = c.type;
  j["component_type"] = c.component_type;
  // Null and an empty text mean different things: a title read as absent goes back as null, while
  // one received as "" goes back as "".
  j["title"] = c.titleAbsent ? Json() : Json(c.title);
  j["content"] = c.contentReceived ? Json(c.content) : Json();
  j["contentList"] = PairsJson(c.contentList);
  j["count"] = c.count;
  j["totalCount"] = c.totalCount;
  j["isForceUpdate"] = c.isForceUpdate;
  return j;
}

// Starts from a default component and overwrites what the JSON holds, so "{}" is a valid record. A
// member that is there with the wrong type fails the record.
platform::Result<WorldCharacterComponent> ComponentOf(const Json& j) {
  if (!j.is_object()) return platform::Fail("the component is not an object");
  WorldCharacterComponent c;
  for (auto [name, field] : {std::pair{"wc_component_key", &c.wc_component_key}, std::pair{"type", &c.type},
                             std::pair{"component_type", &c.component_type}, std::pair{"count", &c.count},
                             std::pair{"totalCount", &c.totalCount}}) {
    auto n = IntMember(j, name);
    if (!n) return platform::Fail(n.error());
    *field = *n;
  }
  bool present = false;
  auto title = TextMember(j, "title", present);
  if (!title) return platform::Fail(title.error());
  c.title = std::move(title).value();
  // The flag has to be taken here, because the next TextMember call overwrites present with the
  // answer for content.
  c.titleAbsent = !present;
  auto content = TextMember(j, "content", present);
  if (!content) return platform::Fail(content.error());
  c.content = std::move(content).value();
  c.contentReceived = present;
  if (auto list = j.find("contentList"); list != j.end() && !list->is_null()) {
    auto pairs = PairsOf(*list);
    if (!pairs) return platform::Fail(pairs.error());
    c.contentList = std::move(pairs).value();
  }
  if (auto force = j.find("isForceUpdate"); force != j.end() && !force->is_null()) {
    if (!force->is_boolean()) return platform::Fail("isForceUpdate is not a flag");
    c.isForceUpdate = force->get<bool>();
  }
  return c;
}

// The units' order decides, not the order of types: with types 8, 9 and 10 asked for, a unit of
// type 9 standing before one of type 8 is returned. The pointer belongs to whoever owns the units'
// components.
const WorldCharacterComponent* FirstOfType(const std::vector<SheetSaveUnit>& units,
                                           std::initializer_list<eCharacterComponentType> types) {
  for (const SheetSaveUnit& u : units) {
    if (!u.component) continue;
    for (eCharacterComponentType t : types)
      if (u.component->component_type == static_cast<int32_t>(t)) return u.component;
  }
  return nullptr;
}

// A null component and one without pairs both give an empty text, so the result of FirstOfType can
// be passed in unchecked. Later pairs are ignored.
std::string FirstValue(const WorldCharacterComponent* c) {
  return c && !c->contentList.empty() ? c->contentList.front().value : std::string();
}

}  // namespace

std::string SheetCodec::WriteComponent(const WorldCharacterComponent& component) {
  return Dump(ComponentJson(component));
}

platform::Result<WorldCharacterComponent> SheetCodec::ReadComponent(std::string_view json) {
  // With exceptions switched off, the parser reports bad text as a discarded value, which must be
  // tested before the JSON is used.
  const Json j = Json::parse(json, nullptr, false);
  if (j.is_discarded()) return platform::Fail("the component is not JSON");
  return ComponentOf(j);
}

std::string SheetCodec::WriteContents(const std::vector<WorldCharacterComponentContent>& contents) {
  return Dump(PairsJson(contents));
}

platform::Result<std::vector<WorldCharacterComponentContent>> SheetCodec::ReadContents(std::string_view json) {
  // Handled before parsing because an empty text is not valid JSON and would otherwise be an
  // error.
  if (json.empty()) return std::vector<WorldCharacterComponentContent>{};
  const Json j = Json::parse(json, nullptr, false);
  if (j.is_discarded()) return platform::Fail("the contents are not JSON");
  return PairsOf(j);
}

// The Base64 alphabet has no comma, which is what lets EncodeSave join items with "," and
// DecodeItems split them again without escaping.
std::string SheetCodec::EncodeItem(const WorldCharacterComponent& component) {
  return platform::crypto::Base64::Encode(WriteComponent(component));
}

platform::Result<WorldCharacterComponent> SheetCodec::DecodeItem(std::string_view item) {
  auto bytes = platform::crypto::Base64::Decode(item);
  if (!bytes) return platform::Fail("a component item is not Base64: " + bytes.error());
  return ReadComponent(*bytes);
}

platform::Result<std::vector<WorldCharacterComponent>> SheetCodec::DecodeItems(std::string_view components) {
  std::vector<WorldCharacterComponent> out;
  if (components.empty()) return out;
  size_t start = 0;
  while (true) {
    // For the last item find returns npos, and min turns that into the text's size. In "A,B" the
    // first round takes 0 to 1, the second 2 to 3, and 3 being the size ends the loop. After a
    // trailing comma start equals the size, so substr yields an empty item and DecodeItem decides
    // on it.
    const size_t comma = std::min(components.find(',', start), components.size());
    auto c = DecodeItem(components.substr(start, comma - start));
    if (!c) return platform::Fail(c.error());
    out.push_back(std::move(c).value());
    if (comma == components.size()) return out;
    start = comma + 1;
  }
}

// Writes the keys as given, zero and negative ones included; EncodeSave drops those beforehand.
std::string SheetCodec::WriteDeletedKeys(const std::vector<int32_t>& keys) {
  std::string text;
  for (int32_t key : keys) {
    if (!text.empty()) text += ',';
    text += std::to_string(key);
  }
  return text;
}

platform::Result<std::vector<int32_t>> SheetCodec::ReadDeletedKeys(std::string_view text) {
  std::vector<int32_t> keys;
  if (text.empty()) return keys;
  size_t start = 0;
  while (true) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view part = text.substr(start, comma - start);
    auto key = ParseDecimalInt32(part);
    // The parse result is tested first, so front() is reached only for a part that parsed. A
    // leading plus is refused since WriteDeletedKeys never writes one, which keeps a single
    // spelling for each key.
    if (!key || part.front() == '+') return platform::Fail("a deleted key is not a decimal integer");
    keys.push_back(*key);
    if (comma == text.size()) return keys;
    start = comma + 1;
  }
}

std::string SheetCodec::MbtiLetters(const WorldCharacterComponent& mbti) {
  std::string letters;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes outside ASCII can be where char is signed. Pairs holding e, n, f and p give "ENFP".
  for (const WorldCharacterComponentContent& pair : mbti.contentList)
    for (char ch : pair.value) letters += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return letters;
}

// The upper-cased letters are also part of the lookup name, so "enfp" and "ENFP" find the same
// description.
std::string SheetCodec::MbtiText(const WorldCharacterComponent& mbti) {
  const std::string letters = MbtiLetters(mbti);
  return "[" + letters + " " + TxtMgr::Get("MBTI_Desc_" + letters) + "]";
}

void SheetCodec::EncodeSave(const std::vector<SheetSaveUnit>& units, const std::vector<int32_t>& deletedKeys,
                            bool isUpdate, WorldCharacterUpdateOrCreate_Req& req) {
  SheetOrder order;
  std::string items;
  for (const SheetSaveUnit& u : units) {
    if (!u.component) continue;
    // Added before the difference check, so an unchanged unit keeps its place in the order record
    // although its component is not sent.
    order.Add(u.component->wc_component_key, u.component->component_type);
    if (!u.hasDifference) continue;
    if (!items.empty()) items += ',';
    items += EncodeItem(*u.component);
  }
  std::vector<int32_t> deleted;
  // Zero and negative keys are left out and the order of deletion stays: 1207, 1203, -2, 0 becomes
  // "1207,1203".
  std::copy_if(deletedKeys.begin(), deletedKeys.end(), std::back_inserter(deleted), [](int32_t k) { return k > 0; });
  req.order = order.Write();
  req.components = std::move(items);
  req.components_del = WriteDeletedKeys(deleted);

  // The page texts are looked up in the full unit list, changed or not, so an update that touches
  // only a slider still sends the current name.
  const WorldCharacterComponent* name = FirstOfType(units, {eCharacterComponentType::Chr_Cmpt_Name});
  req.title = FirstValue(name);
  // Applies to updates only; a creation with an empty name keeps an empty title.
  if (isUpdate && req.title.empty()) req.title = std::string(kTemporaryName);
  req.intro = FirstValue(FirstOfType(units, {eCharacterComponentType::Chr_Cmpt_Word}));
  const std::string text = FirstValue(FirstOfType(units, {eCharacterComponentType::Chr_Cmpt_Line_Textfield,
                                                          eCharacterComponentType::Chr_Cmpt_Label_Textfield_Type_A,
                                                          eCharacterComponentType::Chr_Cmpt_Label_Textfield_Type_B}));
  const WorldCharacterComponent* mbti = FirstOfType(units, {eCharacterComponentType::Chr_Cmpt_Mbti});
  // The blank line belongs to the MBTI part, so without an MBTI unit the content is the bare text.
  req.content = mbti ? MbtiText(*mbti) + "\n\n" + text : text;
}
