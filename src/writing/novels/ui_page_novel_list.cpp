#include "writing/novels/ui_page_novel_list.h"

#include <string>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/views/template_parts.h"

namespace UI {

namespace {

constexpr platform::Vector2 kCreatePos{420, -820};
constexpr platform::Vector2 kCreateSize{160, 160};

}  // namespace

std::unique_ptr<platform::GameObject> UI_Page_Novel_List::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Novel_List>();
  page->uiTopBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  platform::GameObject* create = parts::Place("BtnCreate", root.get(), kCreatePos, kCreateSize);
  create->AddComponent<platform::Image>();
  page->btnCreate = create->AddComponent<platform::Button>();
  create->SetActive(false);
  return root;
}

}  // namespace UI
