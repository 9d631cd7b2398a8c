/*
 * Pins down how records and text are converted in both directions: lenient JSON reading, its
 * refusals, flat maps, form fields and JSON output. Small local records stand in for real
 * messages, built with the same LD_FIELDS macro and reply bases, so inherited fields are exercised
 * too.
 */
#include "platform/json/json_reader.h"

#include <gtest/gtest.h>

#include "net/messages/default_ack.h"
#include "net/messages/form_writer.h"

namespace {

struct Row : msg::Record {
  int32_t key = 0;
  std::string name;
  LD_FIELDS(msg::Record, key, name)
};

struct RowList : ListStructureBase_Ack {
  std::vector<Row> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

// Combines the shapes a reply can have: an inherited result block, a paged list, a bare array of
// numbers and a flag.
struct List_Ack : Default_Ack {
  RowList list;
  std::vector<int32_t> keys;
  bool flag = false;
  LD_FIELDS(Default_Ack, list, keys, flag)
};

TEST(JsonReader, MissingKeysKeepInitialValuesAndUnknownKeysAreIgnored) {
  List_Ack a;
  ASSERT_TRUE(msg::ReadJson(R"({"result":{"err":0,"msg":""},"unknown":[1,2,{"x":1}]})", a));
  EXPECT_EQ(a.result.err, 0);
  EXPECT_EQ(a.result.msg, "");
  EXPECT_EQ(a.exception, "");
  EXPECT_TRUE(a.list.data.empty());
  EXPECT_TRUE(a.keys.empty());

  // With no result block at all, err keeps its initial 0, so such a reply counts as a success.
  Default_Ack b;
  ASSERT_TRUE(msg::ReadJson(R"({"other":1})", b));
  EXPECT_EQ(b.result.err, 0);
}

TEST(JsonReader, ReadsNestedListsAndArrays) {
  List_Ack a;
  ASSERT_TRUE(msg::ReadJson(
      R"({"result":{"err":7,"msg":"안내"},"list":{"last_page":3,"total":41,"data":[{"key":1,"name":"세계"},{"key":2}]},"keys":[4,5],"flag":1})",
      a));
  EXPECT_EQ(a.result.err, 7);
  EXPECT_EQ(a.result.msg, "안내");
  EXPECT_EQ(a.list.last_page, 3);
  ASSERT_EQ(a.list.data.size(), 2u);
  EXPECT_EQ(a.list.data[0].name, "세계");
  // The second row has no name key; it is still added, with an empty text.
  EXPECT_EQ(a.list.data[1].name, "");
  EXPECT_EQ(a.keys, (std::vector<int32_t>{4, 5}));
  // The JSON holds the number 1, which a bool field takes as true.
  EXPECT_TRUE(a.flag);
}

TEST(JsonReader, LenientConversionsAndRefusals) {
  struct Case {
    const char* json;
    bool readable;
  };
  const Case cases[] = {
      {R"({"key":"12","name":34})", true},    // number as text, text as number
      {R"({"key":12.0,"name":null})", true},  // a whole float, a null text
      {R"({"key":12.5})", false},             // not a whole number
      {R"({"key":"twelve"})", false},         // not a number at all
      {R"({"key":99999999999})", false},      // out of 32 bits
      {R"({"name":{"a":1}})", false},         // an object where a text belongs
      {R"([1,2,3])", false},                  // not an object
      {"not json", false},
      {"", false},
      {R"({"key":1)", false},  // cut off
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    Row r;
    auto read = msg::ReadJson(c.json, r);
    EXPECT_EQ(read.ok(), c.readable);
    // The second condition keeps error() from being called on a successful read when the
    // expectation above has already failed.
    if (!c.readable && !read.ok()) {
      EXPECT_FALSE(read.error().empty());
    }
  }
}

TEST(JsonReader, FlatMapTakesOnlyTextValues) {
  auto m = msg::ReadFlatMap(R"({"message":"없는 페이지"})");
  ASSERT_TRUE(m.ok());
  EXPECT_EQ(m->at("message"), "없는 페이지");
  auto nested = msg::ReadFlatMap(R"({"result":{"err":1}})");
  // A nested object is not a text value, so the whole map is refused rather than the one key
  // dropped.
  ASSERT_FALSE(nested.ok());
  EXPECT_FALSE(nested.error().empty());
  EXPECT_FALSE(msg::ReadFlatMap("<html>").ok());
}

// Derives from Record directly, since FormFields needs no more than VisitFields.
struct Sample_Req : msg::Record {
  int32_t world_key = 0;
  std::string title;
  int32_t page = 0;
  LD_FIELDS(msg::Record, world_key, title, page)
};

TEST(FormWriter, WritesEveryFieldInDeclarationOrder) {
  Sample_Req r;
  r.world_key = 7;
  r.page = -2;
  auto form = msg::FormFields(r);
  // An assertion, not an expectation, because the lines below index into the vector. The unset
  // title must count: it is sent as an empty value.
  ASSERT_EQ(form.size(), 3u);
  EXPECT_EQ(form[0], (std::pair<std::string, std::string>{"world_key", "7"}));
  EXPECT_EQ(form[1], (std::pair<std::string, std::string>{"title", ""}));
  EXPECT_EQ(form[2], (std::pair<std::string, std::string>{"page", "-2"}));
}

// Key order is compared as exact text, and the Korean name must come out unescaped.
TEST(JsonWriter, KeepsDeclarationOrder) {
  Row r;
  r.key = 3;
  r.name = "이름";
  EXPECT_EQ(msg::WriteJson(r), R"({"key":3,"name":"이름"})");
}

}  // namespace
