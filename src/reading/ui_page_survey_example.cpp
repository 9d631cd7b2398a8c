#include "reading/ui_page_survey_example.h"

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 140;

}  // namespace

void UI_Page_Survey_Example::Awake() {
  Base::Awake();
  if (uiTop) {
    uiTop->SetData_LeftTextTitleOnly(TxtMgr::Get("Survey_11"), true);
    uiTop->onClose = platform::BindToOwner<>(Ref(), [this] { Hide(); });
  }
}

void UI_Page_Survey_Example::Show() {
  Base::Show();
  closing_ = false;
  StartRoutine(Play_TP(ETweenDirection::Bottom_Top, kTweenSeconds, false));
}

void UI_Page_Survey_Example::Hide() { HideThenDestroy(closing_); }

// The example page does not scroll back on a tap of the bar; asking it to is harmless.
void UI_Page_Survey_Example::ScrollToTop() {}

std::unique_ptr<platform::GameObject> UI_Page_Survey_Example::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_Survey_Example>();
  // The example itself is a picture on the template.
  platform::GameObject* example = platform::GameObject::Create("ImgExample", root.get());
  example->transform().Stretch();
  example->transform().SetOffsetMax({0, -kTopBarHeight});
  example->AddComponent<platform::Image>()->raycastTarget = false;
  page->uiTop = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  return root;
}

}  // namespace UI
