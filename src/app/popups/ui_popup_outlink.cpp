/*
 * Builds the object tree of the domain list popup and fills it with one row per domain.
 * BuildTemplate makes the top bar, the list and a template row, and leaves the row builder on the
 * view. InitPopup uses that builder to append rows beside the template row and then hides the
 * template. It is meant to run once per opening, since a second call would append the rows again.
 */
#include "app/popups/ui_popup_outlink.h"

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/controls/ui_contents_unit_outlink.h"
#include "app/host/i_game.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/widgets.h"

namespace UI {

void UI_Popup_Outlink::InitPopup(const std::vector<BookWhiteDomain_Ack>& domainList) {
  if (topBar) {
    topBar->Initialize(iGameUI);
    topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("Title_Popup_Outlink_Desc"), true);
    // The bar is part of this popup, so the callback cannot outlive it.
    topBar->onClose = [this] {
      if (iGameUI) iGameUI->DestroyUI(this);
    };
  }
  if (!domainElement) return;
  platform::GameObject* list = domainElement->parent();
  if (list && buildDomainElement) {
    for (const BookWhiteDomain_Ack& d : domainList) {
      std::unique_ptr<platform::GameObject> copy = buildDomainElement();
      if (!copy) continue;
      // The list owns the row from here on; the raw pointer is just for setting it up.
      platform::GameObject* row = list->Adopt(std::move(copy));
      row->SetActive(true);
      row->transform().localScale = {1, 1, 1};
      if (auto* unit = row->GetComponent<UI_ContentsUnit_Outlink>()) unit->Set(d.site_nm, d.domain);
    }
  }
  // Hidden for an empty list too, so the blank template row does not show as an entry.
  domainElement->SetActive(false);
}

std::unique_ptr<platform::GameObject> UI_Popup_Outlink::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Popup_Outlink>();

  view->topBar = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");

  GameObject* content = GameObject::Create("Scroll", root.get());
  content->transform().Stretch();
  content = GameObject::Create("Content", content);
  view->buildDomainElement = UI_ContentsUnit_Outlink::BuildTemplate;
  view->domainElement = content->Adopt(view->buildDomainElement());
  return root;
}

}  // namespace UI
