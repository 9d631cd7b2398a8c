/*
 * Tests DataManager from table bytes to finished rows. Tests build assets with TableWriter, hand
 * them over through a source that looks names up in a map, and then compare the loaded tables, the
 * derived groups and keys, and the captured log. They cover field order, round trips, damaged
 * input, AI image grouping, reloading, row lifetime and colour parsing. A loaded manager ignores
 * further loads, so tests that load in a loop call ClearAll before each pass.
 */
#include "content/tables/data_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/tables/table_writer.h"

namespace {

std::string S(int32_t v) { return std::to_string(v); }

// A row's fields as texts, the numbers among them written out by S.
template <class... A>
std::vector<std::string> Texts(const A&... fields) {
  // Copies each field into its own string, so the result stays usable after the row whose bytes
  // the fields view is gone.
  return {std::string(fields)...};
}

template <class T>
std::string Reserialize(const DataTable<T>& table) {
  // Writes the count and then the rows in table order, the layout that LoadData reads. Equal bytes
  // therefore show that the fields were read without loss and the rows kept in order. It suits
  // tables loaded whole, since a skipped row would lower the count.
  TableWriter w;
  w.WriteInt32(static_cast<int32_t>(table.size()));
  for (const auto& [id, row] : table) row->Save(w);
  return w.Take();
}

template <class T>
std::vector<int32_t> Ids(const DataTable<T>& table) {
  std::vector<int32_t> ids;
  for (const auto& [id, row] : table) ids.push_back(id);
  return ids;
}

class DataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be in place before LoadAllData, which matches rows against these texts while it builds
    // the AI groups. The number at the end of each key is the index of its group or part.
    TxtMgr::SetTable({{"AIimage_Style_0", "공통"},
                      {"AIimage_Style_1", "애니"},
                      {"AIimage_Style_2", "실사"},
                      {"AIimage_Style_3", "수채화"},
                      {"AIimage_Style_4", "웹툰"},
                      {"AIimage_Style_5", "픽셀"},
                      {"AIimage_Style_6", "유화"},
                      {"AIimage_Category_0", "얼굴"},
                      {"AIimage_Category_1", "머리"},
                      {"AIimage_Category_2", "옷"},
                      {"AIimage_Category_3", "기타"}});
  }
  // TxtMgr is reached through static calls and outlives the fixture, so its table would otherwise
  // leak into the next test.
  void TearDown() override { TxtMgr::Clear(); }

  DataManager::AssetSource Assets() {
    // Reads assets_ when it is called, so a test may replace the map between loads. It captures
    // the fixture and must not outlive it.
    return [this](const std::string& name) -> std::optional<std::string> {
      // Counted before the lookup, so requests for absent assets count too.
      ++asked_[name];
      auto it = assets_.find(name);
      if (it == assets_.end()) return std::nullopt;
      return it->second;
    };
  }

  // A name left out here is a missing asset: its table stays empty and an error is logged. Tests
  // can thus list just the tables they need.
  std::map<std::string, std::string> assets_;
  std::map<std::string, int> asked_;
  Debug::Capture log_;
  // An instance of its own, not DataManager::Instance(), so each test starts with nothing loaded.
  DataManager dm_;
};

// The texts are literals: a row only views its texts.
AIimageData AiRow(int32_t id, const char* style, const char* category, const char* type) {
  AIimageData row;
  row.id = id;
  row.style = style;
  row.category = category;
  row.type = type;
  row.value = "값";
  return row;
}

// Each table's fields in the order the file holds them, as the loaded row shows them.
struct LayoutCase {
  const char* asset;
  const char* kinds;  // i: int32, s: string, in file order
  // Gives an empty list when row 1 was not loaded, so the test fails on the comparison and not on
  // a null row.
  std::function<std::vector<std::string>(const DataManager&)> fields;
};

TEST_F(DataManagerTest, RowsReadTheirFieldsInFileOrder) {
  // The letters in kinds and the fields in the lambda must both follow the file order. For "iss"
  // the file holds 1, "필드1", "필드2", and the row must show "1", "필드1", "필드2".
  const LayoutCase cases[] = {
      {"ui_data", "iss",
       [](const DataManager& d) {
         auto r = d.uiData().Get(1);
         if (!r) return std::vector<std::string>{};
         return Texts(S(r->id), r->sprite_name, r->status);
       }},
      {"photo_card_data", "iisiissis",
       [](const DataManager& d) {
         auto r = d.PhotoCardData().Get(1);
         if (!r) return std::vector<std::string>{};
         return Texts(S(r->id), S(r->item_key), r->name, S(r->pay_type), S(r->price), r->template_name, r->ui_image,
                      S(r->localize), r->status);
       }},
      {"achievement_data", "iisssiis",
       [](const DataManager& d) {
         auto r = d.AchievementData().Get(1);
         if (!r) return std::vector<std::string>{};
         return Texts(S(r->id), S(r->mission_key), r->target_desc, r->reward_desc, r->icon, S(r->target_value),
                      S(r->exp), r->status);
       }},
      {"mission_data", "isiiis",
       [](const DataManager& d) {
         auto r = d.MissionData().Get(1);
         if (!r) return std::vector<std::string>{};
         return Texts(S(r->id), r->name, S(r->sort), S(r->count), S(r->exp), r->status);
       }},
      {"user_level_data", "iiis",
       [](const DataManager& d) {
         auto r = d.UserLevelData().Get(1);
         if (!r) return std::vector<std::string>{};
         return Texts(S(r->id), S(r->server_key), S(r->exp), r->status);
       }},
      {"world_level_data", "iiiis",
       [](const DataManager& d) {
         auto r = d.WorldLevelData().Get(1);
         if (!r) return std::vector<std::string>{};
         return Texts(S(r->id), S(r->server_key), S(r->exp), S(r->member_count), r->status);
       }},
      {"ai_image_data", "issississs",
       [](const DataManager& d) {
         auto r = d.AIimageData().Get(1);
         if (!r) return std::vector<std::string>{};
         return Texts(S(r->id), r->style, r->gender, S(r->i_gender), r->category, r->type, S(r->ui_type), r->value,
                      r->ui_string_key, r->status);
       }},
      {"ai_image_exclude_data", "isiss",
       [](const DataManager& d) {
         auto r = d.AiImageExcludeData().Get(1);
         if (!r) return std::vector<std::string>{};
         return Texts(S(r->id), r->style, S(r->i_gender), r->exclude_value, r->status);
       }},
      {"world_character_component_type", "iiiiiiissssisi",
       [](const DataManager& d) {
         auto r = d.WorldCharacterComponentTypeData().Get(1);
         if (!r) return std::vector<std::string>{};
         return Texts(S(r->id), S(r->type_character), S(r->type_custom), S(r->type_world_building),
                      S(r->character_view), S(r->custom_view), S(r->world_building_view), r->title, r->edit_template,
                      r->view_template, r->desc, S(r->total_count), r->content, S(r->show_yn));
       }},
      {"world_widget_data", "iiiiiiiissssssssss",
       [](const DataManager& d) {
         auto r = d.WorldWidgetData().Get(1);
         if (!r) return std::vector<std::string>{};
         return Texts(S(r->id), S(r->item_key), S(r->theme_key), S(r->type), S(r->category), S(r->action_type),
                      S(r->pay_type), S(r->price), r->name, r->db_name, r->view_template, r->image, r->image_color_1,
                      r->image_color_2, r->text_color_1, r->text_color_2, r->ui_image, r->status);
       }},
  };
  for (const auto& c : cases) {
    TableWriter w;
    // One row. Its first field is the id, and field 0 is written as 1, which is why the lambdas
    // above ask for row 1.
    w.WriteInt32(1);
    std::vector<std::string> expected;
    for (size_t k = 0; c.kinds[k]; ++k) {
      // Field k holds k + 1 or "필드k", so any swap or shift shows.
      if (c.kinds[k] == 'i') {
        w.WriteInt32(static_cast<int32_t>(k + 1));
        expected.push_back(std::to_string(k + 1));
      } else {
        expected.push_back("필드" + std::to_string(k));
        w.WriteString(expected.back());
      }
    }
    // Without this the second case would load nothing, because the manager still counts as loaded.
    dm_.ClearAll();
    assets_ = {{c.asset, w.Take()}};
    dm_.LoadAllData(Assets());
    EXPECT_EQ(c.fields(dm_), expected) << c.asset;
  }
}

TEST_F(DataManagerTest, EveryTableRoundTripsThroughTheWriter) {
  UI_DATA ui;
  ui.id = 3, ui.sprite_name = "emoticon_웃음", ui.status = "Y";
  PhotoCardData card;
  card.id = 10, card.item_key = 1001, card.name = "벚꽃 포토카드", card.pay_type = 2, card.price = 300,
  card.template_name = "UI_PhotoCard_01", card.localize = 1, card.status = "Y";
  // The second card has the lower id and an empty name, so it tests both the order of rows and a
  // text of length zero.
  PhotoCardData card2 = card;
  card2.id = 4, card2.name = "";
  ACHIEVEMENT_DATA ach;
  ach.id = 1, ach.mission_key = 5, ach.target_desc = "첫 글 쓰기", ach.reward_desc = "경험치 100", ach.exp = 100;
  MISSION_DATA mission;
  mission.id = 2, mission.name = "Mission_Daily_Attend", mission.sort = 1, mission.count = 7, mission.exp = -20;
  // Kept in a named variable because the row only views its texts; a temporary would be gone
  // before the writer reads it.
  const std::string longStatus(200, 'x');
  USER_LEVEL_DATA ul;
  ul.id = 1, ul.server_key = 11, ul.exp = INT32_MAX, ul.status = longStatus;
  WORLD_LEVEL_DATA wl;
  wl.id = 2, wl.server_key = 12, wl.exp = 5000, wl.member_count = 30, wl.status = "N";
  AIimageData ai = AiRow(7, "공통", "얼굴", "눈");
  ai.gender = "여성", ai.i_gender = 1, ai.ui_type = 2, ai.ui_string_key = "AI_Eye_01";
  AI_IMAGE_EXCLUDE_DATA ex;
  ex.id = 8, ex.style = "실사", ex.i_gender = 2, ex.exclude_value = "긴 머리,수염";
  WORLD_CHARACTER_COMPONENT_TYPE comp;
  comp.id = 9, comp.type_character = 1, comp.title = "성격", comp.edit_template = "UI_Comp_Text",
  comp.view_template = "UI_Comp_Text_View", comp.desc = "캐릭터의 성격을 적어 주세요", comp.total_count = 3,
  comp.content = "{\"max\":100}", comp.show_yn = 1;
  WorldWidgetData widget;
  widget.id = 11, widget.item_key = 2001, widget.name = "달력 위젯", widget.db_name = "calendar",
  widget.text_color_1 = "#FFFFFF", widget.image_color_1 = "#00000080";

  assets_ = {
      {"ui_data", TableWriter::DataTable(std::vector{ui})},
      {"photo_card_data", TableWriter::DataTable(std::vector{card, card2})},
      {"achievement_data", TableWriter::DataTable(std::vector{ach})},
      {"mission_data", TableWriter::DataTable(std::vector{mission})},
      {"user_level_data", TableWriter::DataTable(std::vector{ul})},
      {"world_level_data", TableWriter::DataTable(std::vector{wl})},
      {"ai_image_data", TableWriter::DataTable(std::vector{ai})},
      {"ai_image_exclude_data", TableWriter::DataTable(std::vector{ex})},
      {"world_character_component_type", TableWriter::DataTable(std::vector{comp})},
      {"world_widget_data", TableWriter::DataTable(std::vector{widget})},
  };
  dm_.LoadAllData(Assets());
  ASSERT_TRUE(dm_.isLoaded());
  // An empty log needs all ten assets present, ids without duplicates, and an AI row whose style
  // and category are both among the texts set in SetUp.
  EXPECT_TRUE(log_.Lines().empty());
  EXPECT_EQ(Reserialize(dm_.uiData()), assets_["ui_data"]);
  EXPECT_EQ(Reserialize(dm_.PhotoCardData()), assets_["photo_card_data"]);
  EXPECT_EQ(Reserialize(dm_.AchievementData()), assets_["achievement_data"]);
  EXPECT_EQ(Reserialize(dm_.MissionData()), assets_["mission_data"]);
  EXPECT_EQ(Reserialize(dm_.UserLevelData()), assets_["user_level_data"]);
  EXPECT_EQ(Reserialize(dm_.WorldLevelData()), assets_["world_level_data"]);
  EXPECT_EQ(Reserialize(dm_.AIimageData()), assets_["ai_image_data"]);
  EXPECT_EQ(Reserialize(dm_.AiImageExcludeData()), assets_["ai_image_exclude_data"]);
  EXPECT_EQ(Reserialize(dm_.WorldCharacterComponentTypeData()), assets_["world_character_component_type"]);
  EXPECT_EQ(Reserialize(dm_.WorldWidgetData()), assets_["world_widget_data"]);
  EXPECT_EQ(Ids(dm_.PhotoCardData()), (std::vector<int32_t>{10, 4}));  // file order, not id order
  EXPECT_EQ(dm_.PhotoCardData().Get(10)->name, "벚꽃 포토카드");
  EXPECT_EQ(dm_.PhotoCardData().Get(99), nullptr);
  // LoadAllData asks for no asset for this table or the next, so both stay empty.
  EXPECT_TRUE(dm_.WorldThemetData().empty());
  EXPECT_TRUE(dm_.WorldPackageData().empty());
}

TEST_F(DataManagerTest, BrokenTablesKeepTheRowsReadWhole) {
  // c repeats the id of a with another status, so the status tells which of the two rows was kept.
  USER_LEVEL_DATA a, b, c;
  a.id = 1, a.status = "첫째";
  b.id = 2, b.status = "둘째";
  c.id = 1, c.status = "중복";
  const std::string two = TableWriter::DataTable(std::vector{a, b});
  // Puts another count before the same two rows: the first four bytes of a table are its int32 row
  // count, so substr(4) is the rows alone.
  auto withCount = [&](int32_t n) {
    TableWriter w;
    w.WriteInt32(n);
    return w.Take() + two.substr(4);
  };
  // A null logged means that no error may name this table. A count of 5 over two rows reads both,
  // fails on the third and reports 2 of 5. Dropping the last byte damages row 2, which is
  // discarded whole, leaving 1 of 2. Rows a, c, b give ids 1 and 2, as c is refused. Reading stops
  // at the count, so trailing bytes go unnoticed.
  const struct {
    const char* name;
    std::string bytes;
    std::vector<int32_t> ids;
    const char* logged;
  } cases[] = {
      {"zero rows", withCount(0), {}, nullptr},
      {"negative count", withCount(-1), {}, nullptr},
      {"count larger than the file", withCount(5), {1, 2}, "Table:user_level_data is cut short: 2 of 5 rows read"},
      {"huge count", withCount(INT32_MAX), {1, 2}, "is cut short"},
      {"cut in the last row", two.substr(0, two.size() - 1), {1}, "Table:user_level_data is cut short: 1 of 2"},
      {"cut in the count", two.substr(0, 3), {}, "is cut short"},
      {"empty asset", "", {}, "is cut short"},
      {"duplicate id",
       TableWriter::DataTable(std::vector{a, c, b}),
       {1, 2},
       "Table:user_level_data에 중복된 키:1가 있습니다."},
      {"bytes after the last row", two + "쓰레기", {1, 2}, nullptr},
  };
  for (const auto& k : cases) {
    dm_.ClearAll();
    log_.Clear();
    // The mission table holds one default row with id 0, which the last check of the loop looks
    // for.
    assets_ = {{"user_level_data", k.bytes}, {"mission_data", TableWriter::DataTable(std::vector<MISSION_DATA>(1))}};
    dm_.LoadAllData(Assets());
    EXPECT_EQ(Ids(dm_.UserLevelData()), k.ids) << k.name;
    if (!k.ids.empty()) {
      EXPECT_EQ(dm_.UserLevelData().Get(1)->status, "첫째") << k.name;
    }
    if (k.logged) {
      EXPECT_TRUE(log_.ContainsError(k.logged)) << k.name;
    } else {
      // Searches for this table's name and does not ask for an empty log, because the eight assets
      // not supplied log errors of their own.
      EXPECT_FALSE(log_.ContainsError("user_level_data")) << k.name;
    }
    // A broken table costs no other table.
    EXPECT_TRUE(dm_.MissionData().Contains(0)) << k.name;
  }
}

TEST_F(DataManagerTest, AchievementKeysAreDistinctInFirstOrder) {
  std::vector<ACHIEVEMENT_DATA> rows(4);
  const int32_t keys[] = {5, 3, 5, 7};
  for (int i = 0; i < 4; ++i) rows[i].id = i + 1, rows[i].mission_key = keys[i];
  assets_ = {{"achievement_data", TableWriter::DataTable(rows)}};
  dm_.LoadAllData(Assets());
  EXPECT_EQ(dm_.AchievementKeys(), (std::vector<int32_t>{5, 3, 7}));
}

TEST_F(DataManagerTest, AiRowsAreFiledByStyleCategoryAndType) {
  // Rows 1 and 4 share style, category and type, with row 3 of another type between them. Row 5
  // has an unknown style and row 7 an unknown category. The rest are found by number: "실사" is
  // style 2 and "머리" category 1, so row 1 belongs in the hair part of group 2.
  assets_ = {{"ai_image_data", TableWriter::DataTable(std::vector{
                                   AiRow(1, "실사", "머리", "앞머리"),
                                   AiRow(2, "공통", "얼굴", "눈"),
                                   AiRow(3, "실사", "머리", "뒷머리"),
                                   AiRow(4, "실사", "머리", "앞머리"),
                                   AiRow(5, "없는 화풍", "얼굴", "눈"),
                                   AiRow(6, "유화", "기타", "배경"),
                                   AiRow(7, "유화", "신발", "운동화"),
                                   AiRow(8, "웹툰", "옷", "교복"),
                               })}};
  dm_.LoadAllData(Assets());

  const auto* front = dm_.AiHairDataStyle_2().Find("앞머리");
  ASSERT_NE(front, nullptr);
  ASSERT_EQ(front->size(), 2u);
  // Rows of one type keep file order, even with a row of another type between them.
  EXPECT_EQ((*front)[0]->id, 1);
  EXPECT_EQ((*front)[1]->id, 4);
  std::vector<std::string> types;
  for (const auto& [type, rows] : dm_.AiHairDataStyle_2()) types.push_back(type);
  EXPECT_EQ(types, (std::vector<std::string>{"앞머리", "뒷머리"}));
  EXPECT_NE(dm_.AiFaceDataCommon().Find("눈"), nullptr);
  EXPECT_NE(dm_.AiMiscDataStyle_6().Find("배경"), nullptr);
  EXPECT_NE(dm_.AiClothDataStyle_4().Find("교복"), nullptr);
  // The style group is one unit of four parts.
  EXPECT_EQ(&dm_.AiImageStyle(2).hair, &dm_.AiHairDataStyle_2());
  // 7 is one past the last style, so the shared empty group comes back.
  EXPECT_TRUE(dm_.AiImageStyle(7).face.empty());

  // Rows a style or category leaves out stay in the id table only.
  EXPECT_TRUE(log_.ContainsError("없는 화풍 is not managed!"));
  EXPECT_TRUE(log_.ContainsError("신발 is not managed!"));
  EXPECT_TRUE(dm_.AIimageData().Contains(5));
  EXPECT_TRUE(dm_.AIimageData().Contains(7));
  // Row 5 has the same category and type as row 2; a count of one shows that its unknown style did
  // not drop it into the common group.
  EXPECT_EQ(dm_.AiFaceDataCommon().Find("눈")->size(), 1u);
}

TEST_F(DataManagerTest, SetDataFilesIntoTheGivenParts) {
  AiImageTypeMap face, hair, cloth, misc;
  auto row = std::make_shared<AIimageData>(AiRow(1, "공통", "옷", "치마"));
  // "옷" is category text 2, so the row goes to the third part given. Its style plays no role here.
  DataManager::SetData(row, face, hair, cloth, misc);
  ASSERT_NE(cloth.Find("치마"), nullptr);
  // Compares pointers: the part holds the very row passed in, not a copy.
  EXPECT_EQ(cloth.Find("치마")->front(), row);
  EXPECT_TRUE(face.empty() && hair.empty() && misc.empty());
}

TEST_F(DataManagerTest, LoadingTwiceReadsOnceAndClearAllStartsOver) {
  assets_ = {{"ai_image_data", TableWriter::DataTable(std::vector{AiRow(1, "공통", "얼굴", "눈")})},
             {"achievement_data", TableWriter::DataTable(std::vector<ACHIEVEMENT_DATA>(1))}};
  dm_.LoadAllData(Assets());
  dm_.LoadAllData(Assets());
  // The second load returned before asking for any asset.
  EXPECT_EQ(asked_["ai_image_data"], 1);

  dm_.ClearAll();
  EXPECT_FALSE(dm_.isLoaded());
  EXPECT_TRUE(dm_.AIimageData().empty());
  EXPECT_TRUE(dm_.AiFaceDataCommon().empty());
  EXPECT_TRUE(dm_.AchievementKeys().empty());

  dm_.LoadAllData(Assets());
  EXPECT_EQ(dm_.AiFaceDataCommon().Find("눈")->size(), 1u);  // no leftovers from the first load
  // A default row has mission key 0. Finding just that key shows the list was built again after
  // the clear.
  EXPECT_EQ(dm_.AchievementKeys(), (std::vector<int32_t>{0}));
}

TEST_F(DataManagerTest, RowsAreSharedAndOutliveTheirTable) {
  std::vector<PhotoCardData> rows(3);
  std::vector<std::string> names;
  // All names are stored before any row views one. Growing the vector can move the strings, and a
  // view taken earlier could then point at freed memory.
  for (int32_t i = 0; i < 3; ++i) names.push_back("오래 남는 포토카드 이름 " + S(i + 1));
  for (int32_t i = 0; i < 3; ++i) rows[i].id = i + 1, rows[i].name = names[i];
  DataTable<PhotoCardData> table;
  // The bytes are a temporary; LoadData copies them into the block that the rows share, so the
  // views outlast this statement. True means that no row was skipped or missing.
  ASSERT_TRUE(DataManager::LoadData<PhotoCardData>("photo_card_data", TableWriter::DataTable(rows), table));
  table.Get(3)->isPaid = true;
  EXPECT_TRUE(table.Get(3)->isPaid);  // one row, not a copy per caller
  // The pointer shares ownership of the whole block, so holding one row keeps the table's bytes
  // and all its rows alive.
  std::shared_ptr<PhotoCardData> kept = table.Get(2);
  table.Clear();
  DataManager::LoadData<PhotoCardData>("photo_card_data", TableWriter::DataTable(rows), table);
  // As kept is still held, its address cannot be reused, so a different pointer does mean a new
  // row.
  EXPECT_NE(table.Get(2), kept);
  // The flag was set on the row of the first load; it is not in the file, so a new load starts
  // without it.
  EXPECT_FALSE(table.Get(3)->isPaid);
  table.Clear();
  EXPECT_EQ(kept->id, 2);
  // The table is empty by now; the text is still readable because kept holds the block with the
  // bytes that name views.
  EXPECT_EQ(kept->name, "오래 남는 포토카드 이름 2");
}

TEST_F(DataManagerTest, WidgetColoursParseFromHtmlTexts) {
  // Eight digits carry alpha, so 80 is 128 of 255; six or three digits give alpha 1. Short forms
  // double each digit: "#0F08" reads as 00, FF, 00, 88, and hex 88 is 136. Anything else, such as
  // five digits, a colour name, a digit that is not hex or a leading space, gives all zeros, alpha
  // included.
  const struct {
    const char* text;
    platform::Color color;
  } cases[] = {
      {"#FF000080", {1, 0, 0, 128 / 255.0f}},
      {"#00ff00", {0, 1, 0, 1}},
      {"#fff", {1, 1, 1, 1}},
      {"#0F08", {0, 1, 0, 136 / 255.0f}},
      {"", {0, 0, 0, 0}},
      {"  ", {0, 0, 0, 0}},
      {"red", {0, 0, 0, 0}},
      {"#12345", {0, 0, 0, 0}},
      {"#GGGGGG", {0, 0, 0, 0}},
      {" #ffffff", {0, 0, 0, 0}},
  };
  std::vector<WorldWidgetData> rows;
  for (const auto& c : cases) {
    WorldWidgetData row;
    // The size before push_back is the row's index, so the id i below finds the row made from
    // cases[i].
    row.id = static_cast<int32_t>(rows.size());
    // All four texts get the same value, so a colour field that was left unparsed or parsed
    // differently shows up below.
    row.text_color_1 = row.text_color_2 = row.image_color_1 = row.image_color_2 = c.text;
    rows.push_back(row);
  }
  assets_ = {{"world_widget_data", TableWriter::DataTable(rows)}};
  dm_.LoadAllData(Assets());
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(cases)); ++i) {
    auto row = dm_.WorldWidgetData().Get(i);
    ASSERT_NE(row, nullptr);
    for (const platform::Color& got : {row->color_text_1, row->color_text_2, row->color_image_1, row->color_image_2}) {
      EXPECT_FLOAT_EQ(got.r, cases[i].color.r) << cases[i].text;
      EXPECT_FLOAT_EQ(got.g, cases[i].color.g) << cases[i].text;
      EXPECT_FLOAT_EQ(got.b, cases[i].color.b) << cases[i].text;
      EXPECT_FLOAT_EQ(got.a, cases[i].color.a) << cases[i].text;
    }
  }
}

}  // namespace
