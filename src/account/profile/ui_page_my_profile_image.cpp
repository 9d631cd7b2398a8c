/*
 * Shows the preset pictures in a scrolling list and one of them large in a detail panel. InitPage
 * cuts the items into rows, each row's tap goes to SetImageDetail, and the apply button passes the
 * remembered url and the displayed texture to OnClickApply. The opener must set that callback
 * itself; closing from the top bar leaves without calling it.
 */
#include "account/profile/ui_page_my_profile_image.h"

#include <algorithm>
#include <utility>

#include "account/profile/ui_contents_unit_my_profile_image.h"
#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"
#include "services/utilities/utilities.h"

namespace UI {

namespace {

constexpr platform::Vector2 kDetailSize{800, 800};
constexpr platform::Vector2 kPrevPos{-220, -500};
constexpr platform::Vector2 kApplyPos{220, -500};
constexpr platform::Vector2 kButtonSize{400, 120};

}  // namespace

void UI_Page_My_ProfileImage::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (topUI) {
    topUI->SetData_LeftTextTitleOnly(TxtMgr::Get("Page_MyProfile_Image_Title"), true);
    topUI->onClose = platform::BindToOwner<>(Ref(), [this] {
      if (iGameUI) iGameUI->DestroyUI(this);
    });
    topUI->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (scroll)
    scroll->onAddItem = [this](platform::GameObject& cell) {
      if (auto* row = cell.GetComponent<UI_ContentsUnit_My_ProfileImage>())
        row->OnClick = platform::BindToOwner<const std::string&, std::shared_ptr<platform::Texture>>(
            Ref(), [this](const std::string& relativeUrl, std::shared_ptr<platform::Texture> texture) {
              SetImageDetail(relativeUrl, std::move(texture));
            });
    };
  if (btnPrev)
    btnPrev->onClick().Subscribe(lifetime(), [this] {
      // Only hides the panel; url and the texture stay until the next tap replaces them.
      if (objSelectImageDetail) objSelectImageDetail->SetActive(false);
    });
  if (btnApply)
    btnApply->onClick().Subscribe(lifetime(), [this] {
      // Calls a copy, because the handler may destroy this page, and the stored callback with it,
      // while it is still running.
      if (auto apply = OnClickApply) apply(url, texImageDetail ? texImageDetail->texture : nullptr);
    });
  // The template leaves the panel active, so it is hidden before the list is first shown.
  if (objSelectImageDetail) objSelectImageDetail->SetActive(false);
}

void UI_Page_My_ProfileImage::InitPage(const std::vector<IllustUrlStructure>& items) {
  std::vector<CellRow> rows;
  const int count = static_cast<int>(items.size());
  // Seven items give (7 - 1) / 3 + 1 = 3 rows, holding items 0 to 2, 3 to 5 and 6. No items give
  // -1 / 3 + 1 = 1, since integer division drops the fraction, and the inner loop then adds
  // nothing to that row.
  for (int r = 0; r < RowCount(count); ++r) {
    auto row = std::make_shared<UI_ContentsUnit_My_ProfileImage::Row>();
    for (int i = r * 3; i < std::min(count, r * 3 + 3); ++i) row->items.push_back(items[i]);
    auto cell = std::make_shared<CellDataContainer>();
    cell->SetData(std::move(row));
    rows.push_back(std::move(cell));
  }
  if (!scroll) return;
  scroll->SetData(rows, iGameUI);
  scroll->Refresh();
}

// The url is stored and the panel opened even without a texture; the picture is then empty and no
// fit is made.
void UI_Page_My_ProfileImage::SetImageDetail(const std::string& relativeUrl,
                                             std::shared_ptr<platform::Texture> texture) {
  url = relativeUrl;
  if (objSelectImageDetail) objSelectImageDetail->SetActive(true);
  if (!texImageDetail) return;
  texImageDetail->texture = std::move(texture);
  if (texImageDetail->texture)
    if (ratioFitter) ratioFitter->SetAspectRatioFitter_FitInParent();
}

void UI_Page_My_ProfileImage::ScrollToTop() { ListPage::ScrollToTop(scroll); }

std::unique_ptr<platform::GameObject> UI_Page_My_ProfileImage::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_My_ProfileImage>();
  page->topUI = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  const ListPage::List list = ListPage::BuildList(
      *root, {.listName = "Scroll", .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_My_ProfileImage>()});
  page->scroll = list.view;
  platform::GameObject* detail = platform::GameObject::Create("ObjSelectImageDetail", root.get());
  detail->transform().Stretch();
  detail->AddComponent<platform::Image>()->color = platform::Color::White();
  page->objSelectImageDetail = detail;
  page->texImageDetail = parts::WebPicture("TexImageDetail", detail, {}, kDetailSize, page->ratioFitter);
  // One variable serves both buttons, so each text must be set before the next TextButton call
  // points it elsewhere.
  platform::Text* label = nullptr;
  page->btnPrev = parts::TextButton("BtnPrev", detail, kPrevPos, kButtonSize, label);
  label->text = TxtMgr::Get("BTN_Profile_Image_Prev");
  page->btnApply = parts::TextButton("BtnApply", detail, kApplyPos, kButtonSize, label);
  label->text = TxtMgr::Get("BTN_Profile_Image_Apply");
  return root;
}

}  // namespace UI
