/*
 * Declares the question card, whose text and layout pointers are filled by BuildTemplate and whose
 * open state passes between the cell and its row data.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "account/faq_data_element.h"
#include "app/lists/loop_cell_base.h"
#include "platform/scene/widgets.h"

namespace platform {
class LayoutElement;
}

namespace UI {

// A question card: the question closed, the question and its answer open; the open card grows with the answer.
class UI_ContentsUnit_FaqElement : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_FaqElement";
  static constexpr float kClosedPadding = 25;
  static constexpr float kOpenPadding = 40;

  // Index 0 is the question on the open card, index 1 the one on the closed card.
  std::array<platform::Text*, 2> textTitle{};
  platform::Text* textDesc = nullptr;
  platform::Button* btnOpen = nullptr;
  platform::Button* btnClose = nullptr;
  platform::LayoutElement* layoutElmnt = nullptr;
  platform::GameObject* orgShowObject = nullptr;
  platform::GameObject* orgCloseObject = nullptr;
  platform::RectTransform* backGroundOpen = nullptr;
  CellRow curData;
  // The wanted state: taps and row binding set it, and LateUpdate applies it.
  bool isOpened = false;
  bool isInit = false;
  float sizeClose = 0;
  float sizeShow = 0;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* ui) override;
  void SetHeight(bool isOpen);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // Null when the cell has no row, which makes LateUpdate leave the card alone.
  std::shared_ptr<FaqDataElement> Element() const { return curData ? curData->Data<FaqDataElement>() : nullptr; }
};

}  // namespace UI
