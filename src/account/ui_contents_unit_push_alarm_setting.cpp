/*
 * Shows a notification category with its on/off switch and keeps the push topic subscription in
 * step with it. Binding a row picks the root or sub layout, draws the switch and applies the
 * subscription. A tap by a signed-in user goes to the backend first and changes the row on
 * acceptance; for others the change is made at once and kept in the device's preferences. Apply is
 * the common end of both paths and reports the change through the row's setOthers callback.
 */
#include "account/ui_contents_unit_push_alarm_setting.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/default_ack.h"
#include "net/pelko_network.h"
#include "net/service_requests.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "services/agents/firebase_agent.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;
using platform::GameObject;

constexpr float kWidth = 1000;
constexpr platform::Vector2 kSwitchPos{420, 0};
constexpr platform::Vector2 kSwitchSize{120, 70};
constexpr const char* kMarkerPrefix = "FireBase_";

// No UI, no user and a user without a token all count as signed out.
bool SignedIn(IGameUI* ui) {
  IWorldUser* user = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  return user && user->HasToken();
}

// Builds a row layout and returns its switch parts through the last three parameters. The on and
// off images both fill the switch and ignore raycasts, so the tap reaches the button beneath them.
GameObject* Layout(const char* name, GameObject* root, platform::Button*& button, GameObject*& on, GameObject*& off) {
  GameObject* layout = Place(name, root, {}, {kWidth, UI_ContentsUnit_PushAlarmSetting::kRowHeight});
  GameObject* sw = Place("BtnOnOff", layout, kSwitchPos, kSwitchSize);
  sw->AddComponent<platform::Image>();
  button = sw->AddComponent<platform::Button>();
  on = GameObject::Create("ObjOn", sw);
  on->transform().Stretch();
  on->AddComponent<platform::Image>()->raycastTarget = false;
  off = GameObject::Create("ObjOff", sw);
  off->transform().Stretch();
  off->AddComponent<platform::Image>()->raycastTarget = false;
  return layout;
}

}  // namespace

// The live server uses the bare topic; any other target has its name appended, which keeps its
// subscriptions apart from the live ones.
std::string UI_ContentsUnit_PushAlarmSetting::TopicOf(const std::string& topics) {
  const auto target = PelkoNetwork::Transaction::TARGE;
  if (target == eServerTarget::Live) return topics;
  return topics + FirebaseAgent::ServerTargetName(static_cast<int32_t>(target));
}

// The marker means switched off: a topic "news" is stored as "FireBase_news" when turned off
// signed out, and having no marker means on.
std::string UI_ContentsUnit_PushAlarmSetting::MarkerOf(const std::string& topics) { return kMarkerPrefix + topics; }

void UI_ContentsUnit_PushAlarmSetting::ApplySubscription(const std::string& topics, bool on) {
  if (topics.empty()) return;
  // Started and not awaited: a failed subscription is not the user's concern.
  if (on)
    (void)FirebaseAgent::Instance().Subscribe(TopicOf(topics));
  else
    (void)FirebaseAgent::Instance().UnSubscribe(TopicOf(topics));
}

void UI_ContentsUnit_PushAlarmSetting::Awake() {
  LoopCellBase::Awake();
  if (txtAlarmAllowTitle) txtAlarmAllowTitle->text = TxtMgr::Get("Allow_Alarm");
}

void UI_ContentsUnit_PushAlarmSetting::OnUpdateScroll(int idx, const CellRow& container, IGameUI* ui) {
  index = idx;
  iUI = ui;
  std::shared_ptr<SettingPushNotiCellData> cellData = container ? container->Data<SettingPushNotiCellData>() : nullptr;
  // A row without a record is skipped, so SetContentsUnit can dereference the record unchecked.
  if (cellData && cellData->data) SetContentsUnit(cellData);
}

// A child key below 1 marks a root category: 0 is a root, 3 a sub-category. Without data the
// answer is false.
bool UI_ContentsUnit_PushAlarmSetting::IsRoot() const { return data && data->data->child_nfcategory_key < 1; }

// Reads the state from the visible switch rather than from the record.
bool UI_ContentsUnit_PushAlarmSetting::ShownOn() const {
  GameObject* on = IsRoot() ? objOnRoot : objOnSub;
  return on && on->activeSelf();
}

void UI_ContentsUnit_PushAlarmSetting::SetContentsUnit(const std::shared_ptr<SettingPushNotiCellData>& cellData) {
  data = cellData;
  const NotiSettingStructure& record = *cellData->data;
  categoryKey = record.nfcategory_key;
  // Named after its category, so a tap can name the switch it means.
  gameObject().SetName("Category_" + std::to_string(categoryKey));
  // Signed in, the record's status decides; signed out, the marker's absence does. This runs at
  // each binding, so the subscription is requested again whenever the row is shown anew.
  if (!record.topics.empty()) {
    const bool on =
        SignedIn(iUI) ? record.status == 1 : !platform::Runtime::Instance().prefs().HasKey(MarkerOf(record.topics));
    ApplySubscription(record.topics, on);
  }
  const bool root = IsRoot();
  if (objCategoryRoot) objCategoryRoot->SetActive(root);
  if (objCategorySub) objCategorySub->SetActive(!root);
  if (txtTitleRoot) txtTitleRoot->text = record.category_nm;
  if (txtTitleSub) txtTitleSub->text = record.category_nm;
  if (txtTitleDescSub) txtTitleDescSub->text = record.content;
  for (GameObject* on : {objOnRoot, objOnSub})
    if (on) on->SetActive(record.status == 1);
  for (GameObject* off : {objOffRoot, objOffSub})
    if (off) off->SetActive(record.status == 0);
  // Subscribed once per cell, because the cell is bound again for other rows and a second handler
  // would make one tap switch twice. The handler looks up data at the tap, so it acts on the row
  // then shown.
  if (!isInitialized) {
    isInitialized = true;
    for (platform::Button* button : {btnOnOffRoot, btnOnOffSub})
      if (button) button->onClick().Subscribe(lifetime(), [this] { OnClickButton(); });
  }
  for (platform::Button* button : {btnOnOffRoot, btnOnOffSub})
    if (button) button->interactable = !cellData->forceDeactive;
  // A forced-off row looks off while its record is untouched: with status 1 it shows off here, and
  // shows on again once bound without the flag.
  if (!cellData->forceDeactive) return;
  for (GameObject* on : {objOnRoot, objOnSub})
    if (on) on->SetActive(false);
  for (GameObject* off : {objOffRoot, objOffSub})
    if (off) off->SetActive(true);
}

void UI_ContentsUnit_PushAlarmSetting::OnClickButton() {
  if (!data || data->forceDeactive) return;
  // The tap asks for the opposite of what is shown: on gives 0, off gives 1.
  const int status = ShownOn() ? 0 : 1;
  if (!SignedIn(iUI)) {
    Apply(status);
    platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
    const std::string& topics = data->data->topics;
    // Turning on removes the marker and turning off writes it, so the next signed-out binding
    // reads the same choice. A category without a topic gets no marker.
    if (status == 1 && prefs.HasKey(MarkerOf(topics))) prefs.DeleteKey(MarkerOf(topics));
    if (status == 0 && !topics.empty()) prefs.SetInt(MarkerOf(topics), 1);
    return;
  }
  // Held until the backend answers, since the callback keeps a copy of the hold; a second tap
  // meanwhile does nothing.
  TapLatch::Hold hold = switchLatch_.TryHold();
  if (!hold) return;
  // The backend's acceptance switches the row: a refused switch stays as it was.
  ServiceRequests::ReqSetNotiSetting(
      categoryKey, status,
      platform::BindToOwner<const Default_Ack&>(Ref(),
                                                [this, hold, status](const Default_Ack& ack) {
                                                  // Released before the result is checked, so a
                                                  // refused switch can be tapped again.
                                                  hold.Release();
                                                  if (ack.result.err == 0) Apply(status);
                                                }),
      nullptr);
}

void UI_ContentsUnit_PushAlarmSetting::Apply(int status) {
  if (!data) return;
  NotiSettingStructure& record = *data->data;
  ApplySubscription(record.topics, status == 1);
  const bool root = IsRoot();
  GameObject* on = root ? objOnRoot : objOnSub;
  GameObject* off = root ? objOffRoot : objOffSub;
  // The two images are flipped from their current state, not set from status, so calling this
  // twice with the same status would flip them back.
  if (on) on->SetActive(!on->activeSelf());
  if (off) off->SetActive(!off->activeSelf());
  record.status = status;
  const bool nowOn = on && on->activeSelf();
  // Tells the owner of the rows about the change, after the record is updated. A root passes -1 as
  // the child key; a sub-category passes its own, such as 3.
  if (data->setOthers) data->setOthers(categoryKey, root, nowOn ? 1 : 0, root ? -1 : record.child_nfcategory_key);
}

std::unique_ptr<GameObject> UI_ContentsUnit_PushAlarmSetting::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kWidth, kRowHeight};
  auto* cell = root->AddComponent<UI_ContentsUnit_PushAlarmSetting>();
  // The pointers to the button and the on and off objects are filled in by Layout, one set for
  // each layout; SetContentsUnit later shows one of the two.
  cell->objCategoryRoot = Layout("ObjCategoryRoot", root.get(), cell->btnOnOffRoot, cell->objOnRoot, cell->objOffRoot);
  cell->txtTitleRoot = Label("TxtTitle", cell->objCategoryRoot, {-200, 0});
  cell->objCategorySub = Layout("ObjCategorySub", root.get(), cell->btnOnOffSub, cell->objOnSub, cell->objOffSub);
  cell->txtTitleSub = Label("TxtTitle", cell->objCategorySub, {-200, 20});
  cell->txtTitleDescSub = Label("TxtDesc", cell->objCategorySub, {-200, -30});
  cell->txtAlarmAllowTitle = Label("TxtAlarmAllowTitle", root.get(), {300, 0});
  return root;
}

}  // namespace UI
