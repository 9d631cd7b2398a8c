/*
 * Checks the sheet codec and the order record it relies on, from stored sample files, hand-made
 * components and malformed texts. The sample tests read a text and write it again, expecting
 * identical bytes; the save tests run EncodeSave over a table of unit lists and decode its items
 * to see which were sent. The remaining tests pin down what the readers refuse, what they replace
 * with 0 and how repeated members are treated. Sample and Component supply the inputs, and the
 * save test shares TxtMgr's table with the code it calls, so it loads the table first and clears
 * it at the end.
 */
#include "world/sheets/sheet_codec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "backend/api/fixture_store.h"
#include "content/texts/txt_mgr.h"
#include "platform/crypto/base64.h"
#include "platform/json/json_reader.h"
#include "world/sheets/sheet_order.h"

namespace {

// Binary mode keeps line endings as stored, since the results are compared byte for byte. One
// final newline is cut because the writers do not add one. A file that cannot be opened gives an
// empty text.
std::string Sample(const std::string& name) {
  std::ifstream in(backend::FixtureStore::DefaultFolder().parent_path() / "sheets" / name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::string text = bytes.str();
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// Builds a component as the client would make it: no content text was received, so its content is
// written as null. The pairs keep the given order, which matters because EncodeSave takes page
// texts from the first pair.
WorldCharacterComponent Component(int32_t key, int32_t type, std::vector<std::pair<std::string, std::string>> pairs) {
  WorldCharacterComponent c;
  c.wc_component_key = key;
  c.component_type = type;
  c.type = 2;
  for (auto& [k, v] : pairs) {
    WorldCharacterComponentContent p;
    p.key = k;
    p.value = v;
    c.contentList.push_back(std::move(p));
  }
  return c;
}

// Reading and writing must be exact inverses here: a changed member order, blank or escape in the
// output breaks the comparison even when the JSON means the same.
TEST(SheetCodecTest, SamplesReadThenWrittenGiveTheSameBytes) {
  const std::string order = Sample("order_record.json");
  auto readOrder = SheetOrder::Read(order);
  ASSERT_TRUE(readOrder.ok()) << readOrder.error();
  EXPECT_EQ(readOrder->Write(), order);
  // Keys come in display order, not sorted, and the keys 0 and -1 are kept like the others.
  EXPECT_EQ(readOrder->Keys(), (std::vector<int32_t>{1201, 1202, 0, -1}));

  const std::string contents = Sample("contents.json");
  auto pairs = SheetCodec::ReadContents(contents);
  ASSERT_TRUE(pairs.ok()) << pairs.error();
  EXPECT_EQ(SheetCodec::WriteContents(*pairs), contents);
  // The byte comparison would also pass if escapes were carried through undecoded, so this looks
  // at the decoded quotes, newline, tab and emoji.
  EXPECT_EQ(pairs->front().value, "첫 줄 \"별빛\" 🌙\n둘째 줄\t끝");

  const std::string record = Sample("component_record.json");
  auto component = SheetCodec::ReadComponent(record);
  ASSERT_TRUE(component.ok()) << component.error();
  EXPECT_EQ(SheetCodec::WriteComponent(*component), record);

  // The form is JSON whose three fields are themselves texts, each in its own format, so each is
  // taken out as a string and given to its own reader.
  const nlohmann::json form = nlohmann::json::parse(Sample("save_form.json"));
  for (const char* field : {"order", "components", "components_del"}) {
    SCOPED_TRACE(field);
    const std::string sent = form[field].get<std::string>();
    std::string again;
    if (std::string_view(field) == "order") {
      again = SheetOrder::Read(sent)->Write();
    } else if (std::string_view(field) == "components") {
      auto items = SheetCodec::DecodeItems(sent);
      ASSERT_TRUE(items.ok()) << items.error();
      // The count is checked on its own so that a wrong split shows up as such and not only as a
      // differing text.
      ASSERT_EQ(items->size(), 3u);
      for (const WorldCharacterComponent& c : *items) again += (again.empty() ? "" : ",") + SheetCodec::EncodeItem(c);
    } else {
      again = SheetCodec::WriteDeletedKeys(*SheetCodec::ReadDeletedKeys(sent));
    }
    EXPECT_EQ(again, sent);
  }
}

// Covers both origins of a component: one made locally, whose content is null, and two read from a
// reply, where absent, empty and filled texts must stay distinct.
TEST(SheetCodecTest, ComponentRecordCarriesNineMembersWithAbsentTextsAsNull) {
  WorldCharacterComponent made = Component(0, 11, {{"title", "용기"}, {"value", "50"}});
  made.title = "Component_Title_Slider";
  EXPECT_EQ(SheetCodec::WriteComponent(made),
            R"({"wc_component_key":0,"type":2,"component_type":11,"title":"Component_Title_Slider","content":null,)"
            R"("contentList":[{"key":"title","value":"용기"},{"key":"value","value":"50"}],"count":0,)"
            R"("totalCount":0,"isForceUpdate":false})");

  // Read from a reply: the content text goes back exactly as it came, even when it differs from the contents.
  WorldCharacterComponents_Ack reply;
  // The first component has no title and a content with unusual blanks; the second has both texts
  // present but empty.
  ASSERT_TRUE(msg::ReadJson(R"({"components":[{"wc_component_key":7,"type":1,"component_type":2,)"
                            R"("content":"[ {\"key\": \"name\", \"value\": \"칼릭스\"} ]"},)"
                            R"({"wc_component_key":8,"title":"","content":""}]})",
                            reply)
                  .ok());
  const WorldCharacterComponent& received = reply.components[0];
  EXPECT_TRUE(received.titleAbsent);
  EXPECT_TRUE(received.contentReceived);
  const nlohmann::json written = nlohmann::json::parse(SheetCodec::WriteComponent(received));
  EXPECT_TRUE(written["title"].is_null());
  // The blanks inside the brackets would vanish if the content were rebuilt from the parsed pairs,
  // so this shows the received text is passed through.
  EXPECT_EQ(written["content"], R"([ {"key": "name", "value": "칼릭스"} ])");
  const nlohmann::json empty = nlohmann::json::parse(SheetCodec::WriteComponent(reply.components[1]));
  // An empty text that was received must not turn into null.
  EXPECT_EQ(empty["title"], "");
  EXPECT_EQ(empty["content"], "");
}

// Each case gives units and deleted keys and the request fields expected from them. The units
// point at the components declared first, which must outlive the table.
TEST(SheetCodecTest, EncodesSavesAsTheServerReadsThem) {
  TxtMgr::SetTable({{"MBTI_Desc_ENFP", "재기발랄한 활동가"}});
  const WorldCharacterComponent picture = Component(1201, 1, {{"mediaType", "1"}, {"s3", "world/page/lea.png"}});
  const WorldCharacterComponent name = Component(1202, 2, {{"name", "레아"}});
  const WorldCharacterComponent emptyName = Component(1202, 2, {{"name", ""}});
  const WorldCharacterComponent slider = Component(0, 11, {{"title", ""}, {"value", "50"}});
  // The values are lower case on purpose: the expected text has "ENFP", so the case using this
  // unit also covers the upper-casing.
  const WorldCharacterComponent mbti = Component(1204, 5, {{"EI", "e"}, {"SN", "n"}, {"TF", "f"}, {"JP", "p"}});
  const WorldCharacterComponent hello = Component(1205, 8, {{"content", "hello"}});
  // The label is the second pair, so content "second" shows that only the first pair's value is
  // used. Standing ahead of hello, this unit also shows that display order picks the text.
  const WorldCharacterComponent labelled = Component(1206, 9, {{"content", "second"}, {"title", "label"}});
  struct Case {
    const char* name;
    std::vector<SheetSaveUnit> units;
    std::vector<int32_t> deleted;
    bool isUpdate;
    std::string order;
    // The keys of the components expected in the request, in unit order; empty when no unit
    // changed.
    std::vector<int32_t> encodedKeys;
    std::string deletedText;
    std::string title;
    std::string content;
  };
  const std::string mbtiText = "[ENFP " + TxtMgr::Get("MBTI_Desc_ENFP") + "]";
  const Case cases[] = {
      {"one changed name among unchanged units",
       {{&picture, false}, {&name, true}, {&slider, false}},
       {},
       true,
       R"({"1201":1,"1202":2,"0":11})",
       {1202},
       "",
       "레아",
       ""},
      {"deleted keys in the order of deletion, temporary ones dropped",
       {{&name, false}},
       {1207, 1203, -2, 0},
       true,
       R"({"1202":2})",
       {},
       "1207,1203",
       "레아",
       ""},
      {"two changed units",
       {{&name, true}, {&hello, true}},
       {},
       true,
       R"({"1202":2,"1205":8})",
       {1202, 1205},
       "",
       "레아",
       "hello"},
      {"an update with an empty name",
       {{&emptyName, false}},
       {},
       true,
       R"({"1202":2})",
       {},
       "",
       std::string(SheetCodec::kTemporaryName),
       ""},
      {"a creation with an empty name", {{&emptyName, false}}, {}, false, R"({"1202":2})", {}, "", "", ""},
      {"the MBTI text before the first text unit",
       {{&labelled, false}, {&mbti, false}, {&hello, false}},
       {},
       false,
       R"({"1206":9,"1204":5,"1205":8})",
       {},
       "",
       "",
       mbtiText + "\n\nsecond"},
      {"no MBTI unit", {{&hello, false}}, {}, false, R"({"1205":8})", {}, "", "", "hello"},
      {"no text unit and no MBTI", {{&picture, false}}, {}, false, R"({"1201":1})", {}, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldCharacterUpdateOrCreate_Req req("token", !c.isUpdate);
    SheetCodec::EncodeSave(c.units, c.deleted, c.isUpdate, req);
    EXPECT_EQ(req.order, c.order);
    EXPECT_EQ(req.components_del, c.deletedText);
    EXPECT_EQ(req.title, c.title);
    EXPECT_EQ(req.content, c.content);
    // A skipped unit must leave no separator behind. In the first case the changed name stands
    // between two unchanged units, so a comma written per unit would show up here or at the end.
    EXPECT_EQ(req.components.find(",,"), std::string::npos);
    EXPECT_FALSE(!req.components.empty() && req.components.back() == ',');
    // Decoding the items keeps the expected values readable as keys. A save without changes has an
    // empty components text, which decodes to no items and so matches an empty key list.
    auto items = SheetCodec::DecodeItems(req.components);
    ASSERT_TRUE(items.ok()) << items.error();
    std::vector<int32_t> keys;
    for (const WorldCharacterComponent& item : *items) keys.push_back(item.wc_component_key);
    EXPECT_EQ(keys, c.encodedKeys);
  }
  // The table is shared through TxtMgr's static functions, so it is cleared to keep these texts
  // out of tests that run later.
  TxtMgr::Clear();
}

TEST(SheetCodecTest, MalformedInputIsAnErrorOrAFallbackNeverACrash) {
  struct Case {
    const char* name;
    std::string text;
    std::function<bool(const std::string&)> refused;
  };
  // Each lambda returns true when its reader refuses the text, which lets one table cover four
  // readers with different result types.
  const auto order = [](const std::string& t) { return !SheetOrder::Read(t).ok(); };
  const auto contents = [](const std::string& t) { return !SheetCodec::ReadContents(t).ok(); };
  const auto items = [](const std::string& t) { return !SheetCodec::DecodeItems(t).ok(); };
  const auto deleted = [](const std::string& t) { return !SheetCodec::ReadDeletedKeys(t).ok(); };
  // "{}" is a valid component by itself, so in the case with two commas only the empty item
  // between them can cause the refusal. Likewise the Base64 of a plain word decodes well and fails
  // only at the JSON step.
  const Case cases[] = {
      {"order not JSON", "{1201:1", order},
      {"order a list", "[1201]", order},
      {"contents not a list", R"({"key":"name","value":"x"})", contents},
      {"contents with a number value", R"([{"key":"name","value":3}])", contents},
      {"contents a list of texts", R"(["name"])", contents},
      {"an item not Base64", "eyJ3Y19j!!", items},
      {"an item Base64 of no JSON", platform::crypto::Base64::Encode("레아"), items},
      {"an empty item between commas",
       platform::crypto::Base64::Encode("{}") + ",," + platform::crypto::Base64::Encode("{}"), items},
      {"an item with a text key", platform::crypto::Base64::Encode(R"({"wc_component_key":"12"})"), items},
      {"deleted keys with a blank", "1207, 1203", deleted},
      {"deleted keys with a trailing comma", "1207,", deleted},
      {"deleted keys as a list", "[1207]", deleted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.refused(c.text));
  }

  // Members that are not integers stay in place with type 0; a repeated member counts at its first place.
  auto odd = SheetOrder::Read(R"({"12":"x","abc":3,"7":1.5,"12":9,"-3":11})");
  ASSERT_TRUE(odd.ok());
  // "abc" is missing because it is not a decimal key, and 12 appears once, at its first place,
  // although the text holds it twice.
  EXPECT_EQ(odd->Keys(), (std::vector<int32_t>{12, 7, -3}));
  // The type 1.5 is not an integer, so the member stays and its type reads as 0.
  EXPECT_EQ(odd->TypeOf("7"), 0);
  EXPECT_EQ(odd->TypeOf("-3"), 11);
  // ReadOrEmpty turns the failure that Read reports into an empty record.
  EXPECT_TRUE(SheetOrder::ReadOrEmpty("not json").empty());
}

TEST(SheetCodecTest, OrderRecordReadsEachMemberOnceAndWritesJsonNames) {
  // A repeated member keeps its first place and takes its last value; values inside nested members are no
  // members; numbers that do not fit a type read as 0.
  auto order = SheetOrder::Read(
      R"({"5":1,"6":{"7":2,"8":[3]},"5":4,"9":4294967297,"10":18446744073709551615,"11":-2147483648})");
  ASSERT_TRUE(order.ok()) << order.error();
  // 4294967297 is one more than 2 to the power of 32 and would become 1 if merely cut to 32 bits;
  // 0 shows it was range-checked. The smallest int32 still fits and keeps its value.
  const std::vector<SheetOrderMember> expected = {{"5", 4}, {"6", 0}, {"9", 0}, {"10", 0}, {"11", INT32_MIN}};
  EXPECT_EQ(order->Members(), expected);
  // 7 occurs only inside the object under "6", so it must not count as a member.
  EXPECT_FALSE(order->Contains("7"));
  EXPECT_EQ(order->Write(), R"({"5":4,"6":0,"9":0,"10":0,"11":-2147483648})");

  // Names are written as JSON texts and read back as they were.
  SheetOrder names;
  EXPECT_TRUE(names.Add("say \"hi\"\n", 1));
  EXPECT_TRUE(names.Add("별", 2));
  // Adding a name again returns false and changes nothing: the text written next still has 2 for
  // it, not 3. Reading differs, since there a repeated member takes its last value.
  EXPECT_FALSE(names.Add("별", 3));
  EXPECT_EQ(names.Write(), R"({"say \"hi\"\n":1,"별":2})");
  EXPECT_EQ(SheetOrder::Read(names.Write()).value(), names);
  EXPECT_EQ(SheetOrder().Write(), "{}");

  // Only an object is an order record, with its closing brace.
  for (const char* text : {"{}", "{\"1\":1}"}) EXPECT_TRUE(SheetOrder::Read(text).ok()) << text;
  // Valid JSON is not enough: a number, null, a quoted "{}" and a list are refused along with a
  // missing or surplus closing brace.
  for (const char* text : {"5", "null", "\"{}\"", "{\"1\":1", "{\"1\":1}}", "[{}]"})
    EXPECT_FALSE(SheetOrder::Read(text).ok()) << text;
}

}  // namespace
