#include "home/feed/modules/ui_contents_hm_guide.h"

#include "app/views/build_view_under.h"
#include "app/views/template_parts.h"

namespace UI {

namespace {

constexpr platform::Vector2 kModuleSize{1000, 100};
constexpr platform::Vector2 kTitleSize{920, 60};

}  // namespace

std::unique_ptr<platform::GameObject> UI_Contents_HM_Guide::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kModuleSize;
  auto* module = root->AddComponent<UI_Contents_HM_Guide>();
  module->txtTitle = parts::Label("TxtTitle", root.get());
  module->txtTitle->transform().sizeDelta = kTitleSize;
  return root;
}

UI_Contents_HM_Guide* UI_Contents_HM_Guide::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildViewUnder<UI_Contents_HM_Guide>(parent, std::move(name));
}

}  // namespace UI
