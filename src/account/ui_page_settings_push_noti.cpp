/*
 * Shows the push categories as switches and keeps parents, children, topic subscriptions and
 * stored choices in step. SetData copies the received records into rows and draws them; a cell
 * reports a change through setOthers, which leads to a bulk change of the children or to switching
 * the parent on. Signed in, the request goes out first and the records follow only an accepted
 * answer; signed out, the change is made on the device alone. When the app regains focus the
 * device's notification permission is checked again.
 */
#include "account/ui_page_settings_push_noti.h"

#include <string>

#include "account/setting_push_noti_cell_data.h"
#include "account/ui_contents_unit_push_alarm_setting.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "net/messages/default_ack.h"
#include "net/service_requests.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "services/agents/android_notification_status.h"

namespace UI {

namespace {

using Cell = UI_ContentsUnit_PushAlarmSetting;

// The keys as the bulk requests take them: "[3,4]".
std::string KeysText(const std::vector<int>& keys) {
  // The comma goes before each key but the first. No keys would give "[]", but both callers return
  // before that.
  std::string text = "[";
  for (size_t i = 0; i < keys.size(); ++i) text += (i ? "," : "") + std::to_string(keys[i]);
  return text + "]";
}

}  // namespace

void UI_Page_Settings_PushNoti::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_Search).SetTitle(TxtMgr::Get("Setting_PushNoti"));
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (txtPushGuide) txtPushGuide->text = TxtMgr::Get("Push_Guide");
}

bool UI_Page_Settings_PushNoti::SignedIn() const {
  // ui_ is stored by SetData; until then the page counts as signed out.
  IWorldUser* user = ui_ ? ui_->GetWorld<IWorldUser>() : nullptr;
  return user && user->HasToken();
}

std::vector<std::shared_ptr<NotiSettingStructure>> UI_Page_Settings_PushNoti::Records() const {
  std::vector<std::shared_ptr<NotiSettingStructure>> records;
  // Passes over rows without cell data, such as the empty one in front while device notifications
  // are off. The records are shared with the cells, so a status set through this list is the one
  // the cells hold.
  for (const CellRow& row : settingList)
    if (auto cell = row->Data<SettingPushNotiCellData>()) records.push_back(cell->data);
  return records;
}

std::vector<std::shared_ptr<NotiSettingStructure>> UI_Page_Settings_PushNoti::ChildrenOf(int parentKey) const {
  std::vector<std::shared_ptr<NotiSettingStructure>> children;
  for (const auto& record : Records())
    if (record->child_nfcategory_key == parentKey) children.push_back(record);
  return children;
}

// ---- filling ------------------------------------------------------------------------------------

void UI_Page_Settings_PushNoti::SetData(const std::vector<NotiSettingStructure>& list, IGameUI* ui) {
  ui_ = ui;
  if (scrollView) scrollView->InitScrollView();
  settingList.clear();
  // Has to run after the clear and before the loop: the empty list keeps it from returning early,
  // and with notifications off its empty row then ends up ahead of the records.
  CheckDeviceNotificationStatus();
  const bool signedIn = SignedIn();
  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  for (const NotiSettingStructure& received : list) {
    auto cell = std::make_shared<SettingPushNotiCellData>();
    // Each row gets its own copy, so later switching does not touch the caller's list.
    cell->data = std::make_shared<NotiSettingStructure>(received);
    cell->setOthers = platform::BindToOwner<int, bool, int, int>(
        Ref(), [this](int key, bool parent, int status, int parentKey) { SetOthers(key, parent, status, parentKey); });
    NotiSettingStructure& record = *cell->data;
    if (!signedIn) {
      // Signed out, the device's markers hold the choices.
      if (!record.topics.empty()) {
        // A marker means off: its presence gives 0, its absence 1.
        record.status = prefs.HasKey(Cell::MarkerOf(record.topics)) ? 0 : 1;
      } else if (record.child_nfcategory_key == 0) {
        // A parent without topics has no marker of its own, so it is on when at least one child is
        // unmarked. With children 5 and 6 and a marker for 5 only, 6 turns it on; with both
        // marked, or no children, it is off. The markers are checked through the received list, so
        // children may come before or after their parent.
        bool childOn = false;
        for (const NotiSettingStructure& other : list)
          if (other.child_nfcategory_key == record.nfcategory_key && !prefs.HasKey(Cell::MarkerOf(other.topics)))
            childOn = true;
        record.status = childOn ? 1 : 0;
      }
    }
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(cell);
    settingList.push_back(std::move(row));
  }
  DrawScroll(ui);
}

bool UI_Page_Settings_PushNoti::CheckDeviceNotificationStatus() {
  const bool enabled = AndroidNotificationStatus::AreNotificationsEnabledInternal();
  // With rows present and the permission unchanged there is nothing to redraw. An empty list goes
  // on regardless, which SetData relies on.
  if (!settingList.empty() && enabled == enablePushNotification) return false;
  if (enabled) {
    if (scrollView && objDeviceNoti) scrollView->RemovePrecedeCell(objDeviceNoti);
    if (objDeviceNoti) objDeviceNoti->SetActive(false);
    // The front row is erased only when it carries no cell data, so a real category is not lost.
    if (!enablePushNotification && !settingList.empty() && !settingList.front()->Data<SettingPushNotiCellData>())
      settingList.erase(settingList.begin());
  } else {
    // The count check keeps the notice from being added again when the list already has a
    // preceding cell.
    if (scrollView && objDeviceNoti && scrollView->PrecedeCellCount() == 0) scrollView->AddPrecedeCell(objDeviceNoti);
    settingList.insert(settingList.begin(), std::make_shared<CellDataContainer>());
  }
  enablePushNotification = enabled;
  return true;
}

void UI_Page_Settings_PushNoti::DrawScroll(IGameUI* ui) {
  if (!scrollView) return;
  // Set before the list receives the rows, so that a changed permission reaches every category in
  // the same draw.
  for (const CellRow& row : settingList)
    if (auto cell = row->Data<SettingPushNotiCellData>()) cell->forceDeactive = !enablePushNotification;
  scrollView->SetData(settingList, ui);
  scrollView->Refresh();
}

void UI_Page_Settings_PushNoti::RefreshUI(IGameUI* ui) {
  if (CheckDeviceNotificationStatus()) DrawScroll(ui);
}

void UI_Page_Settings_PushNoti::OnApplicationFocus(bool focus) {
  Base::OnApplicationFocus(focus);
  // The permission can change while the app is in the background. Before SetData has run, ui_ is
  // null and gaining focus does nothing here.
  if (focus && ui_) RefreshUI(ui_);
}

// ---- switches -----------------------------------------------------------------------------------

void UI_Page_Settings_PushNoti::SetOthers(int categoryKey, bool isParent, int status, int parentKey) {
  // A parent passes its state down in both directions. A child acts upwards only when switched on;
  // switching it off leaves the parent as it is.
  if (isParent) {
    if (status == 1)
      SetChildrenOn(categoryKey);
    else
      SetChildrenOff(categoryKey);
  } else if (status == 1) {
    StartRoutine(SetParentOn(parentKey));
  }
}

void UI_Page_Settings_PushNoti::SetChildren(int parentKey, int status) {
  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  // Carries out a choice that is already settled, for signed-in users too. Record, subscription
  // and marker change together: on deletes the marker, off writes it, and since SetData tests only
  // for the key, the stored 1 has no meaning of its own.
  for (const auto& child : ChildrenOf(parentKey)) {
    child->status = status;
    Cell::ApplySubscription(child->topics, status == 1);
    if (child->topics.empty()) continue;
    if (status == 1)
      prefs.DeleteKey(Cell::MarkerOf(child->topics));
    else
      prefs.SetInt(Cell::MarkerOf(child->topics), 1);
  }
  DrawScroll(ui_);
}

void UI_Page_Settings_PushNoti::SetChildrenOff(int parentKey) {
  std::vector<int> keys;
  // Only children that are on are sent: with 3 and 5 on and 4 off the text is "[3,5]". If none is
  // on, there is neither a request nor a redraw.
  for (const auto& child : ChildrenOf(parentKey))
    if (child->status == 1) keys.push_back(child->nfcategory_key);
  if (keys.empty()) return;
  if (!SignedIn()) {
    SetChildren(parentKey, 0);
    return;
  }
  ServiceRequests::ReqOffNotiSetting(
      KeysText(keys),
      platform::BindToOwner<const Default_Ack&>(Ref(),
                                                [this, parentKey](const Default_Ack& ack) {
                                                  // On an error the children keep their records,
                                                  // subscriptions and markers.
                                                  if (ack.result.err == 0) SetChildren(parentKey, 0);
                                                }),
      nullptr);
}

void UI_Page_Settings_PushNoti::SetChildrenOn(int parentKey) {
  // Goes ahead only when every child is off: statuses 0, 0, 0 send all three keys, while 0, 1, 0
  // stops at the second child and sends nothing.
  std::vector<int> keys;
  for (const auto& child : ChildrenOf(parentKey)) {
    // A child already on keeps every child's choice.
    if (child->status != 0) {
      DrawScroll(ui_);
      return;
    }
    keys.push_back(child->nfcategory_key);
  }
  if (keys.empty()) return;
  if (!SignedIn()) {
    SetChildren(parentKey, 1);
    return;
  }
  ServiceRequests::ReqOnNotiSetting(
      KeysText(keys),
      platform::BindToOwner<const Default_Ack&>(Ref(),
                                                [this, parentKey](const Default_Ack& ack) {
                                                  if (ack.result.err == 0) SetChildren(parentKey, 1);
                                                }),
      nullptr);
}

platform::Routine UI_Page_Settings_PushNoti::SetParentOn(int categoryKey) {
  // Held as a shared pointer because the routine waits further down; the record stays alive even
  // if SetData clears the rows in the meantime.
  std::shared_ptr<NotiSettingStructure> parent;
  for (const auto& record : Records())
    if (record->nfcategory_key == categoryKey && record->status == 0) {
      parent = record;
      break;
    }
  if (!parent) {
    // Reached when the parent is already on or no record has that key; the rows are just drawn
    // again.
    DrawScroll(ui_);
    co_return;
  }
  if (SignedIn()) {
    const auto answer = co_await HttpConnector::Instance().Await(&ServiceRequests::ReqSetNotiSetting, categoryKey, 1);
    // Only an accepted switch turns the parent on.
    if (!answer.ok() || answer.reply->result.err != 0) co_return;
    Cell::ApplySubscription(parent->topics, true);
  } else {
    Cell::ApplySubscription(parent->topics, true);
    if (!parent->topics.empty()) platform::Runtime::Instance().prefs().DeleteKey(Cell::MarkerOf(parent->topics));
    // Moves the status change and the redraw to the next frame, out of the cell callback that
    // started the routine.
    co_await platform::NextFrame();
  }
  parent->status = 1;
  DrawScroll(ui_);
}

void UI_Page_Settings_PushNoti::ScrollToTop() { ListPage::ScrollToTop(scrollView); }

std::unique_ptr<platform::GameObject> UI_Page_Settings_PushNoti::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_Settings_PushNoti>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  const ListPage::List list = ListPage::BuildList(
      *root, {.listName = "Scroll", .dragSurface = true, .cellTemplate = ListPage::CellTemplate<Cell>()});
  page->scrollView = list.view;
  page->objDeviceNoti = parts::Place("ObjDeviceNoti", list.content, {}, {1000, Cell::kRowHeight});
  page->objDeviceNoti->AddComponent<platform::Image>();
  parts::Label("Text", page->objDeviceNoti)->text = TxtMgr::Get("Push_Device_Off");
  // Starts hidden; CheckDeviceNotificationStatus hands it to the list as a preceding cell when
  // notifications are off.
  page->objDeviceNoti->SetActive(false);
  page->txtPushGuide = parts::Label("TxtPushGuide", root.get(), {0, -900});
  return root;
}

}  // namespace UI
