/*
 * Builds a row with two labels side by side and fills them with a service name and its domain.
 */
#include "app/controls/ui_contents_unit_outlink.h"

namespace UI {

namespace {
constexpr float kRowWidth = 800;
}  // namespace

// A label that is not wired is skipped, and the other is still set.
void UI_ContentsUnit_Outlink::Set(const std::string& service, const std::string& domain) {
  if (txtServiceName) txtServiceName->text = service;
  if (txtDomain) txtDomain->text = domain;
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Outlink::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>("DomainElement");
  root->transform().sizeDelta = {kRowWidth, kRowHeight};
  auto* unit = root->AddComponent<UI_ContentsUnit_Outlink>();
  GameObject* service = GameObject::Create("TxtServiceName", root.get());
  // A quarter of the row's width to each side: with 800 the labels are placed at -200 and 200, so
  // they move along if kRowWidth changes.
  service->transform().anchoredPosition = {-kRowWidth / 4, 0};
  unit->txtServiceName = service->AddComponent<platform::Text>();
  GameObject* domain = GameObject::Create("TxtDomain", root.get());
  domain->transform().anchoredPosition = {kRowWidth / 4, 0};
  unit->txtDomain = domain->AddComponent<platform::Text>();
  return root;
}

}  // namespace UI
