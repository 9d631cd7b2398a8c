#pragma once

#include <cstdint>
#include <string>

#include "app/states/state_messages.h"

// A world page's single fields after its sheet was saved as an update; the lists that show the page refresh its
// entry.
class RefreshWorldCategoryDetailMessage : public AbstractStateMessage {
 public:
  int32_t world_list_detail_key = 0;
  std::string title;
  std::string content;
  std::string intro;
  std::string mbti;
  std::string img_url;
};
