#include "writing/editor/legacy/ui_page_book_add.h"

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/book_insert.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "writing/editor/legacy/ui_contents_writing_new_book.h"

namespace {

constexpr platform::Vector2 kNextSize{900, 120};

// The part after the last path separator.
std::string FileNameOf(const std::string& path) {
  const size_t at = path.find_last_of("/\\");
  return at == std::string::npos ? path : path.substr(at + 1);
}

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Page_Book_Add::Awake() {
  Base::Awake();
  // Bound for as long as the page lives; InitPage only hands it the draft and the receiver.
  if (btnNext) btnNext->onClick().Subscribe(lifetime(), [this] { OnClickNext(); });
}

void UI_Page_Book_Add::InitPage(IGameUI* iUI, IWorldUser* user, const std::vector<IllustUrlStructure>& illustUrls,
                                OnNext onNext, std::function<void()> /*onClosePage*/) {
  iUI_ = iUI;
  user_ = user;
  onNext_ = std::move(onNext);
  handedOver_ = false;
  if (uiTopBar) {
    uiTopBar->Initialize(iUI);
    uiTopBar->SetData_LeftTextTitleOnly(TxtMgr::Get("Page_Book_Cover_Upload_Title"), true);
    uiTopBar->onClose = [this] {
      if (iUI_) iUI_->DestroyUI(this);
    };
  }
  if (uiWritingNew1)
    uiWritingNew1->InitUI(user, iUI, illustUrls, [this] {
      if (uiWritingNew1) uiWritingNew1->SetInitCoverImageState();
    });
}

void UI_Page_Book_Add::OnClickNext() {
  // Without a draft there is nothing to hand the choice to; the page stays for the close button.
  std::shared_ptr<::BookInsert> draft = user_ ? user_->BookInsert() : nullptr;
  if (handedOver_ || !draft || !uiWritingNew1) return;
  handedOver_ = true;
  auto [isMyImage, url, texture] = uiWritingNew1->GetSendData();
  if (!url.empty()) {
    draft->isMyCover = isMyImage;
    draft->tex = texture;
    if (isMyImage) {
      // A picture from the gallery travels as the texture: its local file path is no storage address. The
      // draft's own uploaded cover, chosen again, keeps its address.
      if (url != draft->req.illust_img_url) draft->req.illust_img_url.clear();
    } else {
      draft->req.illust_img_url =
          url.find(kBookIllustPath) != std::string::npos ? url : std::string(kBookIllustPath) + "/" + FileNameOf(url);
    }
  }
  // Without a choice the draft keeps the cover it had.
  if (onNext_) onNext_(draft->tex);
  if (iUI_) iUI_->DestroyUI(this);
}

std::unique_ptr<GameObject> UI_Page_Book_Add::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Book_Add>();
  page->uiTopBar = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "UiTopBar");
  page->uiWritingNew1 =
      root->Adopt(UI_Contents_Writing_New_Book::BuildTemplate())->GetComponent<UI_Contents_Writing_New_Book>();
  platform::Text* label = nullptr;
  page->btnNext = parts::TextButton("BtnNext", root.get(), {0, -800}, kNextSize, label);
  return root;
}

}  // namespace UI
