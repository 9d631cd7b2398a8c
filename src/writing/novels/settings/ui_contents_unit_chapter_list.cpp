/*
 * Shows one chapter at a time in a list cell that is used again for other rows. OnUpdateScroll
 * takes the chapter out of the row and SetData picks the part that fits it, hiding the rest. The
 * buttons are subscribed once and read chapter_ when tapped, so they act on the chapter shown at
 * that moment. A tap has an effect only after SetButtonCallback has run and the owner has set
 * onClick or onClickDelete.
 */
#include "writing/novels/settings/ui_contents_unit_chapter_list.h"

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;
namespace parts = UI::parts;

// The height comes from kHeight, so the cell and the parts laid over its full size change
// together.
constexpr Vector2 kRowSize{1080, UI_ContentsUnit_ChapterList::kHeight};
constexpr Vector2 kButtonSize{200, 100};

void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

void SetText(platform::Text* text, const std::string& value) {
  if (text) text->text = value;
}

// A part with the number, the title and its button.
GameObject* TitledPart(const char* name, GameObject* parent, platform::Text*& no, platform::Text*& title,
                       platform::Button*& button, const char* buttonName, const char* buttonKey) {
  // The reference parameters are fields of the cell, so building the part also wires the cell to
  // it.
  GameObject* part = parts::Place(name, parent, {}, kRowSize);
  no = parts::Label("TxtNo", part, {-440, 0});
  title = parts::Label("TxtTitle", part, {-100, 0});
  platform::Text* label = nullptr;
  button = parts::TextButton(buttonName, part, {260, 0}, kButtonSize, label);
  label->text = TxtMgr::Get(buttonKey);
  // Hidden until SetData chooses it, because the parts lie on top of each other.
  part->SetActive(false);
  return part;
}

// A blocked chapter: the notice and its edit button.
GameObject* BlockPart(const char* name, GameObject* parent, platform::Text*& notice, platform::Button*& button) {
  GameObject* part = parts::Place(name, parent, {}, kRowSize);
  part->AddComponent<platform::Image>();
  notice = parts::Label("TxtNotice", part, {-100, 0});
  platform::Text* label = nullptr;
  button = parts::TextButton("BtnEdit", part, {260, 0}, kButtonSize, label);
  label->text = TxtMgr::Get("Btn_Chapter_Edit");
  part->SetActive(false);
  return part;
}

}  // namespace

// A null row is passed on as no chapter, so the cell shows its empty part instead of keeping the
// chapter of its earlier row.
void UI_ContentsUnit_ChapterList::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  SetData(data ? data->Data<ChapterStructure>() : nullptr);
}

void UI_ContentsUnit_ChapterList::SetData(const std::shared_ptr<ChapterStructure>& chapterData) {
  chapter_ = chapterData;
  SetShown(objDeletedOrWarning, false);
  // Without a chapter this falls back to 0, the value of an unblocked one. The chapter_ test in
  // each condition below keeps the chapter parts hidden in that case.
  const int block = chapter_ ? chapter_->block_type : kBlockNone;
  const bool finished = chapter_ && chapter_->finish_yn == kFinished;
  // A block kind this list does not know shows no part: none of another chapter this cell showed before.
  SetShown(objComplete, chapter_ && block == kBlockNone && finished);
  // A block wins over the finish flag: block_type 1 with finish_yn 1 shows only the automatic
  // block part. With block_type 0, a finish_yn other than 1 counts as still in writing.
  SetShown(objWriting, chapter_ && block == kBlockNone && !finished);
  SetShown(objAutoBlock, chapter_ && block == kBlockAuto);
  SetShown(objAdminBlock, chapter_ && block == kBlockAdmin);
  SetShown(objEmpty, !chapter_);
  // The texts keep their last values here, which is not seen because their parts have just been
  // hidden.
  if (!chapter_) return;
  if (block == kBlockAuto) SetText(txtAutoBlock, TxtMgr::Get("Desc_Block_Auto"));
  if (block == kBlockAdmin) SetText(txtAdminBlock, TxtMgr::Get("Desc_Block_Admin"));
  SetText(txtCompleteTitle, chapter_->chapter_title);
  SetText(txtWritingTitle, chapter_->chapter_title);
  const std::string no = platform::text::Format("{0}", chapter_->chapter_no);
  SetText(txtCompleteNo, no);
  SetText(txtWritingNo, no);
}

// The flag makes a repeated call do nothing; a second subscription would make one tap open the
// chapter twice.
void UI_ContentsUnit_ChapterList::SetButtonCallback() {
  if (buttonsBound_) return;
  buttonsBound_ = true;
  for (platform::Button* button : {btnCompleteEdit, btnContinue, btnAutoBlockEdit, btnAdminBlockEdit})
    if (button) button->onClick().Subscribe(lifetime(), [this] { Open(); });
  if (btnDelete)
    btnDelete->onClick().Subscribe(lifetime(), [this] {
      // ReturnCell clears chapter_, so a tap on a cell already given back asks for no deletion.
      if (chapter_ && onClickDelete) onClickDelete(chapter_->chapter_key);
    });
}

void UI_ContentsUnit_ChapterList::Open() {
  // The row's own copy: the list may show another chapter in this cell before the tap's work is done.
  if (chapter_ && onClick) onClick(ChapterStructure(*chapter_));
}

std::unique_ptr<GameObject> UI_ContentsUnit_ChapterList::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* cell = root->AddComponent<UI_ContentsUnit_ChapterList>();
  cell->objComplete = TitledPart("ObjComplete", root.get(), cell->txtCompleteNo, cell->txtCompleteTitle,
                                 cell->btnCompleteEdit, "BtnEdit", "Btn_Chapter_Edit");
  cell->objWriting = TitledPart("ObjWriting", root.get(), cell->txtWritingNo, cell->txtWritingTitle, cell->btnContinue,
                                "BtnContinue", "Btn_Chapter_Continue");
  // Nothing is put into this part, so a row without a chapter looks blank.
  cell->objEmpty = parts::Place("ObjEmpty", root.get(), {}, kRowSize);
  cell->objEmpty->SetActive(false);
  cell->objAutoBlock = BlockPart("ObjAutoBlock", root.get(), cell->txtAutoBlock, cell->btnAutoBlockEdit);
  cell->objAdminBlock = BlockPart("ObjAdminBlock", root.get(), cell->txtAdminBlock, cell->btnAdminBlockEdit);
  cell->objDeletedOrWarning = parts::Place("ObjDeletedOrWarning", root.get(), {}, kRowSize);
  cell->objDeletedOrWarning->SetActive(false);
  platform::Text* label = nullptr;
  // Only a chapter in writing is a temporary one the server can delete.
  cell->btnDelete = parts::TextButton("BtnDelete", cell->objWriting, {440, 0}, kButtonSize, label);
  label->text = TxtMgr::Get("Btn_Chapter_Delete");
  return root;
}

}  // namespace UI
