#include "net/messages/page_bg_save_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

PageBgSaveData Settings(std::string url, int32_t tableKey, bool isMultipleBg, int32_t themeKey) {
  PageBgSaveData s;
  s.url = std::move(url);
  s.tableKey = tableKey;
  s.isMultipleBg = isMultipleBg;
  s.themeKey = themeKey;
  return s;
}

TEST(PageBgSaveData, WritesExactlyTheFourKeysInOrderAndReadsThemBackEqual) {
  struct Case {
    const char* name;
    PageBgSaveData settings;
    std::string json;
  };
  const Case cases[] = {
      {"the defaults", PageBgSaveData{}, R"({"url":"","tableKey":26,"isMultipleBg":false,"themeKey":0})"},
      {"an uploaded common picture with a theme", Settings("world/bg/정원.png", 0, false, 1000011),
       R"({"url":"world/bg/정원.png","tableKey":0,"isMultipleBg":false,"themeKey":1000011})"},
      {"per-page backgrounds", Settings("", 2000003, true, 1000001),
       R"({"url":"","tableKey":2000003,"isMultipleBg":true,"themeKey":1000001})"},
      {"a path with quotes and a backslash", Settings(R"(a"b\c.png)", 12, false, 0),
       R"({"url":"a\"b\\c.png","tableKey":12,"isMultipleBg":false,"themeKey":0})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.settings.Write(), c.json);
    platform::Result<PageBgSaveData> read = PageBgSaveData::Read(c.json);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, c.settings);
    // What was read is sent again byte for byte.
    EXPECT_EQ(read->Write(), c.json);
  }
}

TEST(PageBgSaveData, BlankTextGivesTheDefaultsAndUnreadableTextIsAnError) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"", true},
      {"  \n", true},
      {"{}", true},
      {"not json", false},
      {"[1,2]", false},
      {R"({"tableKey":"열두"})", false},
      {R"({"isMultipleBg":[]})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    platform::Result<PageBgSaveData> read = PageBgSaveData::Read(c.text);
    EXPECT_EQ(read.ok(), c.ok);
    if (read.ok()) {
      EXPECT_EQ(*read, PageBgSaveData{});
    }
  }
}

TEST(PageBgSaveData, AnAddressNamesARowOnlyByThePrefixAndAnInteger) {
  struct Case {
    const char* text;
    const char* url;
    int32_t key;
  };
  const Case cases[] = {
      {"/BG_TABLE_KEY/12", "", 12},
      {"/BG_TABLE_KEY/2000003", "", 2000003},
      {"/BG_TABLE_KEY/x12", "/BG_TABLE_KEY/x12", 0},
      {"/BG_TABLE_KEY/", "/BG_TABLE_KEY/", 0},
      {"/BG_TABLE_KEY/99999999999", "/BG_TABLE_KEY/99999999999", 0},
      {"world/bg/8802.png", "world/bg/8802.png", 0},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const PageBgSaveData::Address address = PageBgSaveData::ReadAddress(c.text);
    EXPECT_EQ(address.url, c.url);
    EXPECT_EQ(address.tableKey, c.key);
  }
  EXPECT_EQ(PageBgSaveData::WriteAddress("", 12), "/BG_TABLE_KEY/12");
  EXPECT_EQ(PageBgSaveData::WriteAddress("  ", 26), "/BG_TABLE_KEY/26");
  EXPECT_EQ(PageBgSaveData::WriteAddress("world/bg/1.png", 12), "world/bg/1.png");
}

}  // namespace
