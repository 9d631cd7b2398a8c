/*
 * Replaces particle markers in one pass over the UTF-8 bytes. Replace stops at each '(' and asks
 * MarkerAt whether a known marker starts there; UnitBefore then decodes the syllable in front, and
 * the final-consonant tests choose between josa1 and josa2. The text between markers is copied in
 * whole stretches.
 */
#include "content/texts/korean_josa.h"

#include <array>
#include <cstdint>

namespace {

// Precomposed syllables follow each other in runs of 28, one for each final consonant, with 0 for
// none. The index modulo 28 is thus the final: 갈 has index 8, which is ㄹ.
constexpr char16_t kFirstSyllable = 0xAC00;
constexpr int kSyllableCount = 11172;
constexpr int kFinalCount = 28;
constexpr int kFinalRieul = 8;

constexpr std::string_view kRieulMarker = "(으)로";

constexpr std::array<KoreanJosa::JosaPair, 9> kPairs{{
    {"(이)가", "이", "가"},
    {"(와)과", "과", "와"},
    {"(을)를", "을", "를"},
    {"(은)는", "은", "는"},
    {"(아)야", "아", "야"},
    {"(이)여", "이여", "여"},
    {kRieulMarker, "으로", "로"},
    {"(이)라", "이라", "라"},
    {"(이)다", "이다", "다"},
}};

const KoreanJosa::JosaPair* MarkerAt(std::string_view src, size_t at) {
  for (const auto& pair : kPairs) {
    if (src.substr(at, pair.marker.size()) == pair.marker) return &pair;
  }
  return nullptr;
}

// The UTF-16 unit just before byte `at`: a Hangul syllable is three bytes of UTF-8, and nothing else matters
// here, so anything else comes back as a unit that is not one.
char16_t UnitBefore(std::string_view src, size_t at) {
  if (at < 3) return 0;
  const auto b0 = static_cast<uint8_t>(src[at - 3]);
  const auto b1 = static_cast<uint8_t>(src[at - 2]);
  const auto b2 = static_cast<uint8_t>(src[at - 1]);
  if ((b0 & 0xF0) != 0xE0 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return 0;
  // For 가, the bytes EA B0 80 give 0xA000 | 0x0C00 | 0x00 = 0xAC00.
  return static_cast<char16_t>(((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F));
}

int SyllableIndex(char16_t c) { return static_cast<int>(c) - static_cast<int>(kFirstSyllable); }

}  // namespace

bool KoreanJosa::HasJong(char16_t c) {
  // Signed, so a unit below the first syllable gives a negative index and fails the range check.
  const int d = SyllableIndex(c);
  return d >= 0 && d < kSyllableCount && d % kFinalCount != 0;
}

bool KoreanJosa::HasJongExceptRieul(char16_t c) {
  const int d = SyllableIndex(c);
  return d >= 0 && d < kSyllableCount && d % kFinalCount != 0 && d % kFinalCount != kFinalRieul;
}

std::string KoreanJosa::Replace(std::string_view src) {
  std::string out;
  out.reserve(src.size());
  size_t copied = 0;
  // Every marker opens with '(', so only those bytes need a closer look.
  for (size_t at = src.find('('); at != std::string_view::npos; at = src.find('(', at)) {
    const JosaPair* pair = MarkerAt(src, at);
    if (!pair) {
      // Not a marker: the bracket stays in the stretch that a later append copies.
      ++at;
      continue;
    }
    bool final;
    if (at == 0) {
      final = true;
    } else {
      // Reads src and not out, so after an adjacent marker it sees that marker's own last
      // syllable.
      const char16_t before = UnitBefore(src, at);
      final = pair->marker == kRieulMarker ? HasJongExceptRieul(before) : HasJong(before);
    }
    out.append(src, copied, at - copied);
    out.append(final ? pair->josa1 : pair->josa2);
    at += pair->marker.size();
    copied = at;
  }
  // The tail after the last marker, or the whole text when there was none.
  out.append(src, copied);
  return out;
}
