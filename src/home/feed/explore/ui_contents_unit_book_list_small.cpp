/*
 * Shows one book as a row and reports its key when tapped. Both SetData overloads go through Fill
 * for the shared parts and then decide between the grade icon and the service's mark.
 * InitAfterCreation has to come before SetData, because Fill loads the cover through the storage
 * found there. Fill also keeps the key, adult flag and writer's name that a later tap needs.
 */
#include "home/feed/explore/ui_contents_unit_book_list_small.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "platform/scene/game_object.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr platform::Vector2 kSize{1000, 102};
constexpr platform::Vector2 kCoverSize{72, 100};
constexpr platform::Vector2 kIconSize{30, 30};

}  // namespace

void UI_ContentsUnit_Book_List_Small::Awake() {
  LoopCellBase::Awake();
  // Tints the cover until a picture is loaded into it.
  if (imgBookCover) imgBookCover->color = Common::Globals::IMG_LOADING_COLOR;
  if (btnMain) btnMain->onClick().Subscribe(lifetime(), [this] { OnClickMain(); });
}

void UI_ContentsUnit_Book_List_Small::OnClickMain() {
  // The adult check comes before the callback and gets the writer's name, by which a reader's own
  // book can be let through. Without a game the tap is dropped.
  if (!iGame || !iGame->IsAllowAdultContents(isAdult, nickName)) return;
  if (onClick) onClick(BookKey);
}

void UI_ContentsUnit_Book_List_Small::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  if (ui) iWorldStorage = ui->GetWorld<IWorldStorage>();
}

void UI_ContentsUnit_Book_List_Small::Fill(const BookMainStructure& data) {
  BookKey = data.book_key;
  // Any positive type counts as adult: 2 gives true, 0 gives false.
  isAdult = data.adult_type > 0;
  // Keeps the real name even when the writer is blocked and the label shows a replacement, since
  // the tap check needs the real one.
  nickName = data.nick_nm;
  // The callback holds a copy of the fitter pointer, not the row, and refits the cover once the
  // new picture's proportions are known.
  poolUnit.Load(iWorldStorage, imgBookCover, data.illust_img_url, kMaxImageSize, true,
                [fitter = ratioFitter](platform::RawImage&) {
                  if (fitter) fitter->SetAspectRatioFitter();
                });
  if (txtTitle) txtTitle->text = data.book_nm;
  if (txtWriter) {
    const bool blocked = data.user_block_type != 0;
    txtWriter->text = blocked ? TxtMgr::Get("Blocked_Nickname") : data.nick_nm;
    // Alpha is set in both cases, so a row that showed a blocked writer at 0.3 returns to 1 on its
    // next fill.
    txtWriter->color.a = blocked ? kBlockedWriterAlpha : 1.f;
  }
  if (txtSummary) txtSummary->text = data.book_summary;
  if (objAdult) objAdult->SetActive(isAdult);
}

void UI_ContentsUnit_Book_List_Small::SetData(const BookStructure& data) {
  BookMainStructure book = data.ToBookMainStructure();
  // Carried over by hand after the conversion, because Fill reads it to choose the writer's label.
  book.user_block_type = data.user_block_type;
  Fill(book);
  if (imgGrade) {
    // Switched on again because the other overload may have hidden it for an original book.
    imgGrade->gameObject().SetActive(true);
    imgGrade->sprite = iGameUI ? iGameUI->GetUserGradeSprite(data.lv) : nullptr;
  }
  if (objFmIcon) objFmIcon->SetActive(false);
}

void UI_ContentsUnit_Book_List_Small::SetData(const BookMainStructure& data) {
  Fill(data);
  const bool original = data.original_type == 1;
  if (imgGrade) {
    imgGrade->gameObject().SetActive(!original);
    if (!original) imgGrade->sprite = iGameUI ? iGameUI->GetUserGradeSprite(data.lv) : nullptr;
  }
  if (objFmIcon) objFmIcon->SetActive(original);
}

// Gives the cover back to the pool when the row goes away.
void UI_ContentsUnit_Book_List_Small::OnDestroy() { poolUnit.Return(); }

std::unique_ptr<GameObject> UI_ContentsUnit_Book_List_Small::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* cell = root->AddComponent<UI_ContentsUnit_Book_List_Small>();
  GameObject* main = parts::Place("BtnMain", root.get(), {}, kSize);
  main->AddComponent<platform::Image>();
  cell->btnMain = main->AddComponent<platform::Button>();
  // Positions count from the centre, so the left edge is -500 and the cover's centre is -500 + 36
  // = -464.
  const float left = -kSize.x / 2;
  GameObject* cover = parts::Place("ImgBookCover", root.get(), {left + kCoverSize.x / 2, 0}, kCoverSize);
  cell->imgBookCover = cover->AddComponent<platform::RawImage>();
  cell->ratioFitter = cover->AddComponent<ImageAspectRatioFitter>();
  // Gives -500 + 72 + 20 + 300 = -108, the shared x of the title, summary and writer.
  const float textX = left + kCoverSize.x + 20 + 300;
  cell->txtTitle = parts::Label("TxtTitle", root.get(), {textX, 30});
  cell->txtSummary = parts::Label("TxtSummary", root.get(), {textX, 0});
  cell->imgGrade =
      parts::Place("ImgGrade", root.get(), {left + kCoverSize.x + 35, -30}, kIconSize)->AddComponent<platform::Image>();
  // Takes the same place as the grade icon, which works because the overloads show only one of the
  // two.
  cell->objFmIcon = parts::Place("ObjFmIcon", root.get(), {left + kCoverSize.x + 35, -30}, kIconSize);
  cell->objFmIcon->AddComponent<platform::Image>();
  cell->objFmIcon->SetActive(false);
  cell->txtWriter = parts::Label("TxtWriter", root.get(), {textX, -30});
  cell->objAdult = parts::Place("ObjAdult", root.get(), {left + 20, kCoverSize.y / 2 - 20}, kIconSize);
  cell->objAdult->AddComponent<platform::Image>();
  cell->objAdult->SetActive(false);
  return root;
}

UI_ContentsUnit_Book_List_Small* UI_ContentsUnit_Book_List_Small::BuildUnder(GameObject* parent, std::string name) {
  return BuildUnderParent<UI_ContentsUnit_Book_List_Small>(parent, std::move(name));
}

}  // namespace UI
