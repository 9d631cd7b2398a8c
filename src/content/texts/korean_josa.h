#pragma once

#include <string>
#include <string_view>

// Rewrites Korean particle markers such as (이)가 in a finished text into the form that fits the syllable before
// them: 민준(이)가 reads 민준이, 철수(이)가 reads 철수가.
class KoreanJosa {
 public:
  struct JosaPair {
    std::string_view marker;
    std::string_view josa1;  // after a syllable with a final consonant
    std::string_view josa2;  // otherwise
  };

  static std::string Replace(std::string_view src);

  // c is one UTF-16 unit; anything but a precomposed Hangul syllable has no final consonant.
  static bool HasJong(char16_t c);
  // The same, but a final ㄹ does not count (it takes 로, not 으로).
  static bool HasJongExceptRieul(char16_t c);
};
