#include "platform/json/json_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
