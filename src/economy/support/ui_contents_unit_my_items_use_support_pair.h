#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/service_messages.h"

namespace UI {

class UI_ContentsUnit_MyItems_Use_Support;

// A row of two support items to spend; an empty half is hidden, a tapped half raises onClickItem with its item.
class UI_ContentsUnit_MyItems_Use_Support_Pair : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_MyItems_Use_Support_Pair";

  UI_ContentsUnit_MyItems_Use_Support* leftUnit = nullptr;
  UI_ContentsUnit_MyItems_Use_Support* rightUnit = nullptr;
  std::optional<BuyItemStructure> leftData;
  std::optional<BuyItemStructure> rightData;
  std::function<void(const BuyItemStructure&)> onClickItem;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void Raise(const std::optional<BuyItemStructure>& item);
};

}  // namespace UI
