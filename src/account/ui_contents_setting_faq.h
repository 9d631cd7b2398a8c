#pragma once

#include <vector>

#include "net/messages/service_messages.h"
#include "platform/scene/component.h"

namespace UI {

class InfinityScrollView;

// The question list: one card per question in the order received.
class UI_Contents_Setting_FAQ : public platform::Component {
 public:
  InfinityScrollView* scroll = nullptr;

  void InitContents(const std::vector<FaqStructure>& datas);
};

}  // namespace UI
