#pragma once

#include "economy/support/ui_contents_unit_support_detail.h"

namespace UI {

// One emoticon-item support in full: the heart block's parts and the item's name.
class UI_ContentsUnit_Support_Fmeticon_Detail : public UI_ContentsUnit_Support_Detail {
 public:
  platform::Text* txtItemName = nullptr;

  void SetData(const HeartListStructure& data, bool isSent, const std::string& myNickName,
               IWorldStorage* iWorldStorage) override;

  static platform::GameObject* BuildUnder(platform::GameObject* parent, const char* name);
};

}  // namespace UI
