/*
 * Shows one notification in a list cell that is reused for many rows. The list binds a row through
 * OnUpdateScroll, which checks the row's type and passes it to SetData to overwrite what the
 * previous row left. The button is subscribed once, in Awake, and OnClick looks up the held row at
 * the moment of the tap, so rebinding needs no new subscription. BuildTemplate creates the widgets
 * these methods work on.
 */
#include "account/notifications/ui_contents_unit_alert.h"

#include "account/notifications/noti_cell_data.h"
#include "app/views/card_parts.h"
#include "platform/log/debug.h"
#include "platform/scene/layout_element.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"

namespace UI {

namespace {

using parts::SizedLabel;
using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kRowSize{1000, 240};
constexpr Vector2 kNewPlace{-470, 70};
constexpr Vector2 kNewSize{16, 16};
constexpr Vector2 kTitlePlace{20, 70};
constexpr Vector2 kTitleSize{880, 50};
constexpr Vector2 kBodyPlace{20, 0};
constexpr Vector2 kBodySize{880, 90};
constexpr Vector2 kDatePlace{20, -80};
constexpr Vector2 kDateSize{880, 40};

}  // namespace

void UI_ContentsUnit_Alert::Awake() {
  LoopCellBase::Awake();
  if (btnUnit) btnUnit->onClick().Subscribe(lifetime(), [this] { OnClick(); });
}

void UI_ContentsUnit_Alert::Update() {
  // Rows grow with their text: the list lays them out by the height they have now.
  if (layout) layout->preferredHeight = transform().sizeDelta.y;
}

void UI_ContentsUnit_Alert::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  // A cell is bound again and again, but is set up only while it has no iGameUI.
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  auto cell = std::dynamic_pointer_cast<NotiCellData>(data);
  if (!cell) {
    Debug::LogError(platform::text::Format("[{0}]: invalid data!", idx));
    return;
  }
  SetData(std::move(cell));
}

void UI_ContentsUnit_Alert::SetData(std::shared_ptr<NotiCellData> data) {
  if (!data) return;
  data_ = std::move(data);
  // Set both ways, because a reused cell still has the dot of its last row.
  if (objNew) objNew->SetActive(data_->send_type == 0);
  if (txtTitle) txtTitle->text = data_->title;
  if (txtBody) txtBody->text = data_->body;
  // An empty date skips the formatter; the empty result then hides the date object.
  const std::string when = data_->create_dt.empty() ? std::string() : Utilities::GetPrevTimeFormat(data_->create_dt);
  if (objDate) objDate->SetActive(!when.empty());
  if (txtDate) txtDate->text = when;
  click_ = data_->click;
}

void UI_ContentsUnit_Alert::OnClick() {
  // The row that is shown now is the one tapped; a recycled cell holds only its latest row.
  if (!data_ || !data_->onClick) return;
  // The copy keeps the function alive while it runs, even if the call rebinds this cell and lets
  // go of the row.
  const std::function<void(const std::string&)> onClick = data_->onClick;
  onClick(click_);
}

// The returned root owns the whole tree; the cell's raw pointers refer to objects inside it.
std::unique_ptr<GameObject> UI_ContentsUnit_Alert::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* cell = root->AddComponent<UI_ContentsUnit_Alert>();
  GameObject* r = root.get();
  cell->layout = root->AddComponent<platform::LayoutElement>();
  cell->layout->preferredHeight = kRowSize.y;
  cell->objNew = &parts::Icon("ObjNew", r, kNewPlace, kNewSize)->gameObject();
  cell->txtTitle = SizedLabel("TxtTitle", r, kTitlePlace, kTitleSize);
  cell->txtBody = SizedLabel("TxtBody", r, kBodyPlace, kBodySize);
  cell->objDate = parts::Place("ObjDate", r, kDatePlace, kDateSize);
  cell->txtDate = parts::Label("TxtDate", cell->objDate);
  cell->btnUnit = parts::CoverButton("BtnUnit", r);
  return root;
}

}  // namespace UI
