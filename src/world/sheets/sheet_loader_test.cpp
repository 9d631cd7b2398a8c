/*
 * Checks how check replies become sheets and, for two of the tests, what the next save then
 * writes. Small helpers build stored components and replies, and a fixed table from
 * sheet_test_rows.h stands in for the loaded one, so results do not hang on shipped data. The
 * cases cover choosing and ordering by the record, default components, carrying old page fields
 * over, components that cannot be shown, and the table's rules per category. The migration test
 * also sets the shared text table and clears it at its end.
 */
#include "world/sheets/sheet_loader.h"

#include <gtest/gtest.h>

#include "content/texts/txt_mgr.h"
#include "world/sheets/sheet_codec.h"
#include "world/sheets/sheet_test_rows.h"

namespace {

using sheets_test::ShippedLike;

// contentReceived is set here and is false on default components, which lets the default-sheet
// test tell the two apart.
WorldCharacterComponent Stored(int32_t key, int32_t type, std::string content = "") {
  WorldCharacterComponent c;
  c.wc_component_key = key;
  c.component_type = type;
  c.type = 2;
  c.content = std::move(content);
  c.contentReceived = true;
  return c;
}

std::vector<int32_t> KeysOf(const std::vector<WorldCharacterComponent>& components) {
  std::vector<int32_t> keys;
  for (const WorldCharacterComponent& c : components) keys.push_back(c.wc_component_key);
  return keys;
}

std::vector<std::string> ValuesOf(const WorldCharacterComponent& c) {
  std::vector<std::string> values;
  for (const WorldCharacterComponentContent& p : c.contentList) values.push_back(p.value);
  return values;
}

// The page's title, intro, content and picture stay empty, so loading such a reply carries nothing
// over from the page.
WorldCharacterComponents_Ack Reply(std::string order, std::vector<WorldCharacterComponent> components) {
  WorldCharacterComponents_Ack reply;
  reply.world_list_detail.world_list_detail_key = 2101;
  reply.world_list_detail.world_list_key = 21;
  reply.world_list_detail.catalog_key = 2;
  reply.world_list_detail.position_info = std::move(order);
  reply.components = std::move(components);
  return reply;
}

TEST(SheetLoaderTest, TheOrderRecordChoosesAndOrdersTheUnits) {
  TemporaryKeyCounter keys;
  // Of the three names, "abc" is not an integer and "99" has no component, which leaves 12.
  // Component 30 is in the reply but not in the record, so it is left out.
  const LoadedSheet sheet = SheetLoader::LoadCheckReply(
      Reply(R"({"12":2,"abc":3,"99":4})", {Stored(30, 8, R"([{"key":"content","value":"숨은 글"}])"),
                                           Stored(12, 2, R"([{"key":"name","value":"레아"}])")}),
      2, keys, ShippedLike());
  EXPECT_EQ(sheet.pageKey, 2101);
  EXPECT_FALSE(sheet.isDefault);
  ASSERT_EQ(KeysOf(sheet.components), (std::vector<int32_t>{12}));
  EXPECT_EQ(ValuesOf(sheet.components[0]), (std::vector<std::string>{"레아"}));

  // Component 30 is neither shown nor deleted by the next save.
  WorldCharacterUpdateOrCreate_Req req("token", false);
  // The unit's false flag says it was not edited. The new order is written from the units passed
  // in, so "abc" and "99" are gone from it.
  SheetCodec::EncodeSave({{&sheet.components[0], false}}, {}, true, req);
  EXPECT_EQ(req.order, R"({"12":2})");
  EXPECT_EQ(req.components_del, "");
}

TEST(SheetLoaderTest, TakingInOrderLeavesTheRestInTheirOrder) {
  // "07" names key 7 a second time: it takes the list's second component of that key, then none is left.
  std::vector<WorldCharacterComponent> from = {Stored(7, 1), Stored(3, 2), Stored(7, 3), Stored(4, 4), Stored(5, 5)};
  // The record compares names as text, so "7", "07" and "007" are three members although each
  // parses to 7. The list has two such components, so "007" finds none, and neither does "8".
  const SheetOrder order = SheetOrder::Read(R"({"5":0,"7":0,"x":0,"07":0,"007":0,"8":0})").value();
  const std::vector<WorldCharacterComponent> taken = SheetLoader::TakeOrdered(order, from);
  EXPECT_EQ(KeysOf(taken), (std::vector<int32_t>{5, 7, 7}));
  ASSERT_EQ(taken.size(), 3u);
  // Both keys are 7, so the types show which one came first: type 1 stood ahead of type 3 in the
  // list.
  EXPECT_EQ(taken[1].component_type, 1);
  EXPECT_EQ(taken[2].component_type, 3);
  EXPECT_EQ(KeysOf(from), (std::vector<int32_t>{3, 4}));
}

TEST(SheetLoaderTest, ASheetWithoutOrderGetsDistinctDefaultKeysThatPicksContinue) {
  // Empty text, an object without members and text that is not JSON all end as an empty record,
  // and so take the same path.
  for (const char* order : {"", "{}", "not json"}) {
    SCOPED_TRACE(order);
    TemporaryKeyCounter keys;
    const LoadedSheet sheet = SheetLoader::LoadCheckReply(Reply(order, {Stored(12, 2)}), 3, keys, ShippedLike());
    EXPECT_TRUE(sheet.isDefault);
    // A place sheet: picture, name, text and slider; age and height, MBTI and stat are not used there.
    std::vector<int32_t> types;
    for (const WorldCharacterComponent& c : sheet.components) types.push_back(c.component_type);
    EXPECT_EQ(types, (std::vector<int32_t>{1, 2, 8, 11}));
    // The counter starts at 0 and counts down. Stored component 12 does not appear, since a
    // default sheet ignores the reply's components.
    EXPECT_EQ(KeysOf(sheet.components), (std::vector<int32_t>{0, -1, -2, -3}));
    EXPECT_EQ(keys.Next(), -4);
    for (const WorldCharacterComponent& c : sheet.components) EXPECT_FALSE(c.contentReceived);
  }
}

TEST(SheetLoaderTest, OldPagesAreCarriedOverIntoTheirEmptyComponents) {
  // The stat defaults have their keys translated through this table, which is shared by the whole
  // test binary; the Clear at the end keeps it from reaching other tests.
  TxtMgr::SetTable({{"Stat_Power", "힘"}});
  struct Case {
    const char* name;
    std::string pageContent;
    std::vector<int32_t> types;  // listed in this order, all empty
    std::vector<std::vector<std::string>> values;
    int forced;
  };
  // The forced number counts components marked as changed. In the first case it is 3 for name,
  // MBTI and text; the picture stays empty because the page has no img_url.
  const Case cases[] = {
      {"name, MBTI and the text after it",
       "[ENFP x]\n\nstory",
       {1, 2, 5, 8},
       {{}, {"Ann"}, {"e", "n", "f", "p"}, {"story"}},
       3},
      {"the text listed before the MBTI keeps the whole page text",
       "[ENFP x]\n\nstory",
       {8, 5},
       {{"[ENFP x]\n\nstory"}, {"e", "n", "f", "p"}},
       2},
      {"letters outside their axes leave the MBTI empty", "[XYZW] story", {5, 8}, {{}, {"[XYZW] story"}}, 1},
      {"a text too short for letters", "[EN", {5, 8}, {{}, {"[EN"}}, 1},
      {"a letter that is not one byte", "[EN한P] 이야기", {5, 8}, {{}, {"[EN한P] 이야기"}}, 1},
      {"only the first text component takes the page text", "글", {9, 8}, {{"글"}, {}}, 1},
      {"a stat takes the translated defaults unforced", "", {7}, {{"50", "50", "50"}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<WorldCharacterComponent> components;
    int32_t key = 100;
    for (int32_t type : c.types) components.push_back(Stored(key++, type));
    WorldListDetailStructure page;
    page.title = "Ann";
    page.content = c.pageContent;
    SheetLoader::Migrate(components, page, ShippedLike());
    int forced = 0;
    for (size_t i = 0; i < components.size(); ++i) {
      EXPECT_EQ(ValuesOf(components[i]), c.values[i]) << "component " << i;
      forced += components[i].isForceUpdate ? 1 : 0;
    }
    EXPECT_EQ(forced, c.forced);
  }
  std::vector<WorldCharacterComponent> stat{Stored(1, 7)};
  // An empty page is enough here: a stat is filled from its table row, not from the page.
  SheetLoader::Migrate(stat, {}, ShippedLike());
  EXPECT_EQ(stat[0].contentList[0].key, "힘");

  std::vector<WorldCharacterComponent> picture{Stored(1, 1), Stored(2, 1)};
  WorldListDetailStructure withVideo;
  withVideo.img_url = "world/page/calix.MP4";
  SheetLoader::Migrate(picture, withVideo, ShippedLike());
  // The upper-case ".MP4" still gives media kind 2, and mediaType stands before s3 in the list.
  EXPECT_EQ(ValuesOf(picture[0]), (std::vector<std::string>{"2", "world/page/calix.MP4"}));
  EXPECT_EQ(picture[0].contentList[1].key, "s3");
  EXPECT_TRUE(picture[0].isForceUpdate);
  TxtMgr::Clear();
}

TEST(SheetLoaderTest, AComponentTheClientCannotShowKeepsItsPlaceInTheNextSave) {
  TemporaryKeyCounter keys;
  // Component 6 has a type without a row, 7 holds an object instead of a list, and 9 has a row
  // with an empty edit template. The reply lists 9 before 8, so the expected keys also prove the
  // record's order is applied.
  LoadedSheet sheet = SheetLoader::LoadCheckReply(
      Reply(R"({"5":2,"6":99,"7":8,"8":11,"9":6})",
            {Stored(5, 2, R"([{"key":"name","value":"레아"}])"), Stored(6, 99, "[]"),
             Stored(7, 8, R"({"not":"a list"})"), Stored(9, 6, R"([{"key":"relation","value":"오랜 친구"}])"),
             Stored(8, 11, R"([{"key":"title","value":"용기"},{"key":"value","value":"7"}])")}),
      2, keys, ShippedLike());
  ASSERT_EQ(KeysOf(sheet.components), (std::vector<int32_t>{5, 6, 7, 8, 9}));
  EXPECT_FALSE(SheetLoader::IsShowable(sheet.components[4], ShippedLike()));  // a row without an edit unit
  EXPECT_TRUE(SheetLoader::IsShowable(sheet.components[0], ShippedLike()));
  EXPECT_FALSE(SheetLoader::IsShowable(sheet.components[1], ShippedLike()));
  EXPECT_FALSE(SheetLoader::IsShowable(sheet.components[2], ShippedLike()));
  EXPECT_TRUE(sheet.components[2].contentsUnreadable);
  // Unreadable contents are not marked as changed, so the stored text is not overwritten by a
  // save.
  EXPECT_FALSE(sheet.components[2].isForceUpdate);

  sheet.components[0].contentList[0].value = "레아 벨몬트";
  std::vector<SheetSaveUnit> units;
  // Only component 5, whose name was changed above, is passed as edited. The others go along for
  // their place in the order.
  for (const WorldCharacterComponent& c : sheet.components)
    units.push_back({&c, c.wc_component_key == 5 && SheetLoader::IsShowable(c, ShippedLike())});
  WorldCharacterUpdateOrCreate_Req req("token", false);
  SheetCodec::EncodeSave(units, {}, true, req);
  // The same text as was loaded, with type 99 kept although the table does not know it.
  EXPECT_EQ(req.order, R"({"5":2,"6":99,"7":8,"8":11,"9":6})");
  auto items = SheetCodec::DecodeItems(req.components);
  ASSERT_TRUE(items.ok());
  ASSERT_EQ(items->size(), 1u);
  EXPECT_EQ((*items)[0].wc_component_key, 5);
  EXPECT_EQ(req.components_del, "");
}

TEST(SheetLoaderTest, TheTableDecidesPerCategory) {
  // The numbers are the id, the root types for character, custom and world building, then the view
  // flags in the same order. After the three texts come total_count and show_yn, which default to
  // 5 and 1.
  const auto table = sheets_test::MakeTable({
      {1, 0, 3, 3, 1, 0, 0, "Edit", "View", ""},        // fixed on characters, unused elsewhere
      {2, 2, 2, 2, 1, 1, 1, "Edit", "View", "", 0},     // a limit of 0
      {3, 1, 1, 1, 1, 1, 1, "Edit", "View", "", 5, 0},  // switched off
      {4, 0, 0, 0, 1, 1, 1, "", "View", ""},            // no edit template
      {5, 2, 2, 2, 1, 1, 1, "Edit", "View", ""},        // MBTI
      {6, 3, 3, 1, 0, 0, 1, "Edit", "View", ""},        // world building only
  });
  struct Case {
    int32_t id;
    int32_t category;
    bool offered, onNewSheet, shownWithoutOrder;
  };
  // Type 1 in category 2 is on a new sheet yet not offered, as a fixed one. Type 2 is offered in
  // spite of its limit of 0. Type 6 counts in category 5 but not in 2, and an unknown category
  // such as 0 gives false throughout.
  const Case cases[] = {
      {1, 2, false, true, true},   {1, 3, false, false, false}, {1, 4, false, false, false}, {2, 2, true, true, true},
      {3, 2, false, false, false}, {3, 0, false, false, false}, {4, 2, false, false, false}, {6, 5, true, true, true},
      {6, 0, false, false, false}, {6, 2, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.id << " in category " << c.category);
    const auto* row = CharacterComponentTypes::Find(c.id, table);
    // Stops the test here when the row is not found, because the checks below dereference it.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(CharacterComponentTypes::IsOffered(*row, c.category), c.offered);
    EXPECT_EQ(CharacterComponentTypes::IsOnNewSheet(*row, c.category), c.onNewSheet);
    EXPECT_EQ(CharacterComponentTypes::IsShownWithoutOrder(*row, c.category, false), c.shownWithoutOrder);
  }
  const auto* mbti = CharacterComponentTypes::Find(5, table);
  // For the MBTI row the last argument decides: the same row and category give false without it
  // and true with it.
  EXPECT_FALSE(CharacterComponentTypes::IsShownWithoutOrder(*mbti, 2, false));
  EXPECT_TRUE(CharacterComponentTypes::IsShownWithoutOrder(*mbti, 2, true));
  EXPECT_EQ(CharacterComponentTypes::Find(42, table), nullptr);
}

}  // namespace
