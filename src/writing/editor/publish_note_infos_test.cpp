/*
 * Checks Parse from outside: values it accepts, with each field compared, values it refuses, and
 * the exact error for a wrong field count. DecodeBytes is reached through Parse, so a byte-list
 * case also has to be a value of nine fields.
 */
#include "writing/editor/publish_note_infos.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// The note page's "infos" value as the publish screen reads it: the nine fields, the byte lists and what is
// refused.
namespace {

// One accepted value with what each entry should become. A time of nullopt means the page gave no
// complete end, which differs from an empty string.
struct InfosCase {
  const char* name;
  const char* value;
  bool vote;
  std::string writerWord, question;
  std::optional<std::string> time;
  std::string left, right, content1, content2;
};

// GoogleTest finds this by argument lookup and prints the case's name for a failed parameter
// instead of its raw bytes.
void PrintTo(const InfosCase& c, std::ostream* out) { *out << c.name; }

class PublishNoteInfosTest : public ::testing::TestWithParam<InfosCase> {};

TEST_P(PublishNoteInfosTest, ReadsTheNineFields) {
  const InfosCase& c = GetParam();
  platform::Result<PublishNoteInfos> infos = PublishNoteInfos::Parse(c.value);
  // Stops the test here on a refusal, since the lines below dereference the result.
  ASSERT_TRUE(infos.ok()) << infos.error();
  EXPECT_EQ(infos->isVoteChecked, c.vote);
  EXPECT_EQ(infos->writerWord, c.writerWord);
  EXPECT_EQ(infos->question, c.question);
  EXPECT_EQ(infos->time, c.time);
  EXPECT_EQ(infos->leftColor, c.left);
  EXPECT_EQ(infos->rightColor, c.right);
  EXPECT_EQ(infos->content1, c.content1);
  EXPECT_EQ(infos->content2, c.content2);
}

// "작" is EC 9E 91; ";" inside a text travels as 59 and never splits the value.
INSTANTIATE_TEST_SUITE_P(
    Values, PublishNoteInfosTest,
    ::testing::Values(InfosCase{"whole", "true;[97,98,99];[236,158,145];2027-01-05;14:00;#FF0000;#0000FF;[49];[50]",
                                true, "abc", "작", "2027-01-05 14:00:00", "#FF0000", "#0000FF", "1", "2"},
                      InfosCase{"switch letter case ignored, lists without brackets", "FaLsE;97,59,98;;;;;;;", false,
                                "a;b", "", std::nullopt, "", "", "", ""},
                      InfosCase{"empty lists are empty texts", "false;[];[];;;;;[];[]", false, "", "", std::nullopt, "",
                                "", "", ""},
                      InfosCase{"a date without a time is no end", "true;[97];[97];2027-01-05;;#1;#2;[97];[98]", true,
                                "a", "a", std::nullopt, "#1", "#2", "a", "b"},
                      InfosCase{"a time without a date is no end", "true;[97];[97];;09:30;#1;#2;[97];[98]", true, "a",
                                "a", std::nullopt, "#1", "#2", "a", "b"}));

// Each value breaks one rule and keeps the others. The short byte cases still have nine fields, so
// they get past the count and fail in DecodeBytes rather than at the first check. The last case
// has eight good fields before "[98", which shows that the final text is decoded too.
TEST(PublishNoteInfosRefused, RefusesAValueItCannotReadWhole) {
  struct Case {
    const char* name;
    const char* value;
  } cases[] = {
      {"eight fields", "true;[97];[97];2027-01-05;14:00;#1;#2;[97]"},
      {"ten fields", "true;[97];[97];2027-01-05;14:00;#1;#2;[97];[98];x"},
      {"no separator at all", "true"},
      {"a switch neither true nor false", "yes;[97];;;;;;;"},
      {"a byte over 255", "true;[256];;;;;;;"},
      {"a byte that is no number", "true;[97,x];;;;;;;"},
      {"a negative byte", "true;[-1];;;;;;;"},
      {"an empty place in a list", "true;[97,,98];;;;;;;"},
      {"an option's list broken", "true;[97];[97];2027-01-05;14:00;#1;#2;[97];[98"},
  };
  // The name is streamed so that a failure tells which case was accepted.
  for (const Case& c : cases) EXPECT_FALSE(PublishNoteInfos::Parse(c.value).ok()) << c.name;
}

// The fields are single letters, so "a" would fail as a switch as well. Getting the length message
// shows that the count is checked first: seven separators make 8 fields, nine make 10.
TEST(PublishNoteInfosLength, NamesTheFieldCountOfARefusedValue) {
  for (const auto& [value, length] : {std::pair{"a;b;c;d;e;f;g;h", 8}, std::pair{"a;b;c;d;e;f;g;h;i;j", 10}}) {
    platform::Result<PublishNoteInfos> infos = PublishNoteInfos::Parse(value);
    ASSERT_FALSE(infos.ok());
    EXPECT_EQ(infos.error(), "Infos data is invalid. [Length:" + std::to_string(length) + "]");
  }
}

}  // namespace
