#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "account/notice_data_element.h"
#include "app/controls/tap_latch.h"
#include "app/lists/loop_cell_base.h"
#include "platform/scene/input/text_link_handler.h"
#include "platform/scene/widgets.h"

namespace platform {
class LayoutElement;
}

namespace UI {

// A notice card: its title and date closed, its body too when open. Links in the body open the terms pages they
// name; any other link opens in the browser when it is a web address.
class UI_ContentsUnit_NoticeElement : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_NoticeElement";
  static constexpr float kClosedHeight = 160;
  static constexpr float kBodyPadding = 60;
  static constexpr platform::Vector2 kBodySize{900, 300};

  std::array<platform::Text*, 2> textTitle{};
  std::array<platform::Text*, 2> textDate{};
  platform::Text* textDesc = nullptr;
  platform::Button* btnOpen = nullptr;
  platform::Button* btnClose = nullptr;
  platform::LayoutElement* layoutElmnt = nullptr;
  platform::GameObject* orgShowObject = nullptr;
  platform::GameObject* orgCloseObject = nullptr;
  platform::RectTransform* backGroundOpen = nullptr;
  platform::TextLinkHandler* openHyperlinks = nullptr;
  std::shared_ptr<NoticeDataElement> Data;
  bool isOpened = false;
  bool isInit = false;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* ui) override;
  void OnClickHyperLink(const std::string& link);
  void ForceOpen();
  void SetHeight(bool isOpen);

  // "2024-01-31 10:00:00" shows as "2024.01.31".
  static std::string DateText(const std::string& createDt);
  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  IGameUI* ui_ = nullptr;
  TapLatch linkLatch_;
};

}  // namespace UI
