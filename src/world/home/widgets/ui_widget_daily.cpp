/*
 * Shows a world's attendance as a small tile with a title, a count and a background sprite. The
 * row overload of SetData dresses the tile; the record overload then starts a check whose answer
 * brings the state and count, and a tap can start the attend request. Both requests run as
 * routines that share isWorking, so one is out at a time. On success both end in ShowAttended and
 * ShowCount.
 */
#include "world/home/widgets/ui_widget_daily.h"

#include "app/host/i_game.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/tables/data_rows.h"
#include "content/texts/txt_mgr.h"
#include "kit/pages/request_cover.h"
#include "net/http_connector.h"
#include "net/world_manage_requests.h"
#include "platform/log/debug.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "world/home/i_world_home.h"

namespace UI {

void UI_Widget_Daily::Awake() {
  AbstractWidget::Awake();
  if (textTitle) textTitle->text = TxtMgr::Get("Attend");
}

// Puts up the plain sprite whatever isAttend says, so a row given after an answer hides the "_off"
// look until the next ShowAttended.
void UI_Widget_Daily::SetData(std::shared_ptr<const WorldWidgetData> row) {
  AbstractWidget::SetData(row);
  if (!row) return;
  if (imgBg) {
    if (uiService) imgBg->sprite = uiService->GetSprite(std::string(row->image));
    if (ETCExtension::HasVaue(row->image_color_1)) imgBg->color = row->color_image_1;
  }
  if (ETCExtension::HasVaue(row->text_color_1)) {
    if (textTitle) textTitle->color = row->color_text_1;
    if (textCount) textCount->color = row->color_text_1;
  }
}

void UI_Widget_Daily::SetData(const WidgetSaveData& record) {
  AbstractWidget::SetData(record);
  CheckAttend();
}

void UI_Widget_Daily::SetEditMode(bool isEditMode, bool isResetPosition) {
  AbstractWidget::SetEditMode(isEditMode, isResetPosition);
  if (imgBg) imgBg->raycastTarget = !isEditMode;
}

// Returns true only when the user has attended already; the tap that starts the request gets
// false, since its answer comes later.
bool UI_Widget_Daily::OnClickAttendance() {
  if (isAttend) return true;
  Attend();
  return false;
}

void UI_Widget_Daily::CheckAttend() {
  // The check asks for the home the widget stands on.
  if (isWorking || !iWorldHome) return;
  // Set before the routine starts, so a second call made during the wait turns back at the guard.
  isWorking = true;
  StartRoutine(CheckAttendImpl());
}

platform::Routine UI_Widget_Daily::CheckAttendImpl() {
  const platform::ObjectRef self(&gameObject());
  const bool isMember = iWorldHome && iWorldHome->Role() != eWorldRole::Not_Joined;
  const int32_t worldKey = iWorldHome ? iWorldHome->WorldKey() : 0;
  const RequestAnswer<WorldWidgetCheckAttend_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldCheckAttend, worldKey, isMember);
  // The widget can be destroyed during the wait, so self is tested before any member is touched.
  if (!self) co_return;
  isWorking = false;
  // A failed check only logs: the widget keeps its title and shows no count.
  if (!answer.ok()) {
    Debug::LogError(platform::text::Format("ERROR: {0}", answer.error ? answer.error->result_code : 0));
    co_return;
  }
  if (answer.reply->result.err != 0) {
    Debug::LogError(platform::text::Format("ERROR: {0}", answer.reply->result.err));
    co_return;
  }
  ShowAttended(answer.reply->attendchk != 0);
  count = answer.reply->attendcnt;
  ShowCount();
}

void UI_Widget_Daily::Attend() {
  if (isAttend || isWorking || !iWorldHome) return;
  isWorking = true;
  StartRoutine(AttendImpl());
}

platform::Routine UI_Widget_Daily::AttendImpl() {
  const platform::ObjectRef self(&gameObject());
  IGameUI* ui = uiService;
  const int32_t worldKey = iWorldHome ? iWorldHome->WorldKey() : 0;
  // The cover is a local of the routine, so each co_return below ends it, also the one for a
  // destroyed widget.
  RequestCover cover(ui);
  const RequestAnswer<Default_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldAttend, worldKey);
  if (!self) co_return;
  // Cleared ahead of the error exit; otherwise one failed request would block later checks and
  // attends.
  isWorking = false;
  // A transfer that failed is no attendance either: the user hears of it and may tap again.
  const int err = answer.ok() ? answer.reply->result.err : (answer.error ? answer.error->result_code : -1);
  // 0 and kAttendedAlready go on to the attended look, while a failed transfer without an error
  // object arrives as -1 and is reported.
  if (err != 0 && err != kAttendedAlready) {
    if (ui) ui->HandleCommonError(err);
    co_return;
  }
  ShowAttended(true);
  ++count;
  ShowCount();
}

// The attended sprite's name is the row's image plus "_off": an image "a" gives "a_off". Without
// tableData the flag and title still change.
void UI_Widget_Daily::ShowAttended(bool attended) {
  isAttend = attended;
  if (textTitle) textTitle->text = TxtMgr::Get(attended ? "Attend_done" : "Attend");
  if (imgBg && uiService && tableData) {
    const std::string sprite(tableData->image);
    imgBg->sprite = uiService->GetSprite(attended ? sprite + "_off" : sprite);
  }
}

void UI_Widget_Daily::ShowCount() {
  if (textCount) textCount->text = platform::text::Format("{0:N0}", count);
}

std::unique_ptr<platform::GameObject> UI_Widget_Daily::BuildTemplate() {
  auto root = BuildBase<UI_Widget_Daily>(kTypeName, kSize);
  auto& view = *root->GetComponent<UI_Widget_Daily>();
  platform::GameObject* content = Content(*root);
  view.imgBg = parts::Place("ImgBg", content, {}, root->transform().sizeDelta)->AddComponent<platform::Image>();
  view.textTitle = parts::Label("TxtTitle", content, {0, 18});
  view.textCount = parts::Label("TxtCount", content, {0, -18});
  return root;
}

}  // namespace UI
