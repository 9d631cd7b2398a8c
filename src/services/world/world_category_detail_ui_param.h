#pragma once

#include <cstdint>
#include <string>

// What the sheet viewers show of a world page before its components arrive.
struct WorldCategoryDetailUiParam {
  std::string listTitle;
  int32_t world_list_detail_key = 0;
  std::string img_url;
  std::string nick_nm;
  int32_t lv = 0;
  std::string title;
  std::string intro;
  std::string content;
  std::string positionInfo;
  int32_t like_cnt = 0;
  int32_t comment_cnt = 0;
  std::string mbti;
  int32_t like_status = 0;
  // A picture picked for the page on this device, when the list had one.
  std::string img;

  // A new record with every field copied.
  WorldCategoryDetailUiParam Copy() const { return *this; }
};
