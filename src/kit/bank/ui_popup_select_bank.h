#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/writer_income_messages.h"

namespace platform {
class ScrollRect;
class GameObject;
}  // namespace platform

namespace UI {

class UI_Contents_TotalDepthMenu;
class UI_ContentsUnit_BankList;

// The bank picker: the banks three to a row in the order received; a tap reports the bank's key.
class UI_Popup_SelectBank : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_SelectBank";

  UI_Contents_TotalDepthMenu* topUI = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
  platform::GameObject* content = nullptr;
  std::vector<UI_ContentsUnit_BankList*> rows;

  // Rows needed for n banks: none for none, else one per started three.
  static int RowCount(int banks);

  void InitPage(const std::vector<BankListStructure>& datas, std::function<void(int32_t)> onSelect);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  // The rows point into this copy.
  std::vector<BankListStructure> datas_;
};

}  // namespace UI
