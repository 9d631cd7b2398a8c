/*
 * Builds a banner cell that is one button with a guide text, and passes a tap on to the callback
 * last given to SetButton. Awake subscribes to the button once and the callback is looked up at
 * the tap, so SetButton can be called again without adding a second subscription.
 */
#include "kit/boards/ui_contents_unit_banner_ads.h"

#include <string>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"

namespace UI {

namespace {

// Template values.
constexpr platform::Vector2 kSize{1000, 140};
constexpr int kFontSize = 26;

}  // namespace

void UI_ContentsUnit_Banner_Ads::Awake() {
  LoopCellBase::Awake();
  if (txtGuide) txtGuide->text = TxtMgr::Get("Comment_Ads_Guide");
  if (btn)
    btn->onClick().Subscribe(lifetime(), [this] {
      // Calling a copy lets the action replace itself through SetButton while it runs; without an
      // action a tap does nothing.
      if (auto action = onClickButton_) action();
    });
}

void UI_ContentsUnit_Banner_Ads::SetButton(std::function<void()> onClickButton) {
  onClickButton_ = std::move(onClickButton);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Banner_Ads::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* banner = root->AddComponent<UI_ContentsUnit_Banner_Ads>();
  banner->isLoopCell = false;
  platform::GameObject* button = parts::Place("Btn", root.get(), {}, kSize);
  button->AddComponent<platform::Image>();
  banner->btn = button->AddComponent<platform::Button>();
  banner->txtGuide = parts::Label("TxtGuide", button);
  banner->txtGuide->fontSize = kFontSize;
  return root;
}

}  // namespace UI
