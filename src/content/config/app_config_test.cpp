/*
 * Pins how the app and contents configuration documents are read, which server a configured word
 * selects and which contents document belongs to each target. The documents are literal JSON
 * handed to Parse, so no file or network takes part. A successful reading gives both the values
 * and, for the app document, flags that tell what was present. Table-driven tests stream the row's
 * text or word into their failures. The last test covers the version number rule and needs no
 * document.
 */
#include "content/config/app_config.h"

#include <gtest/gtest.h>

#include "content/assets/asset_info.h"
#include "content/config/contents_config.h"
#include "net/pelko_network.h"

namespace {

using T = PelkoNetwork::Transaction::eTarget;

// Each address differs from the others, so reading the wrong member or choosing the wrong server
// shows up as a different text. The raw string keeps its backslashes: the parser sees an escaped
// backslash and an n in pm_period, not a line break.
constexpr const char* kDocument = R"({
  "server_info": {"server_address": "https://live", "qa_server_address": "https://qa",
                  "test_server_address": "https://dev", "local_server_address": "https://local",
                  "temp_server_address": "https://temp", "pc_server_address": "https://pc",
                  "pc_qa_server_address": "https://pcqa", "server": "use_test_server", "usePayPal": true},
  "version_check": {"asset_version": 7, "force_update": true, "aos_version": "1.0.10", "aos_link": "market://x",
                    "ispm": true, "pm_period": "1시\\n2시", "pm_desc": "점검", "white_list": ["운영자"],
                    "use_guest_login": true, "editor_code": 12},
  "cdn_check": {"asset_cdn_url": "https://cdn/b", "cdn_img_url": "https://cdn/i/", "cdn_mov_url": "https://cdn/m/"}
})";

// The second document has neither cdn_check nor white_list and must still parse: a missing member
// clears its flag and is no error.
TEST(AppConfigTest, ReadsEveryMemberAndTellsWhetherTheWhiteListWasThere) {
  auto read = AppConfig::Parse(kDocument);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->hasCdnCheck);
  EXPECT_TRUE(read->hasVersionCheck);
  const AppConfig& c = read->config;
  EXPECT_EQ(c.server_info.pc_qa_server_address, "https://pcqa");
  EXPECT_TRUE(c.server_info.usePayPal);
  EXPECT_EQ(c.version_check.asset_version, 7);
  EXPECT_EQ(c.version_check.white_list, std::vector<std::string>{"운영자"});
  EXPECT_TRUE(c.version_check.has_white_list);
  EXPECT_EQ(c.version_check.editor_code, 12);
  EXPECT_EQ(c.cdn_check.cdn_mov_url, "https://cdn/m/");

  auto without = AppConfig::Parse(R"({"version_check": {"ispm": true}})");
  ASSERT_TRUE(without);
  EXPECT_FALSE(without->config.version_check.has_white_list);
  EXPECT_FALSE(without->hasCdnCheck);
  EXPECT_TRUE(without->hasVersionCheck);
}

// Presence is read in the same pass as the values: absent and null are missing, an empty object or list is there.
TEST(AppConfigTest, PresenceOfTheGatesAndTheWhiteListComesFromTheOneReading) {
  // The expected flags stand for cdn_check, version_check and the white_list inside the latter. An
  // empty version_check therefore counts as there while its list does not.
  struct Case {
    const char* text;
    bool cdn, version, whiteList;
  } cases[] = {
      {"{}", false, false, false},
      {R"({"cdn_check": null, "version_check": null})", false, false, false},
      {R"({"cdn_check": {}, "version_check": {}})", true, true, false},
      {R"({"version_check": {"white_list": null}})", false, true, false},
      {R"({"version_check": {"white_list": []}})", false, true, true},
      {R"({"cdn_check": {"asset_cdn_url": "x"}, "version_check": {"white_list": ["a", "b"]}})", true, true, true},
  };
  for (const Case& c : cases) {
    auto read = AppConfig::Parse(c.text);
    // The flags below are reached through the result, so a refused text has to end the test here.
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(read->hasCdnCheck, c.cdn) << c.text;
    EXPECT_EQ(read->hasVersionCheck, c.version) << c.text;
    EXPECT_EQ(read->config.version_check.has_white_list, c.whiteList) << c.text;
  }
}

// The refusals are of three kinds: incomplete JSON, a root that is no object, and a member of the
// wrong type, such as the word "seven" for a number. One bad member refuses the whole document
// instead of staying at its default.
TEST(AppConfigTest, UnreadableDocumentsGiveNoConfiguration) {
  for (const char* text : {"", "{", "[]", R"({"version_check": {"asset_version": "seven"}})",
                           R"({"version_check": {"white_list": "운영자"}})", R"({"server_info": 3})"}) {
    auto read = AppConfig::Parse(text);
    ASSERT_FALSE(read) << text;
    EXPECT_FALSE(read.error().empty()) << text;
  }
}

// The last three rows fall back to the live server: the word is matched with its case, and an
// empty or unknown word is no error.
TEST(AppConfigTest, TheServerWordPicksTargetAndAddress) {
  struct Case {
    const char* word;
    T target;
    const char* address;
  } cases[] = {
      {"use_local_server", T::Local, "https://local"},
      {"use_qa_server", T::QA, "https://qa"},
      {"use_real_server", T::Live, "https://live"},
      {"use_test_server", T::Dev, "https://dev"},
      {"use_temp_server", T::Temp, "https://temp"},
      {"use_pc_server", T::PC, "https://pc"},
      {"use_pc_qa_server", T::PCQA, "https://pcqa"},
      {"USE_TEST_SERVER", T::Live, "https://live"},
      {"", T::Live, "https://live"},
      {"anything", T::Live, "https://live"},
  };
  // One parsed document serves all rows. Its own server word is overwritten before each choice, so
  // the order of the rows does not matter.
  AppConfig config = AppConfig::Parse(kDocument)->config;
  for (const Case& c : cases) {
    config.server_info.server = c.word;
    AppConfig::ServerChoice choice = config.SelectServer();
    // The choice carries its target as a plain number, the same form ContentsConfig::Address
    // takes, hence the cast of the enum value.
    EXPECT_EQ(choice.target, static_cast<int32_t>(c.target)) << c.word;
    EXPECT_EQ(choice.address, c.address) << c.word;
  }
}

// Seven targets share six documents, because Local and QA both read the "_qa" one. The base
// address is given with its closing slash, since Address adds none.
TEST(ContentsConfigTest, EachTargetReadsItsOwnDocument) {
  struct Case {
    T target;
    const char* file;
  } cases[] = {{T::Live, "contents_config.json"},      {T::Local, "contents_config_qa.json"},
               {T::QA, "contents_config_qa.json"},     {T::Dev, "contents_config_dev.json"},
               {T::Temp, "contents_config_temp.json"}, {T::PC, "contents_config_pc.json"},
               {T::PCQA, "contents_config_pcqa.json"}};
  for (const Case& c : cases)
    EXPECT_EQ(ContentsConfig::Address("https://b/", static_cast<int32_t>(c.target)),
              std::string("https://b/lumen_deck/contents_config/") + c.file);
}

// The notice lies inside a list entry, and its colour and position are records of their own, so
// this follows the mapping through every level of nesting, down to a fraction and a negative
// number.
TEST(ContentsConfigTest, ReadsPromotionsWithTheirNoticeAndTheDefaultIsAllOff) {
  auto read = ContentsConfig::Parse(R"({"promotions": {"data": [{"key": 3, "is_show": true, "action_type": 2,
      "notice_data": {"title": "이벤트", "color_btnBottom": {"r": 1, "g": 0.5, "b": 0, "a": 1},
                      "position_btnOnImg": {"x": 10, "y": -20, "z": 0}}}]},
      "config": {"isShowAds": true, "networkTimeOut": 15, "ai_image_cost_retry_free": 4}})");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->promotions.data.size(), 1u);
  EXPECT_EQ(read->promotions.data[0].notice_data.title, "이벤트");
  EXPECT_FLOAT_EQ(read->promotions.data[0].notice_data.color_btnBottom.g, 0.5f);
  EXPECT_FLOAT_EQ(read->promotions.data[0].notice_data.position_btnOnImg.y, -20);
  EXPECT_EQ(read->config.networkTimeOut, 15);
  // A text in place of a switch refuses the document. Parse does not fall back to the all-off
  // default, which is a separate call.
  EXPECT_FALSE(ContentsConfig::Parse(R"({"config": {"isShowAds": "maybe"}})"));

  ContentsConfig d = ContentsConfig::ToDefault();
  EXPECT_TRUE(d.promotions.data.empty());
  EXPECT_FALSE(d.config.isShowAds);
  EXPECT_EQ(d.config.ai_image_cost, 0);
  EXPECT_EQ(d.config.editorImgHeightMax, 0);
}

// The rows giving 0 have no digits left once the dots are gone, keep a letter, or exceed the
// 32-bit range, as 99999999999 does. "1.2.3b" gives 0 and not 123, because the whole text has to
// be a number.
TEST(VersionRuleTest, DotsAreDeletedAndTheRestReadAsOneNumber) {
  struct Case {
    const char* text;
    int32_t number;
  } cases[] = {{"1.2.3", 123}, {"1.0.10", 1010}, {"1.1", 11},   {"1.2.10", 1210},   {"1.10.0", 1100},
               {"", 0},        {"1.a", 0},       {"1.2.3b", 0}, {"99999999999", 0}, {"...", 0}};
  for (const Case& c : cases) EXPECT_EQ(AssetInfo::VersionNumber(c.text), c.number) << c.text;
  // The rule, not the dotted order, decides which is newer.
  EXPECT_GT(AssetInfo::VersionNumber("1.0.10"), AssetInfo::VersionNumber("1.1"));
}

}  // namespace
