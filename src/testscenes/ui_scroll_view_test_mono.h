#pragma once

#include <vector>

#include "app/lists/cell_data_container.h"
#include "platform/scene/component.h"

namespace UI {
class InfinityScrollView;
}

namespace Test {

// The expandable-row test list: forty named rows made when the scene starts, kept without handing them on.
class UI_ScrollView_TestMono : public platform::Component {
 public:
  static constexpr int kRowCount = 40;

  UI::InfinityScrollView* scroll = nullptr;
  std::vector<UI::CellRow> datas;

 protected:
  void Start() override;
};

}  // namespace Test
