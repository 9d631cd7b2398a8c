#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace platform {
class LayoutElement;
}

namespace UI {

class NotiCellData;

// One notification: its new-dot, title, body and how long ago it came. A tap hands the row's action to the
// row's onClick, once per tap; the row grows with its text.
class UI_ContentsUnit_Alert : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Alert";

  // From the template.
  platform::GameObject* objNew = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtBody = nullptr;
  platform::GameObject* objDate = nullptr;
  platform::Text* txtDate = nullptr;
  platform::Button* btnUnit = nullptr;
  platform::LayoutElement* layout = nullptr;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void SetData(std::shared_ptr<NotiCellData> data);
  const std::string& Click() const { return click_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnClick();

  std::shared_ptr<NotiCellData> data_;
  std::string click_;
};

}  // namespace UI
