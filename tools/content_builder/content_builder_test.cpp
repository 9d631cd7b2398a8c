/*
 * Runs ContentBuilder on two kinds of content folder. The first fixture writes a small valid
 * folder for each test, which then checks the output paths or spoils one source and expects the
 * exact error message. The second builds the project's real content once for its whole suite, and
 * its tests check what a successful build does not prove by itself, such as texts, configurations
 * and tables that have to be present. A separate test covers the version check in the constructor.
 */
#include "content_builder/content_builder.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "content/config/app_version.h"
#include "content_builder/content_error.h"
#include "content_builder/data_table_builder.h"
#include "content_builder/scratch_folder.h"
#include "content_builder/text_table_source.h"
#include "platform/tables/table_reader.h"

namespace content {
namespace {

using Json = nlohmann::json;

// Only the leading signature is checked by the builder, so the rest can be filler.
constexpr char kPng[] = "\x89PNG\r\n\x1a\n-rest-of-picture";

// Lookup by path is all the tests need, so the order of the files is lost here. If a path came
// twice, the first entry would be kept.
std::map<std::string, std::string> AsMap(const ContentBuilder::Files& files) {
  std::map<std::string, std::string> map;
  for (const auto& [path, bytes] : files) map.emplace(path, bytes);
  return map;
}

// The fewest sources of a complete content folder.
class ContentBuilderTest : public ::testing::Test {
 protected:
  // Each test gets its own fixture object and folder, so a test may change or remove sources
  // freely.
  void SetUp() override {
    // asset_version 3, with the app version 1.4.2 used by Build(), puts the bundles under
    // "v1.4.2/3/".
    source_.Write("config/app_config.json",
                  R"({"server_info": {"server": "use_real_server", "server_address": "{origin}"},
                      "version_check": {"asset_version": 3, "aos_version": "1.4.2"},
                      "cdn_check": {"asset_cdn_url": "{origin}/storage/bundles"}})");
    source_.Write("contents_config/contents_config.json", R"({"promotions": {"data": []}, "config": {}})");
    // A second file shows that the whole folder is taken over and not one fixed name.
    source_.Write("contents_config/contents_config_qa.json", R"({"promotions": {"data": []}, "config": {}})");
    // This asset and "Strings-ko" below end in the same language, so their keys must differ.
    // "Retry" and "Popup_Confirm" do; the RETRY case further down breaks this on purpose.
    source_.Write("embedded.json", R"([{"name": "Embedded_Strings-ko", "kind": "text", "source": "texts/e.tsv"}])");
    source_.Write("texts/e.tsv", "Retry\t다시 시도\n");
    source_.Write("texts/s.tsv", "Popup_Confirm\t확인\n");
    source_.Write("tables/ui_data.tsv", "id\tsprite_name\tstatus\n1\ticon_sadface\tY\n");
    source_.Write("images/logo.png", kPng);
    source_.Write("bundles.json", R"([
      {"bundle": "texts", "assets": [{"name": "Strings-ko", "kind": "text", "source": "texts/s.tsv"}]},
      {"bundle": "images", "assets": [{"name": "img_logo", "kind": "texture", "source": "images/logo.png"},
                                      {"name": "ui_data", "kind": "table", "source": "tables/ui_data.tsv"}]}])");
    // Lies in a subfolder, to show that the walk goes down and keeps the folder in the output
    // path.
    source_.Write("storage_images/profile/a81f.jpg", "\xFF\xD8\xFF\xE0-jpeg");
  }

  ContentBuilder::Files Build() const { return ContentBuilder(source_.path(), "1.4.2").Build(); }

  // Compares the whole message, so a source refused for another reason fails too. An exception of
  // another type is not caught here and fails the test through the framework.
  void ExpectRefused(const std::string& message) const {
    try {
      Build();
      ADD_FAILURE() << "built without complaint; expected: " << message;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.what(), message);
    }
  }

  ScratchFolder source_;
};

TEST_F(ContentBuilderTest, EveryFileLiesWhereTheClientAsksForIt) {
  const auto files = AsMap(Build());
  std::set<std::string> paths;
  for (const auto& [path, bytes] : files) paths.insert(path);
  // Comparing whole sets finds an unexpected extra file as well as a missing one.
  EXPECT_EQ(paths, (std::set<std::string>{
                       "storage/lumen_deck/config/android/config_v1.4.2.json",
                       "storage/lumen_deck/contents_config/contents_config.json",
                       "storage/lumen_deck/contents_config/contents_config_qa.json",
                       "storage/bundles/android/v1.4.2/3/AssetBundleList.txt",
                       "storage/bundles/android/v1.4.2/3/v1.4.2",
                       "storage/bundles/android/v1.4.2/3/texts",
                       "storage/bundles/android/v1.4.2/3/images",
                       "storage/images/profile/a81f.jpg",
                       "embedded_assets.cpp",
                   }));
  // Configurations are served as written: the backend puts its own address in place of {origin}.
  EXPECT_EQ(files.at("storage/lumen_deck/config/android/config_v1.4.2.json"), source_.Read("config/app_config.json"));
  // Parsed on both sides, so the order of keys and the layout of the text do not matter.
  EXPECT_EQ(Json::parse(files.at("storage/bundles/android/v1.4.2/3/AssetBundleList.txt")),
            Json::parse(R"({"Strings-ko": "texts", "img_logo": "images", "ui_data": "images"})"));
  // Looks for the start of the entry only; what follows the array's name is left open.
  EXPECT_NE(files.at("embedded_assets.cpp").find("{\"Embedded_Strings-ko\", \"text\", kBytes0, "), std::string::npos);
}

TEST_F(ContentBuilderTest, RefusesSourcesTheClientCouldNotUse) {
  struct Case {
    const char* file;
    std::string text;
    std::string message;
  } cases[] = {
      {"config/app_config.json", R"({"server_info": {}, "version_check": {}, "cdn_check": {}})",
       "config/app_config.json: version_check.asset_version is missing or not an int from 0 up"},
      {"config/app_config.json", R"({"server_info": {}, "version_check": {"asset_version": "3"}, "cdn_check": {}})",
       "config/app_config.json: version_check.asset_version is missing or not an int from 0 up"},
      {"config/app_config.json", R"({"server_info": {}, "version_check": {"asset_version": 3}})",
       "config/app_config.json: \"cdn_check\" is missing or not an object"},
      {"contents_config/contents_config_dev.json", R"({"promotions": {"data": []}, "config": )",
       "contents_config/contents_config_dev.json: not JSON"},
      {"contents_config/contents_config_dev.json", R"({"promotions": {"data": {}}, "config": {}})",
       "contents_config/contents_config_dev.json: promotions.data is not a list"},
      {"texts/s.tsv", "Popup_Confirm\t확인\nRETRY\t재시도\n",
       "texts/s.tsv: key \"RETRY\" is also in texts/e.tsv; the client would stop reading this table there"},
      {"images/logo.png", "GIF89a", "images/logo.png: not a PNG or JPEG picture"},
      {"storage_images/thumbs/b2.png", "<html>", "storage_images/thumbs/b2.png: not a PNG or JPEG picture"},
      {"tables/ui_data.tsv", "id\tsprite_name\tstatus\nx\ticon\tY\n",
       "tables/ui_data.tsv:2: column 1 (id): \"x\" is not a 32-bit int"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // An empty result is taken to mean that SetUp wrote no such file, as with
    // contents_config_dev.json.
    const std::string kept = source_.Read(c.file);
    source_.Write(c.file, c.text);
    ExpectRefused(c.message);
    // The folder must be valid again before the next case. A broken contents_config_dev.json left
    // behind would be refused before the bundle sources are even read, and the later cases would
    // see its message.
    if (kept.empty()) {
      std::filesystem::remove(source_.path() / c.file);
    } else {
      source_.Write(c.file, kept);
    }
  }
}

TEST_F(ContentBuilderTest, RefusesAMissingSource) {
  // bundles.json still names the table, so the build runs into the gap when it packs "images".
  std::filesystem::remove(source_.path() / "tables/ui_data.tsv");
  ExpectRefused("tables/ui_data.tsv: no such source file in " + source_.path().string());
}

TEST(ContentBuilderVersionTest, AppVersionMustBeDottedNumbers) {
  // The folder need not exist, because the constructor checks the version and reads no source.
  // "1.4.2/../.." would otherwise change the output path, and even a trailing space is refused.
  for (const char* version : {"", "1.4.2/../..", "v1.4.2", "1..4", ".1", "1.", "1.4.2 "}) {
    EXPECT_THROW(ContentBuilder("/nowhere", version), ContentError) << version;
  }
  // Parts may have several digits, and zero is a valid part.
  EXPECT_NO_THROW(ContentBuilder("/nowhere", "10.0.15"));
}

// The sources under fixtures/content, as the build uses them.
class ContentFixturesTest : public ::testing::Test {
 protected:
  // Built once for the suite, since the tests only read the result. A ContentError thrown here
  // means that the real content does not build.
  static void SetUpTestSuite() {
    files_ = new std::map<std::string, std::string>(
        AsMap(ContentBuilder(LUMENDECK_CONTENT_SOURCE_DIR, std::string(kAppVersion)).Build()));
  }
  static void TearDownTestSuite() {
    delete files_;
    files_ = nullptr;
  }

  // A file that cannot be opened reads as empty text, which Json::parse then rejects with an
  // exception.
  static std::string Source(const std::string& relative) {
    std::ifstream in(std::filesystem::path(LUMENDECK_CONTENT_SOURCE_DIR) / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Keys are stored in lookup form, so callers must ask through LookupKey or write the key in that
  // form themselves.
  static std::map<std::string, std::string> Texts(const std::string& relative) {
    std::map<std::string, std::string> texts;
    for (auto& [key, text] : TextTableSource::Read(TsvFile::Parse(Source(relative), relative))) {
      texts.emplace(TextTableSource::LookupKey(key), text);
    }
    return texts;
  }

  // Set only between SetUpTestSuite and TearDownTestSuite; null outside them.
  static inline std::map<std::string, std::string>* files_ = nullptr;
};

TEST_F(ContentFixturesTest, AppConfigurationNamesThisAppVersionAndTheBackendItself) {
  const Json config = Json::parse(Source("config/app_config.json"));
  // This is a value written by hand in the configuration, so it has to be changed together with
  // kAppVersion.
  EXPECT_EQ(config["version_check"]["aos_version"], std::string(kAppVersion));
  EXPECT_EQ(config["version_check"]["force_update"], false);
  EXPECT_EQ(config["version_check"]["ispm"], false);
  // The placeholder must still be there, because the builder copies the configuration without
  // filling it in.
  EXPECT_EQ(config["server_info"]["server_address"], "{origin}");
  EXPECT_EQ(config["cdn_check"]["asset_cdn_url"], "{origin}/storage/bundles");
  const int assetVersion = config["version_check"]["asset_version"];
  // The path is put together again from the source's asset version, which shows that the number in
  // the configuration decides where the bundles lie.
  const std::string download =
      "storage/bundles/android/v" + std::string(kAppVersion) + "/" + std::to_string(assetVersion) + "/";
  EXPECT_TRUE(files_->count(download + "AssetBundleList.txt"));
  EXPECT_TRUE(files_->count(download + "v" + std::string(kAppVersion)));
}

TEST_F(ContentFixturesTest, EveryServerTargetHasItsContentsConfiguration) {
  // The builder takes whatever files it finds in the folder, so a missing one does not stop the
  // build and would be noticed only here. The empty suffix stands for contents_config.json itself.
  for (const char* suffix : {"", "_qa", "_dev", "_temp", "_pc", "_pcqa"}) {
    EXPECT_TRUE(files_->count("storage/lumen_deck/contents_config/contents_config" + std::string(suffix) + ".json"))
        << suffix;
  }
}

TEST_F(ContentFixturesTest, EmbeddedTableHoldsWhatTheStartUpReadsBeforeAnyBundle) {
  const auto texts = Texts("texts/Embedded_Strings-ko.tsv");
  // Looked up through LookupKey, so the spelling here may differ from the table's where both have
  // the same lookup form.
  for (const char* key : {"Network_Timeout", "Network_Error_Message", "Retry",
                          "Restart",         "Notice_Title",          "Notice_Contents",
                          "Notice_Btn",      "Notice_Ok_Btn",         "Notice_PM_Title",
                          "Popup_confirm",   "Config_Time_Out",       "Info_Time_Out",
                          "Bundle_Time_Out", "CDN_CHECK_URL",         "VERSION_CHECK_URL",
                          "ASSET_CDN_URL",   "ASSET_CDN_IMG_URL",     "ASSET_CDN_MOV_URL",
                          "SERVER_ADDRESS",  "Popup_Desc_Server_Err"}) {
    EXPECT_TRUE(texts.count(TextTableSource::LookupKey(key))) << key;
  }
  // The request layer's retry popups are titled by these, also when the start-up's own requests fail.
  for (const char* key : {"Network_Error", "Network_Connection_Timeout"}) {
    ASSERT_TRUE(texts.count(TextTableSource::LookupKey(key))) << key;
    // A text that merely repeats its key does not count as a title.
    EXPECT_NE(texts.at(TextTableSource::LookupKey(key)), key);
  }
  // Table values are texts, hence the quotes around the numbers. The keys are already written in
  // lookup form.
  EXPECT_EQ(texts.at("config_time_out"), "30");
  EXPECT_EQ(texts.at("info_time_out"), "30");
  EXPECT_EQ(texts.at("bundle_time_out"), "40");
  for (const char* key : {"asset_cdn_url", "asset_cdn_img_url", "asset_cdn_mov_url", "server_address"}) {
    // at() throws if the key is missing, so this checks presence as well as the scheme.
    EXPECT_TRUE(texts.at(key).starts_with("https://")) << key;
  }
}

TEST_F(ContentFixturesTest, BundlesCarryTheMainTextsAndEveryDataTable) {
  // The explicit int is needed because std::to_string has several overloads and a JSON value does
  // not pick one by itself.
  const std::string list =
      "storage/bundles/android/v" + std::string(kAppVersion) + "/" +
      std::to_string(int(Json::parse(Source("config/app_config.json"))["version_check"]["asset_version"])) +
      "/AssetBundleList.txt";
  const Json bundleOf = Json::parse(files_->at(list));
  EXPECT_TRUE(bundleOf.contains("Strings-ko"));
  // The table names come from the builder, so a table it knows but bundles.json leaves out fails
  // here, whichever bundle it belongs in.
  for (const std::string& table : DataTableBuilder::TableNames()) EXPECT_TRUE(bundleOf.contains(table)) << table;
}

TEST_F(ContentFixturesTest, AiImageRowsNameStylesAndCategoriesByTheirTexts) {
  // The client files an option under the style and category whose text equals the row's; any other is dropped.
  const auto texts = Texts("texts/Strings-ko.tsv");
  std::set<std::string> styles, categories;
  // Styles run from 0 to 6 and categories from 0 to 3. at() throws if one of these texts is
  // missing, so a gap in the numbering ends the test.
  for (int i = 0; i <= 6; ++i) styles.insert(texts.at("aiimage_style_" + std::to_string(i)));
  for (int i = 0; i <= 3; ++i) categories.insert(texts.at("aiimage_category_" + std::to_string(i)));
  const TsvFile rows = TsvFile::Parse(Source("tables/ai_image_data.tsv"), "ai_image_data.tsv");
  // With the header line alone the loop below would check nothing and still pass.
  ASSERT_GT(rows.lines().size(), 1u);
  // Starts at 1 to skip the header.
  for (size_t k = 1; k < rows.lines().size(); ++k) {
    const auto cells = TsvFile::Cells(rows.lines()[k].text);
    // The style is in the second column and the category in the fifth. at() throws on a row with
    // too few cells.
    EXPECT_TRUE(styles.count(cells.at(1))) << rows.Where(rows.lines()[k]) << " style " << cells.at(1);
    EXPECT_TRUE(categories.count(cells.at(4))) << rows.Where(rows.lines()[k]) << " category " << cells.at(4);
  }
}

}  // namespace
}  // namespace content
