/*
 * Shows one book in a reusable tile and loads its cover late, so that cells merely passing by need
 * not ask for an image. SetItem fills the texts, gives back the old cover and notes the new
 * address as due. Update then waits a frame, checks each frame whether the cover lies over the
 * page, and asks for it once. ClearCover is the shared way back to the empty look, used for a new
 * book, a returned cell and disposal.
 */
#include "kit/writing/ui_contents_unit_writing_list.h"

#include <utility>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr platform::Vector2 kCoverSize{160, 220};
// The cover's centre, 20 units in from the tile's left edge: -500 + 80 + 20 = -400.
constexpr float kCoverLeft = -UI_ContentsUnit_Writing_List::kSize.x / 2 + kCoverSize.x / 2 + 20;
constexpr platform::Vector2 kAdultSize{48, 48};
// Frames a set book waits before its cover may be asked, so that the list has placed the cell.
constexpr int kFramesBeforeCover = 1;

}  // namespace

void UI_ContentsUnit_Writing_List::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (ui) iStorage = ui->GetWorld<IWorldStorage>();
  if (txtProgressing) txtProgressing->text = TxtMgr::Get("Writing_Episode");
}

void UI_ContentsUnit_Writing_List::SetItem(const std::shared_ptr<BookScrollData>& row) {
  if (!row) return;
  bookData = row;
  const BookStructure& book = row->bookData;
  if (txtTitle) txtTitle->text = book.book_nm;
  if (txtProgressing) txtProgressing->gameObject().SetActive(book.writing_status == 0);
  if (objAdult) objAdult->SetActive(book.adult_type > 0);
  // The cover of the book shown before goes back now; one still on its way goes back when it comes.
  ClearCover();
  // This must follow ClearCover, which resets the due flag; the other way round the new cover
  // would never be asked.
  coverUrl_ = book.illust_img_url;
  isCoverDue_ = ETCExtension::HasVaue(coverUrl_);
  framesSinceSet_ = 0;
}

void UI_ContentsUnit_Writing_List::SetOnClick(std::function<void(const std::shared_ptr<BookScrollData>&)> onClick) {
  if (!btnSelect || !onClick) return;
  // The row is read at the tap, not at the binding, so a reused tile passes the book it shows now.
  btnSelect->onClick().Subscribe(lifetime(), [this, onClick = std::move(onClick)] { onClick(bookData); });
}

void UI_ContentsUnit_Writing_List::ClearCover() {
  poolUnit.Return();
  isCoverDue_ = false;
  if (imgCover) imgCover->color = Common::Globals::IMG_LOADING_COLOR;
}

bool UI_ContentsUnit_Writing_List::LiesOverPage() const {
  // Without a page or a cover frame the answer is no, which leaves the cover due and the test
  // repeated on the next Update.
  if (!iGameUI || !rtMyCover) return false;
  return RectTransformExtensions::Overlaps(*rtMyCover, iGameUI->PageRectTransform());
}

void UI_ContentsUnit_Writing_List::Update() {
  if (!isCoverDue_ || Disposed()) return;
  // The first Update after a set only raises the count from 0 to 1; the second is the first that
  // may ask.
  if (framesSinceSet_ < kFramesBeforeCover) {
    ++framesSinceSet_;
    return;
  }
  if (!LiesOverPage()) return;
  // Cleared before the load starts, so later frames do not ask for the same cover again.
  isCoverDue_ = false;
  // The slot drops an arrival for a book set earlier, and one for a tile that is gone.
  poolUnit.Load(iStorage, imgCover, coverUrl_, kMaxImageSize, false, [fitter = ratioFitter](platform::RawImage&) {
    if (fitter) fitter->SetAspectRatioFitter();
  });
}

void UI_ContentsUnit_Writing_List::Dispose(bool disposing) {
  // OnDestroy also comes through here, so a tile already disposed by hand returns at once.
  if (Disposed()) return;
  if (disposing) ClearCover();
  Base::Dispose(disposing);
}

void UI_ContentsUnit_Writing_List::OnDestroy() { Dispose(true); }

void UI_ContentsUnit_Writing_List::ScrollToTop() {
  Debug::LogError("UI_ContentsUnit_Writing_List.ScrollToTop is not implemented");
}

std::unique_ptr<GameObject> UI_ContentsUnit_Writing_List::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* tile = root->AddComponent<UI_ContentsUnit_Writing_List>();
  GameObject* select = parts::Place("BtnSelect", root.get(), {}, kSize);
  select->AddComponent<platform::Image>();
  tile->btnSelect = select->AddComponent<platform::Button>();
  GameObject* frame = parts::Place("MyCover", root.get(), {kCoverLeft, 0}, kCoverSize);
  tile->rtMyCover = &frame->transform();
  GameObject* cover = parts::Place("ImgCover", frame, {}, kCoverSize);
  tile->imgCover = cover->AddComponent<platform::RawImage>();
  tile->imgCover->color = Common::Globals::IMG_LOADING_COLOR;
  tile->ratioFitter = cover->AddComponent<ImageAspectRatioFitter>();
  // The mark sits inside the cover's top right corner: x is 80 - 24 = 56, flush with the right
  // edge, and y is 110 - 30 = 80, which leaves 6 units above it.
  GameObject* adult =
      parts::Place("ObjAdult", frame, {kCoverSize.x / 2 - kAdultSize.x / 2, kCoverSize.y / 2 - 30}, kAdultSize);
  adult->AddComponent<platform::Image>();
  adult->SetActive(false);
  tile->objAdult = adult;
  // Counted from the cover's right edge: -400 + 80 + 40 = -280.
  const float textLeft = kCoverLeft + kCoverSize.x / 2 + 40;
  tile->txtTitle = parts::Label("TxtTitle", root.get(), {textLeft, 40});
  tile->txtProgressing = parts::Label("TxtProgressing", root.get(), {textLeft, -40});
  return root;
}

}  // namespace UI
