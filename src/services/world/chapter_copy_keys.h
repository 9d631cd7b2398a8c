#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The preference keys of a chapter's local copy: "{nick}_{book_key}_{chapter_key}" + "_title" and "_contents".
// Kept here, beside the session, because sign-out has to tell one account's copies from every other preference.
class ChapterCopyKeys {
 public:
  static std::string SaveKey(std::string_view nickName, int32_t bookKey, int32_t chapterKey);
  static std::string TitleKey(std::string_view saveKey);
  static std::string ContentsKey(std::string_view saveKey);
  // True for a title or body key of one of that nickname's chapters. A nickname may hold "_", so the part after
  // it must be exactly two numbers and a suffix: "a_1_2_title" is "a"'s, "a_b_1_2_title" is not.
  static bool BelongsTo(std::string_view key, std::string_view nickName);
};
