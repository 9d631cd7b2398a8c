#pragma once

#include <cstdint>

// What a tap on a placed widget does outside edit mode.
enum class eWidgetActionType : int32_t {
  None = 0,
  CharacterList = 1,
  WorldCategory = 2,
  StoryList = 3,
  Like = 4,
  SeeMore = 5,
  Talk = 6,
  EidtMode = 7,
  UserRank = 8,
  ShowText = 9,
  Attendance = 10,
  VoteUserList = 11,
  ShowImage = 12,
};
