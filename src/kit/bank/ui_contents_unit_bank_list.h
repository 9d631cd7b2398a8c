#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/views/ui_base.h"

class IGameUI;
struct BankListStructure;

namespace UI {

class UI_ContentsUnit_BankList_BankIcon;

// One row of the bank picker: up to three banks side by side; a missing one is hidden and takes no tap.
class UI_ContentsUnit_BankList : public Base {
 public:
  static constexpr int kIconsPerRow = 3;
  using Row = std::vector<const BankListStructure*>;

  std::array<UI_ContentsUnit_BankList_BankIcon*, kIconsPerRow> icons{};

  void OnUpdateScroll(int index, const Row& data, IGameUI* iUI);
  void SetButtonCallback(const std::function<void(int32_t)>& onClick);
  void ScrollToTop() override {}

  static UI_ContentsUnit_BankList* BuildUnder(platform::GameObject* parent, const char* name);
};

}  // namespace UI
