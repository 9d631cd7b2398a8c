#pragma once

#include <string_view>
#include <vector>

#include "net/messages/service_messages.h"
#include "platform/scene/component.h"

class IGameUI;

namespace UI {

class InfinityScrollView;

// The notice list: one card per notice in the order received; finds a notice by its key to show and open it.
class UI_Contents_Setting_Notice : public platform::Component {
 public:
  static constexpr float kFocusSpeed = 999999;

  InfinityScrollView* scroll = nullptr;

  void InitContents(const std::vector<InquiryStructure>& datas, IGameUI* ui);
  void FocusItem(int notice_key);
  void ForceOpen(int notice_key);
};

}  // namespace UI
