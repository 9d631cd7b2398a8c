/*
 * Shows a book in a search result row, or in an editable form when the book is flagged as coming
 * from the workroom. OnUpdateScroll keeps the book in Data, fills the texts and starts the cover
 * through JobLoad, while ReturnCell gives the cover back. A tap on the row counts only while Data
 * is set and the adult check lets it pass. The edit button reports the key with the cover texture
 * shown at that moment.
 */
#include "kit/reading/ui_contents_unit_search_book.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kSize{1000, 260};
constexpr Vector2 kCoverSize{170, 240};
constexpr Vector2 kTextSize{700, 40};
constexpr Vector2 kLevelSize{40, 40};
constexpr Vector2 kBadgeSize{60, 60};
constexpr float kTextX = 110;

}  // namespace

void UI_ContentsUnit_Search_Book::Awake() {
  LoopCellBase::Awake();
  if (objRestrict) objRestrict->SetActive(false);
  if (btnCell) btnCell->onClick().Subscribe(lifetime(), [this] { OnClickCell(); });
  if (btnEdit)
    btnEdit->onClick().Subscribe(lifetime(), [this] {
      if (onClickEdit) onClickEdit(bookKey, imgCover ? imgCover->texture : nullptr);
    });
}

void UI_ContentsUnit_Search_Book::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  if (ui) iWorldStorage = ui->GetWorld<IWorldStorage>();
}

// Data decides whether a tap counts, not bookKey, which keeps its old value when a row arrives
// without a book.
void UI_ContentsUnit_Search_Book::OnClickCell() {
  if (!Data) return;
  // The adult check shows its own popup when it refuses: nothing is asked then.
  if (iGame && !iGame->IsAllowAdultContents(Data->adult_type > 0, Data->nick_nm)) return;
  if (onClick) onClick(bookKey);
}

void UI_ContentsUnit_Search_Book::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  if (iUI) {
    // Each pointer is filled only if still missing, so a cell that never had InitAfterCreation
    // works too. This has to precede JobLoad, which loads through iWorldStorage.
    if (!iGameUI) iGameUI = iUI;
    if (!iGame) iGame = iUI;
    if (!iWorldStorage) iWorldStorage = iUI->GetWorld<IWorldStorage>();
  }
  std::shared_ptr<BookMainStructure> book = data ? data->Data<BookMainStructure>() : nullptr;
  // Stored before the early return, so that a row without a book clears the old one and its taps
  // are ignored.
  Data = book;
  if (!book) return;
  bookKey = book->book_key;
  if (textTitle) textTitle->text = book->book_nm;
  if (textWorldName) textWorldName->text = book->title;
  const bool fromWorkroom = book->isFromWorkroom;
  // All four are switched on every fill, since a reused cell may change form: the workroom form
  // trades level, summary and writer for the edit button.
  if (imgLevel) imgLevel->gameObject().SetActive(!fromWorkroom);
  if (textDescribe) textDescribe->gameObject().SetActive(!fromWorkroom);
  if (textWriterName) textWriterName->gameObject().SetActive(!fromWorkroom);
  if (btnEdit) btnEdit->gameObject().SetActive(fromWorkroom);
  if (!fromWorkroom) {
    if (textWriterName) {
      const bool blocked = book->user_block_type != 0;
      textWriterName->text = blocked ? TxtMgr::Get("Blocked_Nickname") : book->nick_nm;
      textWriterName->color.a = blocked ? kBlockedWriterAlpha : 1.f;
    }
    if (textDescribe) textDescribe->text = book->book_summary;
    if (imgLevel && iUI) imgLevel->sprite = iUI->GetUserGradeSprite(book->lv);
  }
  if (objAdult) objAdult->SetActive(book->adult_type > 0);
  JobLoad(book->illust_img_url);
}

void UI_ContentsUnit_Search_Book::JobLoad(const std::string& url) {
  // The lambda captures the fitter pointer by value and not the cell, and fits the ratio once
  // there is a picture to measure.
  poolUnit.Load(iWorldStorage, imgCover, url, kMaxImageSize, true, [fitter = ratioFitter](platform::RawImage&) {
    if (fitter) fitter->SetAspectRatioFitter();
  });
}

void UI_ContentsUnit_Search_Book::ReturnCell() { poolUnit.Return(); }

std::unique_ptr<GameObject> UI_ContentsUnit_Search_Book::BuildTemplate() {
  using parts::Label;
  using parts::Place;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  GameObject* r = root.get();
  auto* view = r->AddComponent<UI_ContentsUnit_Search_Book>();
  const float left = -kSize.x / 2;
  // With left at -500 the cover is centred at -405 and spans -490 to -320, a margin of 10 from the
  // row's edge.
  GameObject* cover = Place("ImgCover", r, {left + kCoverSize.x / 2 + 10, 0}, kCoverSize);
  view->imgCover = cover->AddComponent<platform::RawImage>();
  view->ratioFitter = cover->AddComponent<ImageAspectRatioFitter>();
  // A child of the cover, so the offset of 55, 90 counts from the cover's centre and puts the
  // badge in its upper right corner.
  view->objAdult = Place("ObjAdult", cover, {kCoverSize.x / 2 - 30, kCoverSize.y / 2 - 30}, kBadgeSize);
  view->objAdult->SetActive(false);
  // Each text line is 700 wide around x 110, so it runs from -240 to 460, clear of the cover.
  auto line = [&](const char* name, float y) {
    platform::Text* text = Label(name, r, {kTextX, y});
    text->transform().sizeDelta = kTextSize;
    return text;
  };
  view->textWorldName = line("TxtWorldName", 90);
  view->textTitle = line("TxtTitle", 40);
  // Works out to x -220, which is the left end of the writer's line, at the same height.
  view->imgLevel =
      Place("ImgLevel", r, {kTextX - kTextSize.x / 2 + 20, -10}, kLevelSize)->AddComponent<platform::Image>();
  view->textWriterName = line("TxtWriterName", -10);
  view->textDescribe = line("TxtDescribe", -70);
  // Over the texts, so that a tap anywhere on the row reaches it; the edit button stands above it.
  view->btnCell = Place("BtnCell", r, {}, kSize)->AddComponent<platform::Button>();
  view->btnEdit = Place("BtnEdit", r, {kSize.x / 2 - 60, 0}, {100, 100})->AddComponent<platform::Button>();
  // Hidden here, not on waking: a cell wakes when first shown, after its row may have shown the button.
  view->btnEdit->gameObject().SetActive(false);
  // Spans the whole row and is added after both buttons, so it lies above them; Awake hides it.
  view->objRestrict = Place("ObjRestrict", r, {}, kSize);
  view->textRestrict = Label("TxtRestrict", view->objRestrict);
  return root;
}

}  // namespace UI
