#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/result.h"

// The note page's entries as its "infos" message carries them: nine fields separated by ";", the texts as
// lists of their UTF-8 bytes ("[97,98,99]") so that no separator inside a text can split it.
struct PublishNoteInfos {
  static constexpr size_t kFieldCount = 9;

  bool isVoteChecked = false;
  std::string writerWord;
  std::string question;
  // "date time:00" when the page gave both a date and a time.
  std::optional<std::string> time;
  std::string leftColor;
  std::string rightColor;
  std::string content1;
  std::string content2;

  // The entries of an "infos" value; a value of another field count, a switch that is not true or false, or a
  // byte list with anything but numbers 0 to 255 is refused, saying why.
  static platform::Result<PublishNoteInfos> Parse(std::string_view value);
  // The text of one byte list; empty for "" and "[]".
  static platform::Result<std::string> DecodeBytes(std::string_view field);
};
