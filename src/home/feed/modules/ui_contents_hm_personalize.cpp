#include "home/feed/modules/ui_contents_hm_personalize.h"

#include "app/views/build_view_under.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kModuleSize{1000, 320};
constexpr Vector2 kTitlePlace{0, 110};
constexpr Vector2 kContentsPlace{0, 30};
constexpr Vector2 kTextSize{920, 60};
constexpr Vector2 kActionPlace{0, -90};
constexpr Vector2 kActionSize{600, 90};

}  // namespace

void UI_Contents_HM_Personalize::Awake() {
  if (txtActionBtn) txtActionBtn->text = TxtMgr::Get("Btn_Recommend_1");
  if (btnAction)
    btnAction->onClick().Subscribe(lifetime(), [this] {
      if (onClick) onClick(this);
    });
}

void UI_Contents_HM_Personalize::SetData(int key, const std::string& title, const std::string& contents) {
  hometab_key = key;
  if (txtTitle) txtTitle->text = title;
  if (txtContents) txtContents->text = contents;
}

std::unique_ptr<GameObject> UI_Contents_HM_Personalize::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kModuleSize;
  root->AddComponent<platform::Image>();
  auto* module = root->AddComponent<UI_Contents_HM_Personalize>();
  module->txtTitle = parts::Label("TxtTitle", root.get(), kTitlePlace);
  module->txtTitle->transform().sizeDelta = kTextSize;
  module->txtContents = parts::Label("TxtContents", root.get(), kContentsPlace);
  module->txtContents->transform().sizeDelta = kTextSize;
  module->btnAction = parts::TextButton("BtnAction", root.get(), kActionPlace, kActionSize, module->txtActionBtn);
  return root;
}

UI_Contents_HM_Personalize* UI_Contents_HM_Personalize::BuildUnder(GameObject* parent, std::string name) {
  return BuildViewUnder<UI_Contents_HM_Personalize>(parent, std::move(name));
}

}  // namespace UI
