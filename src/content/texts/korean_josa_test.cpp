#include "content/texts/korean_josa.h"

#include <gtest/gtest.h>

namespace {

TEST(KoreanJosaTest, ReplaceFitsEachMarkerToTheSyllableBefore) {
  const struct {
    const char* src;
    const char* expected;
  } cases[] = {
      {"철수(이)가 왔다", "철수가 왔다"},
      {"민준(이)가 왔다", "민준이 왔다"},
      {"서울(으)로 간다", "서울로 간다"},  // final ㄹ takes 로
      {"부산(으)로 간다", "부산으로 간다"},
      {"바다(으)로", "바다로"},
      {"Tom(은)는", "Tom는"},  // not Hangul: no final consonant
      {"3(을)를", "3를"},
      {"(이)가 온다", "이 온다"},  // at the start: the final-consonant form
      {"책(을)를 읽고 물(을)를 마셨다", "책을 읽고 물을 마셨다"},
      {"사과(을)를", "사과를"},
      {"별(와)과 달(와)과 해", "별과 달과 해"},
      {"나무(와)과", "나무와"},
      {"하늘(은)는", "하늘은"},
      {"민준(아)야", "민준아"},
      {"철수(아)야", "철수야"},
      {"별(이)여", "별이여"},
      {"바다(이)여", "바다여"},
      {"학생(이)라", "학생이라"},
      {"의사(이)라", "의사라"},
      {"사람(이)다", "사람이다"},
      {"나무(이)다", "나무다"},
      {"『민준』(이)가", "『민준』가"},  // a closing quote hides the syllable
      {"민준 (이)가", "민준 가"},
      {"(이)가(이)가", "이가"},  // the second sees the 가 that ends the first marker
      {"괄호(만) 있음", "괄호(만) 있음"},
      {"(이", "(이"},
      {"", ""},
      {"표시 없음", "표시 없음"},
      {"😀(이)가", "😀가"},        // a surrogate pair is not a syllable
      {"\xEC(이)가", "\xEC가"},  // a broken byte before the marker counts as no syllable
  };
  for (const auto& c : cases) EXPECT_EQ(KoreanJosa::Replace(c.src), c.expected) << c.src;
}

TEST(KoreanJosaTest, FinalConsonantTests) {
  const struct {
    char16_t c;
    bool jong;
    bool jongExceptRieul;
  } cases[] = {
      {u'가', false, false},     {u'각', true, true},   {u'갈', true, false},
      {u'힣', true, true},       {u'하', false, false}, {u'\uABFF', false, false},
      {u'\uD7A4', false, false}, {u'A', false, false},  {u'ㄱ', false, false},  // a lone jamo is not a syllable
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KoreanJosa::HasJong(c.c), c.jong) << static_cast<int>(c.c);
    EXPECT_EQ(KoreanJosa::HasJongExceptRieul(c.c), c.jongExceptRieul) << static_cast<int>(c.c);
  }
}

}  // namespace
