#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

class IGameUI;

namespace UI {

class UI_ContentsUnit_Shop_Coin;

// A row of two coin packages; the right one is hidden until it is filled. A tap on either reports that package.
class UI_ContentsUnit_Shop_Coin_Pair : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Shop_Coin_Pair";

  UI_ContentsUnit_Shop_Coin* coinLeft = nullptr;
  UI_ContentsUnit_Shop_Coin* coinRight = nullptr;
  // key, count, price, item id.
  std::function<void(int32_t, int32_t, int32_t, const std::string&)> onClickUnit;

  void Initialize(IGameUI* ui);
  void SetLeftData(int32_t key, const std::string& iconName, int32_t count, int32_t price, const std::string& itemID);
  void SetRigntData(int32_t key, const std::string& iconName, int32_t count, int32_t price, const std::string& itemID);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  void Click(const UI_ContentsUnit_Shop_Coin* cell);
  bool wired_ = false;
};

}  // namespace UI
