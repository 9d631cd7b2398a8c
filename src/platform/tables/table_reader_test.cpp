#include "platform/tables/table_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tables/table_writer.h"

namespace {

struct LengthCase {
  size_t length;
  std::string prefix;  // the varint the writer must produce
};

TEST(TableReaderTest, StringLengthsRoundTripAcrossVarintWidths) {
  const LengthCase cases[] = {
      {0, "\x00"},       {1, "\x01"},         {127, "\x7F"},           {128, "\x80\x01"},
      {200, "\xC8\x01"}, {16383, "\xFF\x7F"}, {16384, "\x80\x80\x01"}, {2097152, "\x80\x80\x80\x01"},
  };
  for (const auto& c : cases) {
    // A literal "\x00" is empty as a C string; take the bytes the case means.
    const std::string prefix = c.length == 0 ? std::string(1, '\0') : c.prefix;
    const std::string text(c.length, 'a');
    TableWriter w;
    w.WriteString(text);
    EXPECT_EQ(w.bytes().substr(0, prefix.size()), prefix) << c.length;
    TableReader r(w.bytes());
    EXPECT_EQ(r.ReadString(), text) << c.length;
    EXPECT_TRUE(r.ok()) << c.length << " " << r.error();
    EXPECT_EQ(r.remaining(), 0u);
  }
}

struct BrokenCase {
  const char* name;
  std::string bytes;
  bool ok;
  std::string text;  // what ReadString gives
};

TEST(TableReaderTest, StringsFromArbitraryBytes) {
  using namespace std::string_literals;
  const BrokenCase cases[] = {
      {"non-minimal length of five bytes", "\x80\x80\x80\x80\x00"s, true, ""},
      {"Korean text", "\x06\xEC\xB2\xA0\xEC\x88\x98"s, true, "철수"},
      {"no bytes at all", ""s, false, ""},
      {"length ends mid-varint", "\x80"s, false, ""},
      {"length runs past five bytes", "\xFF\xFF\xFF\xFF\xFF\x01"s, false, ""},
      {"fifth byte overflows 32 bits", "\xFF\xFF\xFF\xFF\x10"s, false, ""},
      {"negative length", "\xFF\xFF\xFF\xFF\x0F"s, false, ""},
      {"length past the end",
       "\x05"
       "abc"s,
       false, ""},
      {"huge length past the end",
       "\xFF\xFF\xFF\xFF\x07"
       "abc"s,
       false, ""},
      {"stray continuation byte",
       "\x03"
       "a\x80z"s,
       true, "a\xEF\xBF\xBDz"},
      {"truncated sequence",
       "\x02"
       "\xEC\xB2"s,
       true, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"overlong slash",
       "\x02"
       "\xC0\xAF"s,
       true, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"encoded surrogate",
       "\x03"
       "\xED\xA0\x80"s,
       true, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    TableReader r(c.bytes);
    EXPECT_EQ(r.ReadString(), c.text) << c.name;
    EXPECT_EQ(r.ok(), c.ok) << c.name;
    if (!c.ok) {
      EXPECT_FALSE(r.error().empty()) << c.name;
    }
  }
}

TEST(TableReaderTest, Int32IsLittleEndianTwosComplement) {
  const struct {
    std::string bytes;
    int32_t value;
  } cases[] = {
      {std::string("\x01\x00\x00\x00", 4), 1},
      {std::string("\xFF\xFF\xFF\xFF", 4), -1},
      {std::string("\x00\x00\x00\x80", 4), INT32_MIN},
      {std::string("\x78\x56\x34\x12", 4), 0x12345678},
  };
  for (const auto& c : cases) {
    TableReader r(c.bytes);
    EXPECT_EQ(r.ReadInt32(), c.value);
    TableWriter w;
    w.WriteInt32(c.value);
    EXPECT_EQ(w.bytes(), c.bytes);
  }
}

TEST(TableReaderTest, FirstFailureSticksAndLaterReadsGiveNothing) {
  TableWriter w;
  w.WriteInt32(7);
  w.WriteBytes(
      "\x03"
      "ab");  // a string cut short
  TableReader r(w.bytes());
  EXPECT_EQ(r.ReadInt32(), 7);
  EXPECT_EQ(r.ReadString(), "");
  ASSERT_FALSE(r.ok());
  const std::string first = r.error();
  EXPECT_EQ(r.ReadInt32(), 0);
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_EQ(r.error(), first);
}

// True when the text came back as a view of the table bytes, that is, it was read as well-formed.
bool ReadAsView(const std::string& text) {
  TableWriter w;
  w.WriteString(text);
  TableReader r(w.bytes());
  std::string scratch;
  const std::string_view got = r.ReadStringView(scratch);
  EXPECT_TRUE(r.ok()) << text;
  const bool viewed = got.data() >= w.bytes().data() && got.data() < w.bytes().data() + w.bytes().size();
  if (viewed) {
    EXPECT_EQ(got, text);
  }
  return viewed;
}

// Long texts are checked in pieces: a fault anywhere, at a piece's edge too, is still found.
TEST(TableReaderTest, AFaultAnywhereInALongTextIsRepaired) {
  const std::vector<std::string> texts = {
      "서버와의 연결이 원활하지 않습니다.\n잠시 후 다시 시도해 주세요. (12)",
      "별빛🌙 항구의 이야기 — 첫째 줄, 둘째 줄 ✨ 끝",
      "ascii first, then 한글 and back to ascii with a long tail of plain text",
      std::string(40, 'a') + "가",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(ReadAsView(text));
    for (size_t i = 0; i < text.size(); ++i) {
      SCOPED_TRACE(i);
      std::string stray = text;
      stray[i] = '\xFF';
      EXPECT_FALSE(ReadAsView(stray));
      // A byte of a multi-byte code point taken out leaves it cut short or a continuation byte astray.
      if (static_cast<unsigned char>(text[i]) >= 0x80) {
        std::string cut = text;
        cut.erase(i, 1);
        EXPECT_FALSE(ReadAsView(cut));
      }
    }
  }
  // Continuation bytes in a row where the text would be cut in two: too many to find where a code point starts,
  // and few enough to find it.
  const std::string five = "가나다라마";
  EXPECT_FALSE(ReadAsView(five + "\xE2" + std::string(6, '\x80') + five));
  EXPECT_FALSE(ReadAsView(five + "\xE2" + std::string(4, '\x80') + five));
  EXPECT_TRUE(ReadAsView(five + "\xF0\x9F\x8C\x99" + five));
}

// Well-formed text is handed out as a view of the table bytes; anything else is repaired into the scratch text.
TEST(TableReaderTest, Utf8BoundariesDecideBetweenViewAndRepair) {
  const struct {
    std::string text;
    bool wellFormed;
  } cases[] = {
      {"plain ascii, longer than eight bytes", true},
      {"\xC2\x80", true},           // U+0080, the first two-byte form
      {"\xC1\xBF", false},          // overlong U+007F
      {"\xDF\xBF", true},           // U+07FF
      {"\xE0\xA0\x80", true},       // U+0800
      {"\xE0\x9F\xBF", false},      // overlong U+07FF
      {"\xED\x9F\xBF", true},       // U+D7FF, just below the surrogates
      {"\xED\xA0\x80", false},      // U+D800, a surrogate
      {"\xEE\x80\x80", true},       // U+E000
      {"\xEF\xBF\xBF", true},       // U+FFFF
      {"\xF0\x90\x80\x80", true},   // U+10000
      {"\xF0\x8F\xBF\xBF", false},  // overlong U+FFFF
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF, the last code point
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xF5\x80\x80\x80", false},  // no such lead byte
      {"\xFF", false},              // no such lead byte
      {"서버와의 연결이 원활하지 않습니다.", true},
      {"abcdefgh\xEC\x84\x9C", true},  // ASCII run, then a syllable
      {"abcdefgh\xEC\x84", false},     // ASCII run, then a cut syllable
      {"\xEC\x84\x9C\x80", false},     // a syllable, then a stray continuation byte
      {"abcdefg\x80", false},          // a stray byte inside the first eight
  };
  for (const auto& c : cases) {
    TableWriter w;
    w.WriteString(c.text);
    TableReader r(w.bytes());
    std::string scratch;
    const std::string_view got = r.ReadStringView(scratch);
    ASSERT_TRUE(r.ok()) << c.text;
    const bool viewed = got.data() >= w.bytes().data() && got.data() < w.bytes().data() + w.bytes().size();
    EXPECT_EQ(viewed, c.wellFormed) << c.text;
    if (c.wellFormed) {
      EXPECT_EQ(got, c.text);
    }
  }
}

}  // namespace
