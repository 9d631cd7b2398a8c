/*
 * Draws one chapter row from its cell data and passes on taps. OnUpdateScroll lets through only
 * rows that hold a chapter, and SetData then sets the marks anew, so that a reused cell carries
 * nothing over from its last chapter. SetRead and SetPaid change single marks later without
 * touching the row's data. The pay state is not stored: ShouldPaid reads it back from the marks.
 */
#include "reading/ui_contents_unit_novel_chapter.h"

#include <string>

#include "app/views/card_parts.h"
#include "app/views/template_parts.h"
#include "content/tables/table_color.h"
#include "content/texts/txt_mgr.h"
#include "reading/chapter_page_cell_data.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr const char* kDisableColor = "#c3c3c3";
constexpr platform::Color kBlack{0, 0, 0, 1};
constexpr float kWidth = 1080;
constexpr Vector2 kMarkSize{48, 48};
constexpr Vector2 kNoticeSize{400, 40};

// Accepts null, so a view that lacks some of the marks still works.
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void UI_ContentsUnit_Novel_Chapter::Awake() {
  LoopCellBase::Awake();
  // The default in the header stays if the text cannot be parsed. Both are the same grey: c3 is
  // 195, and 195 / 255 is about 0.765.
  if (std::optional<platform::Color> color = ParseTableColor(kDisableColor)) COLOR_DISABLE = *color;
  if (textRestrictAuto) textRestrictAuto->text = TxtMgr::Get("Desc_Block_Auto");
  if (textRestrictAdmin) textRestrictAdmin->text = TxtMgr::Get("Desc_Block_Admin");
  if (btnView)
    btnView->onClick().Subscribe(lifetime(), [this] {
      // Called through a copy, so the handler may replace onClickView while it runs.
      if (auto view = onClickView) view(*this);
    });
}

bool UI_ContentsUnit_Novel_Chapter::ShouldPaid() const {
  // Both marks must be tested. SetData hides only objPay for a free chapter and leaves objPayOn as
  // it was, so objPayOn alone could report a free chapter as one to pay for.
  return objPay && objPay->activeSelf() && objPayOn && objPayOn->activeSelf();
}

void UI_ContentsUnit_Novel_Chapter::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  // The cast gives null for an empty row as well as for a row of another type.
  auto row = std::dynamic_pointer_cast<ChapterPageCellData>(data);
  // A leading row has no chapter and is shown by its own block.
  if (!row || !row->chapterData) return;
  SetData(*row);
  gameObject().SetActive(true);
}

void UI_ContentsUnit_Novel_Chapter::SetData(const ChapterPageCellData& row) {
  if (!row.chapterData) return;
  const ChapterStructure& chapter = *row.chapterData;
  chapterKey_ = chapter.chapter_key;
  chapterNo_ = chapter.chapter_no;
  if (txtChapterNum) txtChapterNum->text = std::to_string(chapter.chapter_no);
  if (txtChapterDate) txtChapterDate->text = row.date;

  // With minPaidChapterNo at 4, chapters 1 to 3 are free and chapter 4 is the first to carry the
  // pay mark.
  const bool free = chapter.chapter_no < row.minPaidChapterNo;
  SetShown(objPay, !free);
  if (!free) {
    // Two fields with similar names are used here: chapter_read at 1 means bought, while
    // chapter_read_view at 1 sets the read mark.
    const bool bought = chapter.chapter_read == 1;
    SetShown(objPayOff, bought);
    SetShown(objPayOn, !bought);
  }
  SetRead(chapter.chapter_read_view == 1);
  SetShown(objHasImage, chapter.upload_chk == 1);
  // 0 hides the vote mark, 1 shows its on face and 2 its off face. A higher value shows the mark's
  // parent with neither face.
  SetShown(objVote, chapter.vote_chk >= 1);
  SetShown(objVoteOn, chapter.vote_chk == 1);
  SetShown(objVoteOff, chapter.vote_chk == 2);
  // Any block type other than 0 counts, for the writer too, even one that has no notice of its own
  // below.
  isRestricted_ = chapter.block_type != 0;

  // Starts from black each time, so the grey of a blocked chapter does not stay on a reused cell.
  platform::Color color = kBlack;
  std::string title = chapter.chapter_title;
  if (row.isMyself) {
    SetShown(objRestrictAuto, chapter.block_type == 1);
    SetShown(objRestrictAdmin, chapter.block_type == 2);
  } else {
    SetShown(objRestrictAuto, false);
    SetShown(objRestrictAdmin, false);
    if (isRestricted_) {
      // ChapterTitle() reads the label, so for such a row it returns this notice and not the
      // chapter's own title.
      title = TxtMgr::Get("Blocked_Chapter");
      color = COLOR_DISABLE;
    }
  }
  if (txtChapterTitle) {
    txtChapterTitle->text = title;
    txtChapterTitle->color = color;
  }
  if (txtChapterNum) txtChapterNum->color = color;
}

// ShouldPaid() is false after this. The chapter record is not changed, so the next SetData decides
// again from chapter_read.
void UI_ContentsUnit_Novel_Chapter::SetPaid() {
  SetShown(objPay, true);
  SetShown(objPayOn, false);
  SetShown(objPayOff, true);
}

void UI_ContentsUnit_Novel_Chapter::SetRead(bool isRead) { SetShown(objRead, isRead); }

std::unique_ptr<GameObject> UI_ContentsUnit_Novel_Chapter::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kWidth, kRowHeight};
  auto* unit = root->AddComponent<UI_ContentsUnit_Novel_Chapter>();
  GameObject* r = root.get();
  GameObject* button = parts::Place("BtnView", r, {}, {kWidth, kRowHeight});
  button->AddComponent<platform::Image>();
  unit->btnView = button->AddComponent<platform::Button>();
  unit->txtChapterNum = parts::Label("TxtChapterNum", r, {-460, 20});
  unit->txtChapterTitle = parts::Label("TxtChapterTitle", r, {-100, 20});
  unit->txtChapterDate = parts::Label("TxtChapterDate", r, {-100, -40});
  unit->objRead = &parts::Icon("ObjRead", r, {300, 20}, kMarkSize)->gameObject();
  unit->objHasImage = &parts::Icon("ObjHasImage", r, {360, 20}, kMarkSize)->gameObject();
  unit->objPay = parts::Place("ObjPay", r, {460, 20}, kMarkSize);
  unit->objPayOn = &parts::Icon("ObjPayOn", unit->objPay, {}, kMarkSize)->gameObject();
  unit->objPayOff = &parts::Icon("ObjPayOff", unit->objPay, {}, kMarkSize)->gameObject();
  unit->objVote = parts::Place("ObjVote", r, {420, -40}, kMarkSize);
  unit->objVoteOn = &parts::Icon("ObjVoteOn", unit->objVote, {}, kMarkSize)->gameObject();
  unit->objVoteOff = &parts::Icon("ObjVoteOff", unit->objVote, {}, kMarkSize)->gameObject();
  // The two notices can share one place because a block type of 1 or 2 shows just one of them.
  unit->objRestrictAuto = parts::Place("ObjRestrictAuto", r, {200, -40}, kNoticeSize);
  unit->textRestrictAuto = parts::Label("TextRestrictAuto", unit->objRestrictAuto);
  unit->objRestrictAdmin = parts::Place("ObjRestrictAdmin", r, {200, -40}, kNoticeSize);
  unit->textRestrictAdmin = parts::Label("TextRestrictAdmin", unit->objRestrictAdmin);
  // The marks stay hidden until SetData turns them on. The faces inside objPay and objVote are not
  // listed, as their hidden parents cover them.
  for (GameObject* hidden :
       {unit->objRead, unit->objHasImage, unit->objPay, unit->objVote, unit->objRestrictAuto, unit->objRestrictAdmin})
    hidden->SetActive(false);
  return root;
}

}  // namespace UI
