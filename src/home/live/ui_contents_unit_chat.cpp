/*
 * Shows one row of a live chat in a recycled list cell, as the user's own line, another user's
 * line or a guide text when the row has no data. OnUpdateScroll picks one of the three, fills it
 * and releases the portrait of the row shown before. ShowContent is kept apart from the other
 * labels so that a change of block state can redraw the text alone. FitHeight then copies the
 * height of the visible variant to the cell, and LateUpdate repeats that each frame.
 */
#include "home/live/ui_contents_unit_chat.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/main_list_messages.h"
#include "platform/text/format.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

// Template values.
constexpr float kCellWidth = 1000;
// Serves both as the content label's initial height and as the least height FitHeight reserves for
// the text.
constexpr float kHeaderHeight = 50;
constexpr float kContentTop = 60;
constexpr float kBottomPadding = 20;
constexpr float kGuideHeight = 120;
constexpr Vector2 kPortraitSize{80, 80};
constexpr Vector2 kGradeSize{40, 40};
constexpr Vector2 kMenuSize{60, 60};
constexpr Vector2 kLabelSize{200, 40};
constexpr float kContentWidth = 760;
constexpr int kFontSize = 26;
constexpr platform::Color kContentColor{0, 0, 0, 1};

// A layout of one line: grade, level, nickname and date along its top, the content below them, and the
// rectangle whose height the cell takes.
UI_ContentsUnit_Chat::Layout BuildLayout(const char* name, GameObject* root, float left) {
  // With left at 0 the grade, level, nickname and date start at offsets 0, 40, 240 and 440; with
  // left at 80 each moves 80 to the right.
  UI_ContentsUnit_Chat::Layout l;
  l.root = GameObject::Create(name, root);
  l.root->transform().Stretch();
  l.imgGrade = parts::Icon("ImgGrade", l.root, {left, 0}, kGradeSize);
  l.txtLevel = parts::SizedLabel("TxtLevel", l.root, {left + kGradeSize.x, 0}, kLabelSize);
  l.txtNickname = parts::SizedLabel("TxtNickname", l.root, {left + kGradeSize.x + kLabelSize.x, 0}, kLabelSize);
  l.txtDate = parts::SizedLabel("TxtDate", l.root, {left + kGradeSize.x + 2 * kLabelSize.x, 0}, kLabelSize);
  l.txtContent = parts::SizedLabel("TxtContent", l.root, {left, -kContentTop}, {kContentWidth, kHeaderHeight});
  for (platform::Text* label : {l.txtLevel, l.txtNickname, l.txtDate, l.txtContent}) label->fontSize = kFontSize;
  l.rtfResize = &parts::Place("RtfResize", l.root, {}, {kCellWidth, kContentTop + kHeaderHeight})->transform();
  return l;
}

}  // namespace

void UI_ContentsUnit_Chat::Awake() {
  LoopCellBase::Awake();
  if (btnMenu_Other)
    btnMenu_Other->onClick().Subscribe(lifetime(), [this] {
      // Reads data_ at click time, because a recycled cell keeps this one subscription while its
      // rows change.
      if (data_ && onClickMenu) onClickMenu(data_->live_key);
    });
}

void UI_ContentsUnit_Chat::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  // Needed before a portrait can load through the pool; without a UI the storage is set to null.
  poolUnit.SetStorage(ui ? ui->GetWorld<IWorldStorage>() : nullptr);
}

void UI_ContentsUnit_Chat::OnDestroy() {
  // The portrait goes back to the pool before the base class tears the cell down.
  ReturnPortrait();
  LoopCellBase::OnDestroy();
}

void UI_ContentsUnit_Chat::OnUpdateScroll(int idx, const CellRow& row, IGameUI*) {
  index = idx;
  data_ = row ? row->Data<Home_LiveStructure>() : nullptr;
  // A null row and a row without a chat record both end here and show the guide. Both line layouts
  // are switched off, since the recycled cell may still show either one.
  if (!data_) {
    ReturnPortrait();
    isMyself = false;
    objOwn.root->SetActive(false);
    objOther.root->SetActive(false);
    if (rtfResize_Guide) rtfResize_Guide->gameObject().SetActive(true);
    FitHeight();
    return;
  }
  isMyself = data_->isMyself_Mod;
  if (rtfResize_Guide) rtfResize_Guide->gameObject().SetActive(false);
  objOwn.root->SetActive(isMyself);
  objOther.root->SetActive(!isMyself);
  if (isMyself) {
    ReturnPortrait();
    ShowLine(objOwn, *data_);
  } else {
    // The previous row's picture is released first, so it cannot stay visible under the new
    // writer's name while the next one loads.
    ReturnPortrait();
    if (!Common::Globals::ImageUrl().empty()) {
      // The ratio is fitted in the callback because ReturnPortrait has just put the default ratio
      // back.
      poolUnit.Load(imgPortrait, data_->profile_url, Ref(), kPortraitMaxSize, [this] {
        if (fitterPortrait) fitterPortrait->SetAspectRatioFitter();
      });
    } else if (imgPortrait) {
      // Without an image host there is nothing to load, so the default picture is shown at once.
      // White removes the loading tint that the template gave the image.
      imgPortrait->texture = texDefaultPortrait;
      imgPortrait->color = platform::Color::White();
    }
    ShowLine(objOther, *data_);
  }
  ShowContent();
  FitHeight();
}

void UI_ContentsUnit_Chat::ShowLine(Layout& layout, const Home_LiveStructure& line) {
  if (layout.imgGrade && iGameUI) layout.imgGrade->sprite = iGameUI->GetUserGradeSprite(line.lv);
  if (layout.txtLevel) layout.txtLevel->text = platform::text::Format("Lv.{0}", line.lv);
  if (layout.txtNickname) layout.txtNickname->text = line.nick_nm;
  if (layout.txtDate) layout.txtDate->text = line.date_Mod;
}

void UI_ContentsUnit_Chat::ShowContent() {
  if (!data_) return;
  // Relies on isMyself matching data_, which OnUpdateScroll ensures by setting both before it
  // calls this.
  Layout& layout = isMyself ? objOwn : objOther;
  const bool blocked = data_->block_type > 0;
  if (layout.txtContent) {
    // A blocked line keeps its place in the list but shows a fixed message in its own colour. Both
    // text and colour are set in either case, so unblocking restores them.
    layout.txtContent->text = blocked ? TxtMgr::Get("Blocked_Live_Msg") : data_->content;
    layout.txtContent->color = blocked ? COLOR_BLOCKED : kContentColor;
  }
  if (!isMyself && btnMenu_Other) btnMenu_Other->gameObject().SetActive(!blocked);
}

void UI_ContentsUnit_Chat::UpdateBlockState(int block_type) {
  if (!data_ || data_->block_type == block_type) return;
  // Stored before the redraw because ShowContent reads the state from data_. The height is not
  // adjusted here; LateUpdate takes care of it when the replaced text is taller or shorter.
  data_->block_type = block_type;
  ShowContent();
}

void UI_ContentsUnit_Chat::ReturnPortrait() {
  poolUnit.Return(imgPortrait);
  if (fitterPortrait) fitterPortrait->SetDefaultRatio();
}

// Once per frame, after the rows were set: the text may have changed its height.
void UI_ContentsUnit_Chat::LateUpdate() { FitHeight(); }

void UI_ContentsUnit_Chat::FitHeight() {
  platform::RectTransform* resize = rtfResize_Guide;
  // Without a record, or with a key of 0 or less, the guide's rectangle decides the height.
  if (data_ && data_->live_key > 0) {
    Layout& layout = isMyself ? objOwn : objOther;
    resize = layout.rtfResize;
    // A text 130 high gives 60 + 130 + 20 = 210; one only 30 high is raised to 50 and gives 130.
    if (resize && layout.txtContent)
      resize->sizeDelta.y =
          kContentTop + std::max(kHeaderHeight, layout.txtContent->preferredHeight()) + kBottomPadding;
  }
  if (!resize) return;
  const float height = resize->sizeDelta.y;
  // Runs every frame, so the size is written only when it differs.
  if (transform().sizeDelta.y != height) transform().sizeDelta.y = height;
}

std::unique_ptr<GameObject> UI_ContentsUnit_Chat::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kCellWidth, kGuideHeight};
  auto* cell = root->AddComponent<UI_ContentsUnit_Chat>();
  GameObject* r = root.get();

  // Own lines start at the left edge; the other layout starts 80 further right, leaving room for
  // the portrait.
  cell->objOwn = BuildLayout("ObjOwn", r, 0);
  cell->objOther = BuildLayout("ObjOther", r, kPortraitSize.x);
  cell->imgPortrait =
      parts::WebPicture("ImgPortrait", cell->objOther.root, {0, 0}, kPortraitSize, cell->fitterPortrait);
  cell->imgPortrait->color = Common::Globals::IMG_LOADING_COLOR;
  // At the line's right edge; places are measured from its centre.
  GameObject* menu = parts::Place("BtnMenu_Other", cell->objOther.root, {(kCellWidth - kMenuSize.x) / 2, 0}, kMenuSize);
  // Centred at (1000 - 60) / 2 = 470, the button ends at 500, which is half the cell's width.
  menu->AddComponent<platform::Image>();
  cell->btnMenu_Other = menu->AddComponent<platform::Button>();

  GameObject* guide = parts::Place("RtfResize_Guide", r, {}, {kCellWidth, kGuideHeight});
  cell->rtfResize_Guide = &guide->transform();
  cell->txtGuide = parts::SizedLabel("TxtGuide", guide, {}, {kCellWidth, kGuideHeight});
  cell->txtGuide->fontSize = kFontSize;
  cell->txtGuide->text = TxtMgr::Get("Live_Guide_Cell");
  return root;
}

}  // namespace UI
