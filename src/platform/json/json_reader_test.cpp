#include "platform/json/json_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A record whose one array notes every size a reader gives it.
struct Numbers : msg::Record {
  std::vector<int32_t> items;
  std::vector<size_t> sizes;

  void VisitFields(msg::FieldVisitor& visitor) override {
    struct Noting final : msg::ArrayField {
      explicit Noting(Numbers& n) : owner(n), array(n.items) {}
      size_t Size() const override { return array.Size(); }
      void Resize(size_t n) override {
        owner.sizes.push_back(n);
        array.Resize(n);
      }
      size_t ElementBytes() const override { return array.ElementBytes(); }
      void VisitElement(size_t i, msg::FieldVisitor& v) override { array.VisitElement(i, v); }
      Numbers& owner;
      msg::VectorField<int32_t> array;
    } noting(*this);
    visitor.Field("items", static_cast<msg::ArrayField&>(noting));
  }
};

// The array never holds more elements than have been read, whatever the document's own count: a bad element stops
// the growth where it stands.
TEST(JsonReaderTest, ArraysGrowAsTheirElementsAreRead) {
  struct Case {
    const char* text;
    bool readable;
    std::vector<int32_t> items;
    size_t largest;
  } cases[] = {
      {R"({"items": [4, 5, 6]})", true, {4, 5, 6}, 3},
      {R"({"items": []})", true, {}, 0},
      {R"({"items": [4, "x", 6, 7, 8, 9, 10, 11]})", false, {4, 0}, 2},
      {R"({"items": [{}, 5, 6, 7]})", false, {0}, 1},
  };
  for (const Case& c : cases) {
    Numbers numbers;
    EXPECT_EQ(static_cast<bool>(msg::ReadJson(c.text, numbers)), c.readable) << c.text;
    EXPECT_EQ(numbers.items, c.items) << c.text;
    ASSERT_FALSE(numbers.sizes.empty()) << c.text;
    EXPECT_EQ(*std::max_element(numbers.sizes.begin(), numbers.sizes.end()), c.largest) << c.text;
  }
}

TEST(JsonReaderTest, AnAbsentOrNullArrayIsLeftAsItWas) {
  for (const char* text : {"{}", R"({"items": null})"}) {
    Numbers numbers;
    numbers.items = {1, 2};
    ASSERT_TRUE(msg::ReadJson(text, numbers)) << text;
    EXPECT_EQ(numbers.items, (std::vector<int32_t>{1, 2})) << text;
    EXPECT_TRUE(numbers.sizes.empty()) << text;
  }
}

struct Entry : msg::Record {
  int32_t key = 0;
  int64_t big = 0;
  double score = 0;
  bool flag = false;
  std::string name;
  std::vector<std::string> tags;
  LD_FIELDS(msg::Record, key, big, score, flag, name, tags)
};

struct Entries : msg::Record {
  std::vector<Entry> rows;
  Entry one;
  LD_FIELDS(msg::Record, rows, one)
};

// The reader finds each value in the text itself: every way JSON may write a value or a key reads as the parser
// would read it, and values it passes over, however they are written, never disturb the fields.
TEST(JsonReaderTest, ReadsValuesAsWrittenAndSkipsWhatNoFieldNames) {
  struct Case {
    const char* text;
    int32_t key;
    std::string name;
    std::vector<std::string> tags;
  } cases[] = {
      {R"({"one":{"key":1,"name":"a\"b\\c\/d\n\u00e9\ud83d\ude00"}})", 1, "a\"b\\c/d\n\xC3\xA9\xF0\x9F\x98\x80", {}},
      {R"({"one":{"k\u0065y":2,"name":"x"}})", 2, "x", {}},  // an escaped key
      {R"({"one":{"key":1,"key":3}})", 3, "", {}},           // a repeated key: the last one
      {" {\n\t\"one\" :\r { \"key\" : 4 , \"tags\" : [ \"p\" , \"q\" ] } } ", 4, "", {"p", "q"}},
      {R"({"x":"]}\"{[","one":{"skip":[{"a":[1,{"b":"}"}]}],"key":5},"y":[[[]]]})", 5, "", {}},
      {R"({"one":{"name":1.5,"key":"6"}})", 6, "1.5", {}},  // a number as text, a text as number
      {R"({"one":{"name":1e2,"key":7}})", 7, "100.0", {}},
      {R"({"one":{"name":true,"key":-0}})", 0, "true", {}},
      {R"({"one":{"name":null,"key":8e0}})", 8, "", {}},
  };
  for (const Case& c : cases) {
    Entries e;
    ASSERT_TRUE(msg::ReadJson(c.text, e)) << c.text;
    EXPECT_EQ(e.one.key, c.key) << c.text;
    EXPECT_EQ(e.one.name, c.name) << c.text;
    EXPECT_EQ(e.one.tags, c.tags) << c.text;
  }
}

TEST(JsonReaderTest, NumbersFlagsAndBadTextsReadAsBefore) {
  struct Case {
    const char* text;
    bool readable;
  } cases[] = {
      {R"({"one":{"big":9223372036854775807,"score":2.5,"flag":"true"}})", true},
      {R"({"one":{"big":9223372036854775808}})", false},  // past the largest whole number, never wrapped
      {R"({"one":{"key":2147483648}})", false},
      {R"({"one":{"score":1e400}})", false},  // a number no double holds
      {R"({"one":{"flag":"yes"}})", false},
      {R"({"one":{"key":null}})", false},  // a null number
      {R"({"one":{"key":[1]}})", false},
      {R"({"one":{"key":{"a":1}}})", false},
      {R"({"rows":{}})", false},
      {R"({"one":[]})", false},
      {"{\"one\":{\"name\":\"\xFF\"}}", false},  // a text that is not UTF-8
      {R"({"one":{"name":"\ud83d"}})", false},   // half a surrogate pair
      {R"({"one":{"key":1}} x)", false},         // something after the object
      {R"({"one":{"key":01}})", false},
  };
  for (const Case& c : cases) {
    Entries e;
    EXPECT_EQ(static_cast<bool>(msg::ReadJson(c.text, e)), c.readable) << c.text;
  }
}

// A record that can hold itself, the way a tree of comments would.
struct Node : msg::Record {
  std::vector<Node> children;
  LD_FIELDS(msg::Record, children)
};

TEST(JsonReaderTest, DeepNestingIsUnreadableOrPassedOverWithoutTakingTheStack) {
  const int depth = 20000;
  std::string nodes, unnamed;
  for (int i = 0; i < depth; ++i) nodes += R"({"children":[)";
  for (int i = 0; i < depth; ++i) nodes += "]}";
  for (int i = 0; i < depth; ++i) unnamed += R"({"a":[)";
  for (int i = 0; i < depth; ++i) unnamed += "]}";
  Node tree;
  auto deep = msg::ReadJson(nodes, tree);
  ASSERT_FALSE(deep);
  EXPECT_NE(deep.error().find("nested"), std::string::npos);
  Entries e;
  EXPECT_TRUE(msg::ReadJson(R"({"other":)" + unnamed + R"(,"one":{"key":9}})", e));
  EXPECT_EQ(e.one.key, 9);
}

// Tiny rows that make large records are refused before any is made; rows that carry their fields are read, however
// many, and a small document is never refused for its records.
TEST(JsonReaderTest, RecordsFarLargerThanTheirTextAreUnreadable) {
  struct Wide : msg::Record {
    std::string a, b, c, d, e, f, g, h;
    int32_t key = 0;
    LD_FIELDS(msg::Record, a, b, c, d, e, f, g, h, key)
  };
  struct Wides : msg::Record {
    std::vector<Wide> rows;
    LD_FIELDS(msg::Record, rows)
  };
  auto list = [](size_t n, const std::string& row) {
    std::string text = R"({"rows":[)";
    for (size_t i = 0; i < n; ++i) text += (i ? "," : "") + row;
    return text + "]}";
  };
  struct Case {
    const char* name;
    std::string text;
    bool readable;
  } cases[] = {
      {"a million empty rows", list(1'000'000, "{}"), false},
      {"a million nulls", list(1'000'000, "null"), false},
      {"a thousand empty rows", list(1000, "{}"), true},
      {"filled rows", list(100'000, R"({"a":"별빛 항구의 기록","b":"달빛","h":"2026-12-26 10:00:00","key":12345})"),
       true},
  };
  for (const Case& c : cases) {
    Wides w;
    auto read = msg::ReadJson(c.text, w);
    EXPECT_EQ(static_cast<bool>(read), c.readable) << c.name;
    if (!c.readable) {
      EXPECT_LT(w.rows.capacity(), 1000U) << c.name;
    }
  }
}

TEST(JsonReaderTest, ARequiredMemberMustBeAnObject) {
  struct Case {
    const char* text;
    bool readable;
  } cases[] = {
      {R"({"one":{},"rows":[]})", true}, {R"({"rows":[],"o\u006ee":{"key":1}})", true},
      {R"({"rows":[]})", false},         {R"({"one":null})", false},
      {R"({"one":7})", false},           {R"({"x":{"one":{}}})", false},  // held deeper, not by the reply
  };
  for (const Case& c : cases) {
    Entries e;
    EXPECT_EQ(static_cast<bool>(msg::ReadJson(c.text, e, "one")), c.readable) << c.text;
  }
}

}  // namespace
