#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/host/i_world.h"
#include "app/lists/loop_cell_base.h"
#include "net/messages/service_messages.h"

namespace platform {
class Button;
class RawImage;
class Text;
}  // namespace platform

namespace UI {

// A row of two page items: each with its picture, name and time left, and the book it is applied to.
class UI_ContentsUnit_MyItems_Page : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_MyItems_Page";
  static constexpr int kImageSize = 256;
  static constexpr float kRowHeight = 420;

  struct Half {
    platform::GameObject* obj = nullptr;
    platform::Button* btn = nullptr;
    platform::RawImage* imgThumb = nullptr;
    platform::Text* textName = nullptr;
    platform::Text* textStatus = nullptr;
    platform::GameObject* objApplied = nullptr;
    platform::Text* textApplied = nullptr;
    std::optional<BuyItemStructure> item;
    IWorldStorage::SpriteUnit poolUnit;
    int rental = 0;
  };

  std::array<Half, 2> halves;
  // The row and the tapped item.
  std::function<void(int, const BuyItemStructure&)> onClick;

  void InitAfterCreation(IGameUI* ui) override;
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* ui) override;
  void ReturnCell() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetHalf(Half& half, const std::optional<BuyItemStructure>& item);
  void ReturnImage(Half& half);

  IWorldStorage* iWorldStorage = nullptr;
};

}  // namespace UI
