/*
 * Shows one history record in a reusable list row. OnUpdateScroll keeps a shared pointer to the
 * record in Data, rents its picture and fills the texts and the answered mark. A tap hands the row
 * itself to onClick, whose receiver can read Data from it. While Data is empty, taps are ignored.
 * OnDestroy gives the picture back.
 */
#include "economy/support/ui_contents_unit_support_list.h"

#include <string>

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/scene/layout_element.h"
#include "platform/text/date_format.h"
#include "platform/text/date_time_reader.h"
#include "platform/text/format.h"

namespace UI {

namespace {
// Serves as both the rect's height and the preferred height that a layout group reads, which keeps
// the two equal.
constexpr float kRowHeight = 240;
constexpr int kAnswered = 1;
constexpr int kNotAnswered = 0;
}  // namespace

void UI_ContentsUnit_Support_List::Awake() {
  LoopCellBase::Awake();
  if (btnMain)
    btnMain->onClick().Subscribe(lifetime(), [this] {
      if (Data && onClick) onClick(this);
    });
}

void UI_ContentsUnit_Support_List::OnUpdateScroll(int idx, const CellRow& data, IGameUI* ui) {
  index = idx;
  // A null cell and a null payload both end in the error branch.
  std::shared_ptr<HeartListStructure> record = data ? data->Data<HeartListStructure>() : nullptr;
  if (!record) {
    // Without this, a tap on the reused row would still open the record it showed before.
    Data.reset();
    Debug::LogError(platform::text::Format("invalid data~! - [{0}]", {idx}));
    return;
  }
  Data = record;
  // Show first returns the previous picture, so a reused row holds no more than one. With no ui
  // the storage is null and no picture is rented.
  image_.Show(ui ? ui->GetWorld<IWorldStorage>() : nullptr, imgItem, record->img_url, Ref());
  if (txtName) {
    // Any non-zero user_block_type hides the nickname behind the Blocked_Nickname text; the "To. "
    // or "From. " prefix stays.
    const bool blocked = record->user_block_type != 0;
    txtName->text =
        std::string(record->isSend ? "To. " : "From. ") + (blocked ? TxtMgr::Get("Blocked_Nickname") : record->nick_nm);
    // Written in both cases because rows are reused: without the 1.0, a row that had shown a
    // blocked user would stay at 0.3 for the next record.
    txtName->color.a = blocked ? kBlockedAlpha : 1.0f;
  }
  if (txtPrice) txtPrice->text = platform::text::Format("{0:N0}", record->coin);
  if (record->accetp_type == kAnswered) {
    if (txtStatus) txtStatus->text = TxtMgr::Get("Support_Read");
    if (objRead) objRead->SetActive(true);
    if (objNotRead) objNotRead->SetActive(false);
    // The emoticon value is a key into the ui data table; the row found there names the sprite,
    // and ui supplies it.
    if (auto row = DataManager::Instance().uiData().Get(record->emoticon)) {
      if (imgEmoticon && ui) imgEmoticon->sprite = ui->GetSprite(std::string(row->sprite_name));
    } else {
      Debug::LogError(platform::text::Format("Cannot find data!!!!!:{0}", {idx}));
    }
  } else if (record->accetp_type == kNotAnswered) {
    if (txtStatus) txtStatus->text = TxtMgr::Get("Support_Not_Read");
    if (objRead) objRead->SetActive(false);
    if (objNotRead) objNotRead->SetActive(true);
  }
  if (const auto when = platform::text::ReadDateTime(record->create_dt); when && txtDate)
    txtDate->text = platform::text::FormatDate(*when, "yy.MM.dd");
}

void UI_ContentsUnit_Support_List::OnDestroy() {
  // Done before the base teardown, while the view's image can still be cleared.
  image_.Return();
  LoopCellBase::OnDestroy();
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Support_List::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {1000, kRowHeight};
  root->AddComponent<platform::LayoutElement>()->preferredHeight = kRowHeight;
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_ContentsUnit_Support_List>();
  view->btnMain = root->AddComponent<platform::Button>();
  platform::GameObject* r = root.get();
  view->imgItem = parts::Place("ImgItem", r, {-400, 0}, {180, 180})->AddComponent<platform::RawImage>();
  view->txtName = parts::Label("TxtName", r, {-50, 60});
  view->txtPrice = parts::Label("TxtPrice", r, {-50, 0});
  view->txtDate = parts::Label("TxtDate", r, {-50, -60});
  view->txtStatus = parts::Label("TxtStatus", r, {350, 60});
  view->objRead = parts::Place("ObjRead", r, {350, -20}, {120, 120});
  view->imgEmoticon = view->objRead->AddComponent<platform::Image>();
  // The two marks share one place, so this one starts hidden to keep them from overlapping before
  // a record is bound.
  view->objRead->SetActive(false);
  view->objNotRead = parts::Place("ObjNotRead", r, {350, -20}, {120, 120});
  view->objNotRead->AddComponent<platform::Image>();
  return root;
}

}  // namespace UI
