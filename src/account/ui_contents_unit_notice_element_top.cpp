/*
 * Builds the template of a fixed-height coloured strip, whose cell component ignores any row data
 * it is handed.
 */
#include "account/ui_contents_unit_notice_element_top.h"

#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

constexpr float kWidth = 1080;
constexpr platform::Color kStripColor{0.96f, 0.96f, 0.97f, 1};

}  // namespace

std::unique_ptr<platform::GameObject> UI_ContentsUnit_NoticeElement_Top::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kWidth, kHeight};
  root->AddComponent<platform::Image>()->color = kStripColor;
  // The layout element repeats the height of the rectangle, so a layout group reserves the same
  // space.
  root->AddComponent<platform::LayoutElement>()->preferredHeight = kHeight;
  // Flagged as no loop cell, since it stands for no row.
  root->AddComponent<UI_ContentsUnit_NoticeElement_Top>()->isLoopCell = false;
  return root;
}

}  // namespace UI
