/*
 * Pins down the text form of a page of widgets: the exact bytes written, the round trip through
 * Read and Write, what reading forgives and what it refuses. The helpers build records in one
 * expression and read text that is expected to be valid, and most tests run a table of named cases
 * through them.
 */
#include "net/messages/widget_page_save_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Leaving out the last two arguments gives a widget with empty arrays, as the kinds that store
// nothing have.
WidgetSaveData Widget(int32_t tableId, int32_t x, int32_t y, std::vector<std::string> contents = {},
                      std::vector<int32_t> options = {}) {
  WidgetSaveData w;
  w.tableId = tableId;
  w.position.x = x;
  w.position.y = y;
  w.contents = std::move(contents);
  w.options = std::move(options);
  return w;
}

WidgetPageSaveData Page(std::vector<WidgetSaveData> widgets) {
  WidgetPageSaveData page;
  page.widgets = std::move(widgets);
  return page;
}

WidgetPageSaveData ReadOk(const std::string& text, int* skipped = nullptr) {
  auto page = WidgetPageSaveData::Read(text, skipped);
  // The message is built only when the check fails, so error() is not called on a good result. The
  // text is cut to 200 characters to keep a huge record out of the log.
  EXPECT_TRUE(page.ok()) << page.error() << " reading " << text.substr(0, 200);
  // A failed read is already recorded; the empty page lets the caller go on without touching a
  // missing value.
  return page.ok() ? *page : WidgetPageSaveData{};
}

TEST(WidgetPageSaveData, TheWrittenFormHasExactlyTheFourKeysInOrderAndBothArraysAlways) {
  struct Case {
    const char* name;
    WidgetPageSaveData page;
    std::string json;
  };
  const Case cases[] = {
      {"a page with no widgets", Page({}), R"({"widgets":[]})"},
      {"an icon writes empty arrays", Page({Widget(1, 0, 0)}),
       R"({"widgets":[{"tableId":1,"position":{"x":0,"y":0},"contents":[],"options":[]}]})"},
      {"an empty, white, centred, plain text", Page({Widget(9, 2, 1, {"", "FFFFFFFF"}, {514, 0})}),
       R"({"widgets":[{"tableId":9,"position":{"x":2,"y":1},"contents":["","FFFFFFFF"],"options":[514,0]}]})"},
      {"widgets keep the page's list order", Page({Widget(17, 3, 3), Widget(4, 0, 0)}),
       R"({"widgets":[{"tableId":17,"position":{"x":3,"y":3},"contents":[],"options":[]},)"
       R"({"tableId":4,"position":{"x":0,"y":0},"contents":[],"options":[]}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Compares against literal text, so a changed key order or a left-out empty array fails here
    // even though it would still read back.
    EXPECT_EQ(c.page.Write(), c.json);
  }
}

TEST(WidgetPageSaveData, EachKindWrittenReadAndWrittenAgainIsByteIdentical) {
  struct Case {
    const char* name;
    WidgetSaveData widget;
  };
  const Case cases[] = {
      {"icon", Widget(1, 0, 0)},
      {"text in Korean with emoji", Widget(9, 0, 2, {"안녕하세요 🌙✨ 루멘 세계", "1F1F24FF"}, {513, 1})},
      {"text with quotes, backslashes and line breaks",
       Widget(10, 1, 0, {"\"인용\" \\ 경로\\n 문자\n둘째 줄\r\n셋째\t탭", "FFFFFFFF"}, {516, 0})},
      {"text with control characters and a lone slash", Widget(9, 0, 0, {std::string("a\x01/b\x1f", 5), ""}, {})},
      {"image path", Widget(17, 2, 2, {"world/101/사진 1.png"})},
      {"image not uploaded yet", Widget(18, 0, 3, {""})},
      {"d-day", Widget(12, 3, 0, {"개학까지 📚", "2027-03-02"}, {1})},
      {"vote", Widget(11, 0, 1, {}, {101, 55})},
      {"attendance and visitors", Widget(13, 1, 1)},
      {"extreme numbers", Widget(INT32_MIN, INT32_MAX, -1, {}, {INT32_MIN, 0, INT32_MAX})},
  };
  std::vector<WidgetSaveData> all;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each kind goes through alone first, so a failure names the kind that caused it.
    const std::string first = Page({c.widget}).Write();
    WidgetPageSaveData read = ReadOk(first);
    ASSERT_EQ(read.widgets.size(), 1u);
    EXPECT_TRUE(read.widgets[0] == c.widget);
    // Equal records are not enough: reading and saving an untouched page must not change its
    // stored text.
    EXPECT_EQ(read.Write(), first);
    all.push_back(c.widget);
  }
  // All the kinds together on one page show that neighbouring entries do not disturb each other.
  const std::string whole = Page(all).Write();
  EXPECT_EQ(ReadOk(whole).Write(), whole) << "a page of every kind";
}

TEST(WidgetPageSaveData, ReadingIsLenientAboutWhatIsMissingOrUnknown) {
  struct Case {
    const char* name;
    std::string json;
    std::vector<WidgetSaveData> widgets;
    // How many entries Read must drop. In the unreadable-entry case nine entries go in and two
    // survive: an object as tableId, the three non-objects, a number as contents, a tableId beyond
    // int32_t and a fractional x make the 7.
    int skipped;
  };
  const Case cases[] = {
      {"blank text is a new page", "", {}, 0},
      {"white space only", " \n\t", {}, 0},
      {"no widgets key", R"({})", {}, 0},
      {"widgets null", R"({"widgets":null})", {}, 0},
      {"missing position is column 0, row 0",
       R"({"widgets":[{"tableId":3,"contents":[],"options":[]}]})",
       {Widget(3, 0, 0)},
       0},
      {"missing arrays read as empty", R"({"widgets":[{"tableId":3,"position":{"x":1,"y":2}}]})", {Widget(3, 1, 2)}, 0},
      {"null arrays and position",
       R"({"widgets":[{"tableId":3,"position":null,"contents":null,"options":null}]})",
       {Widget(3, 0, 0)},
       0},
      {"unknown keys are ignored",
       R"({"ver":2,"widgets":[{"id":9,"tableId":4,"position":{"x":1,"y":0,"z":5},"size":[2,2]}]})",
       {Widget(4, 1, 0)},
       0},
      {"numbers sent as text",
       R"({"widgets":[{"tableId":"17","position":{"x":"1","y":2},"options":["3"]}]})",
       {Widget(17, 1, 2, {}, {3})},
       0},
      {"an unreadable entry costs that entry alone",
       R"({"widgets":[{"tableId":1},{"tableId":{"x":1}},7,"text",null,{"tableId":2,"contents":5},)"
       R"({"tableId":99999999999},{"tableId":3,"position":{"x":1.5}},{"tableId":4}]})",
       {Widget(1, 0, 0), Widget(4, 0, 0)},
       7},
      {"off-grid and overlapping records are kept as stored",
       R"({"widgets":[{"tableId":1,"position":{"x":-3,"y":40}},{"tableId":2,"position":{"x":-3,"y":40}}]})",
       {Widget(1, -3, 40), Widget(2, -3, 40)},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at -1, so a Read that failed to reset the counter would show up even where 0 is
    // expected.
    int skipped = -1;
    WidgetPageSaveData page = ReadOk(c.json, &skipped);
    // Stops the case on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(page.widgets.size(), c.widgets.size());
    for (size_t i = 0; i < c.widgets.size(); ++i) EXPECT_TRUE(page.widgets[i] == c.widgets[i]) << "widget " << i;
    EXPECT_EQ(skipped, c.skipped);
  }
}

TEST(WidgetPageSaveData, TextThatIsNoPageRecordIsAnErrorNotACrash) {
  const std::string whole = Page({Widget(9, 0, 0, {"루멘", "FFFFFFFF"}, {514, 0})}).Write();
  // The cases fail at different checks. Cut-off text and the invalid UTF-8 bytes do not parse at
  // all, so a bad byte costs the whole page and not one entry. The array, the bare string and the
  // 200000 nested brackets are no object, and the last two "widgets" values are no array.
  const std::string cases[] = {
      "not json",
      whole.substr(0, whole.size() / 2),
      whole.substr(0, whole.size() - 1),
      R"([{"tableId":1}])",
      R"("widgets")",
      R"({"widgets":{"tableId":1}})",
      R"({"widgets":"[]"})",
      std::string(200000, '[') + std::string(200000, ']'),
      "{\"widgets\":[{\"tableId\":1,\"contents\":[\"\xff\xfe\"]}]}",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 60));
    int skipped = -1;
    EXPECT_FALSE(WidgetPageSaveData::Read(text, &skipped).ok());
  }
}

TEST(WidgetPageSaveData, AMegabyteRecordReadsWhole) {
  // 1 << 20 is 1048576 characters, all in the first text of one widget; the second widget shows
  // that reading carries on after it.
  const std::string big(1 << 20, 'x');
  const WidgetPageSaveData page = Page({Widget(9, 0, 0, {big, "FFFFFFFF"}, {514, 0}), Widget(4, 1, 0)});
  const std::string text = page.Write();
  WidgetPageSaveData read = ReadOk(text);
  ASSERT_EQ(read.widgets.size(), 2u);
  EXPECT_EQ(read.widgets[0].contents[0].size(), big.size());
  EXPECT_EQ(read.Write(), text);
}

}  // namespace
