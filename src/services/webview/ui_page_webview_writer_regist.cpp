/*
 * Shows a backend page between a title bar and a bottom area that holds an agree button. The
 * template sets the public pointers, InitAfterCreation derives the cached transforms from them and
 * subscribes to the button, and LoadUrl reads those transforms for its margins. A load before
 * InitAfterCreation would therefore find no bar and no bottom area and cover both.
 */
#include "services/webview/ui_page_webview_writer_regist.h"

#include "app/controls/ui_contents_total_depth_menu.h"

namespace UI {

namespace {

constexpr platform::Vector2 kAgreeButtonSize{960, 150};

}  // namespace

void UI_Page_Webview_WriterRegist::InitAfterCreation(IGameUI* ui) {
  UI_Webview::InitAfterCreation(ui);
  rtBottomArea = bottomArea;
  rtTopUI = topUI ? &topUI->transform() : nullptr;
  // Dropped first, so that a repeated initialization does not raise the action twice for one
  // click.
  agreeWatch_.Dispose();
  if (btnAgree) {
    agreeWatch_ = btnAgree->onClick().Subscribe(lifetime(), [this] {
      // Runs a copy, because the action may clear or replace onClickAgree, or dispose the page,
      // while it is still running.
      if (auto agree = onClickAgree) agree();
    });
  }
}

void UI_Page_Webview_WriterRegist::Dispose(bool disposing) {
  if (disposedValue) return;
  UI_Webview::Dispose(disposing);
  platform::GameObject::Destroy(&gameObject());
}

void UI_Page_Webview_WriterRegist::LoadUrl(EWebCommand cmd, const std::string& api, const std::optional<Params>& param,
                                           Actions actions) {
  OpenController(cmd, actions);
  if (!wc) return;
  // Each load decides anew, so hiding or showing the area later does not move a page that is
  // already open. On a canvas 1920 high and a screen of 2400 pixels, an area of 220 units keeps
  // 275 pixels free.
  if (rtBottomArea && rtBottomArea->gameObject().activeSelf()) {
    const int top = topUI ? ToScreenPixels(topUI->TopBarHeight()) : 0;
    wc->SetMargins(0, top, 0, ToScreenPixels(rtBottomArea->rect().height));
  } else {
    wc->SetMargins(0, rtTopUI ? ToScreenPixels(rtTopUI->rect().height) : 0, 0, 0);
  }
  wc->LoadUrl(api, param.value_or(Params{}));
}

void UI_Page_Webview_WriterRegist::ChangeUrl(const std::string& api, const Params& param) {
  if (wc) wc->LoadUrl(api, param);
}

std::unique_ptr<platform::GameObject> UI_Page_Webview_WriterRegist::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Webview_WriterRegist>();
  page->topUI = UI_Contents_TotalDepthMenu::BuildUnder(root.get());
  page->topHeight = page->topUI->transform().sizeDelta.y;

  platform::GameObject* bottom = platform::GameObject::Create("BottomArea", root.get());
  // Anchored to both bottom corners, so the zero width in sizeDelta means the parent's full width.
  bottom->transform().anchorMin = {0, 0};
  bottom->transform().anchorMax = {1, 0};
  bottom->transform().pivot = {0.5f, 0};
  bottom->transform().sizeDelta = {0, kBottomAreaHeight};
  bottom->AddComponent<platform::Image>();
  page->bottomArea = &bottom->transform();
  page->bottomHeight = kBottomAreaHeight;

  platform::GameObject* agree = platform::GameObject::Create("BtnAgree", bottom);
  agree->transform().sizeDelta = kAgreeButtonSize;
  agree->AddComponent<platform::Image>();
  page->btnAgree = agree->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
