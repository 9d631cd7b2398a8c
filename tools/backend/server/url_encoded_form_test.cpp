#include "backend/server/url_encoded_form.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace backend {
namespace {

TEST(UrlEncodedFormTest, DecodesEscapesAndKeepsBrokenOnesAsWritten) {
  struct Case {
    const char* text;
    std::string decoded;
  };
  const Case cases[] = {
      {"a+b", "a b"},
      {"%41%2b%2B", "A++"},
      {"%EB%8B%AC%EB%B9%9B", "달빛"},
      {"%", "%"},
      {"%4", "%4"},
      {"%zz1", "%zz1"},
      {"100%", "100%"},
      {"%%41", "%A"},
      {"%00x", std::string("\0x", 2)},
      {"이미 디코딩됨", "이미 디코딩됨"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UrlEncodedForm::Decode(c.text), c.decoded);
  }
}

TEST(UrlEncodedFormTest, ParsesPairsInBodyOrder) {
  struct Case {
    const char* body;
    FormFields fields;
  };
  const Case cases[] = {
      {"", {}},
      {"z=1&a=2&z=3", {{"z", "1"}, {"a", "2"}, {"z", "3"}}},
      {"flag", {{"flag", ""}}},
      {"a=&=b", {{"a", ""}, {"", "b"}}},
      {"&&a=1&", {{"a", "1"}}},
      {"json=%7B%22a%22%3D1%7D&x=a=b", {{"json", R"({"a"=1})"}, {"x", "a=b"}}},
      {"nick_nm=%EC%83%88%EB%B2%BD+%EA%B0%90%EC%84%B1", {{"nick_nm", "새벽 감성"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(UrlEncodedForm::Parse(c.body), c.fields);
  }
}

// Any bytes in names and values survive the trip, including the form's own separators.
TEST(UrlEncodedFormTest, EncodedFieldsParseBackExactly) {
  std::mt19937 random(7);
  const std::string alphabet = std::string("&=+% ab가\n\r", 13) + std::string(1, '\0') + "\xff";
  for (int round = 0; round < 200; ++round) {
    FormFields fields;
    int count = 1 + random() % 5;
    for (int i = 0; i < count; ++i) {
      std::string name(1 + random() % 6, ' ');
      std::string value(random() % 8, ' ');
      for (char& c : name) c = alphabet[random() % alphabet.size()];
      for (char& c : value) c = alphabet[random() % alphabet.size()];
      fields.emplace_back(name, value);
    }
    ASSERT_EQ(UrlEncodedForm::Parse(UrlEncodedForm::Encode(fields)), fields);
  }
}

TEST(UrlEncodedFormTest, ArbitraryBodiesParseWithoutFailing) {
  std::mt19937 random(11);
  for (int round = 0; round < 500; ++round) {
    std::string body(random() % 64, '\0');
    for (char& c : body) c = static_cast<char>(random() % 256);
    FormFields fields = UrlEncodedForm::Parse(body);
    for (const auto& [name, value] : fields) EXPECT_LE(name.size() + value.size(), body.size());
  }
}

}  // namespace
}  // namespace backend
