// Push settings over real HTTP: signed-out choices kept as device markers, topics by server target, the parent's
// switch turning its children on or off with one request, a child turning its parent on, a refused switch that
// stays, categories hidden or without topics that touch no topic, the device's permission off and then on again,
// and a refused reading that leaves the user where they were.
#include "account/state_setting_push_notification.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/ui_contents_unit_push_alarm_setting.h"
#include "account/ui_page_settings_push_noti.h"
#include "net/pelko_network.h"
#include "platform/device/notification_permission.h"
#include "platform/device/push_messaging.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "services/agents/android_notification_status.h"
#include "services/agents/firebase_agent.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateSettingPushNotification;
using UI::UI_ContentsUnit_PushAlarmSetting;
using Who = testhost::FeatureFixture::Who;

constexpr const char* kRows = "UICanvas/PagePanel/UI_Page_Settings_PushNoti/Scroll/Content/";

class PushSettingsTest : public testhost::FeatureFixture {
 protected:
  // The maker set by PermissionIs captures this fixture and is held statically, so it is taken
  // back before the fixture is destroyed. Otherwise a later test could write permission_ through a
  // dead pointer.
  void TearDown() override {
    AndroidNotificationStatus::SetMaker(nullptr);
    server().Stop();
  }

  static platform::LocalPushMessaging& push() {
    return dynamic_cast<platform::LocalPushMessaging&>(FirebaseAgent::Instance().push());
  }
  static platform::PreferenceStore& prefs() { return platform::Runtime::Instance().prefs(); }
  // The maker gives the permission object away and keeps only a raw pointer in permission_. That
  // pointer is good while the receiver keeps the object, and it names the latest one if the maker
  // runs more than once.
  void PermissionIs(bool enabled) {
    AndroidNotificationStatus::SetMaker([this, enabled] {
      auto permission = std::make_unique<platform::LocalNotificationPermission>(enabled);
      permission_ = permission.get();
      return permission;
    });
  }
  // Goes through the settings menu, then clears the topic calls and requests before opening the
  // push screen, so the counts a test reads start with this visit. Returns null if a step on the
  // way fails.
  UI::UI_Page_Settings_PushNoti* OpenPush() {
    if (!Open("StateSetting")) return nullptr;
    push().topicCalls.clear();
    ForgetRequests();
    if (!Open("StateSettingPushNotification") || !WaitForQuietWire("the categories")) return nullptr;
    AdvanceSeconds(0.5);
    return Current<StateSettingPushNotification>()->stateUI();
  }
  std::shared_ptr<NotiSettingStructure> Record(int key) {
    for (const auto& record : Current<StateSettingPushNotification>()->stateUI()->Records())
      if (record->nfcategory_key == key) return record;
    return nullptr;
  }
  std::vector<int> Order() {
    std::vector<int> keys;
    for (const auto& record : Current<StateSettingPushNotification>()->stateUI()->Records())
      keys.push_back(record->nfcategory_key);
    return keys;
  }
  bool Switch(int key, bool root) {
    return Tap(std::string(kRows) + "Category_" + std::to_string(key) +
               (root ? "/ObjCategoryRoot" : "/ObjCategorySub") + "/BtnOnOff");
  }
  int Calls(bool subscribe, const std::string& topic) {
    int n = 0;
    for (const auto& call : push().topicCalls) n += call.subscribe == subscribe && call.topic == topic;
    return n;
  }

  platform::LocalNotificationPermission* permission_ = nullptr;
};

// A guest with no stored marker reads each checked category as on. The expected order puts 21 and
// 22 right behind their parent 2.
TEST_F(PushSettingsTest, SignedOutEveryTopicIsOnWithoutMarkersAndHiddenOrTopiclessTouchNoTopic) {
  Boot(Who::Guest, WithPreference("Tutorial", 1));
  ASSERT_NE(OpenPush(), nullptr);
  EXPECT_EQ(RequestsTo("/api/getnotisettingwithoutlogin").size(), 1u);
  EXPECT_EQ(Order(), (std::vector<int>{1, 11, 12, 13, 2, 21, 22})) << "hidden dropped, equal sorts as received";
  for (int key : {1, 2, 21, 22}) EXPECT_EQ(Record(key)->status, 1) << key;
  for (const char* topic : {"marketing", "marketing_night", "event"}) EXPECT_GE(Calls(true, topic), 1) << topic;
  for (const auto& call : push().topicCalls) {
    EXPECT_NE(call.topic, "system") << "a hidden category is not subscribed";
    EXPECT_FALSE(call.topic.empty());
  }
}

// The marker records the off choice: switching 21 off stores 1 under the topic's key, and
// switching it on again deletes the key. A missing key therefore reads as on.
TEST_F(PushSettingsTest, SignedOutSwitchKeepsItsMarkerAcrossVisits) {
  Boot(Who::Guest, WithPreference("Tutorial", 1));
  ASSERT_NE(OpenPush(), nullptr);
  ASSERT_TRUE(Switch(21, false));
  EXPECT_EQ(prefs().GetInt("FireBase_marketing_night"), 1);
  EXPECT_GE(Calls(false, "marketing_night"), 1);
  EXPECT_TRUE(RequestsTo("/api/setnotisetting").empty()) << "signed out, nothing is sent";
  // Leaving both screens makes the next OpenPush read the categories again, so the status of 0
  // must come from the stored marker and not from the old record.
  Current<StateSettingPushNotification>()->Back();
  ASSERT_TRUE(WaitForState("StateSetting"));
  Current<GameState::AbstractGameState>()->Back();
  ASSERT_TRUE(WaitForState("StateMain"));
  ASSERT_NE(OpenPush(), nullptr);
  EXPECT_EQ(Record(21)->status, 0) << "the marker is the choice";
  // OpenPush has cleared the calls since the tap, so this unsubscribe can only come from the
  // second visit.
  EXPECT_GE(Calls(false, "marketing_night"), 1) << "drawing re-applies it";
  ASSERT_TRUE(Switch(21, false));
  EXPECT_FALSE(prefs().HasKey("FireBase_marketing_night"));
  EXPECT_GE(Calls(true, "marketing_night"), 1);
}

// The target is one static value shared by the whole process, so it is kept and put back. The
// checks are EXPECT, not ASSERT, so a failed one cannot skip the restoring line.
TEST(PushTopicTest, TopicCarriesTheTargetOffLive) {
  const auto kept = PelkoNetwork::Transaction::TARGE;
  struct Case {
    eServerTarget target;
    const char* topic;
  };
  for (const Case& c : {Case{eServerTarget::Live, "marketing"}, Case{eServerTarget::QA, "marketingQA"}}) {
    PelkoNetwork::Transaction::TARGE = c.target;
    EXPECT_EQ(UI_ContentsUnit_PushAlarmSetting::TopicOf("marketing"), c.topic);
  }
  PelkoNetwork::Transaction::TARGE = kept;
}

// Switching parent 2 on sends its own switch and one request for both children, [21,22]. In the
// second round 22 is switched off first, so the parent's switch off has only 21 left to name.
TEST_F(PushSettingsTest, ParentSwitchTurnsItsChildrenWithOneRequest) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  ASSERT_NE(OpenPush(), nullptr);
  EXPECT_EQ(RequestsTo("/api/getnotisetting").size(), 1u);
  ASSERT_EQ(Record(2)->status, 0);
  ASSERT_TRUE(Switch(2, true));
  ASSERT_TRUE(WaitForRequest("/api/onnotisetting"));
  ASSERT_TRUE(WaitForQuietWire("the switches"));
  EXPECT_EQ(Field("/api/setnotisetting", "category"), "2");
  EXPECT_EQ(Field("/api/onnotisetting", "categories"), "[21,22]");
  EXPECT_EQ(RequestsTo("/api/onnotisetting").size(), 1u);
  for (int key : {2, 21, 22}) EXPECT_EQ(Record(key)->status, 1) << key;

  ForgetRequests();
  ASSERT_TRUE(Switch(22, false));
  ASSERT_TRUE(WaitForQuietWire("the child off"));
  ASSERT_TRUE(Switch(2, true));
  ASSERT_TRUE(WaitForRequest("/api/offnotisetting"));
  ASSERT_TRUE(WaitForQuietWire("the parent off"));
  EXPECT_EQ(Field("/api/offnotisetting", "categories"), "[21]") << "only the children that were on";
  for (int key : {2, 21, 22}) EXPECT_EQ(Record(key)->status, 0) << key;
  EXPECT_TRUE(RequestsTo("/api/setnotisetting").size() == 2u) << "the child's and the parent's own switch";

  // A second reading shows what was saved.
  Current<StateSettingPushNotification>()->Back();
  ASSERT_TRUE(WaitForState("StateSetting"));
  ForgetRequests();
  ASSERT_TRUE(Open("StateSettingPushNotification"));
  AdvanceSeconds(0.5);
  // For a signed-in user OnLoad asks the backend, so these zeros show that all three switches were
  // saved there.
  for (int key : {2, 21, 22}) EXPECT_EQ(Record(key)->status, 0) << key;
}

// 21 goes on while its parent 2 is off, so two single switches are sent, one for the child and one
// for the parent. The group request is not used, and 22 remains at 0.
TEST_F(PushSettingsTest, ChildOnTurnsAnOffParentOnAndAParentOnKeepsAChildsChoice) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  ASSERT_NE(OpenPush(), nullptr);
  ASSERT_TRUE(Switch(21, false));
  ASSERT_TRUE(WaitForQuietWire("the child on"));
  AdvanceSeconds(0.2);
  const auto sent = RequestsTo("/api/setnotisetting");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Field("/api/setnotisetting", "category"), "21");
  EXPECT_EQ(Record(2)->status, 1) << "the parent follows";
  EXPECT_EQ(Record(22)->status, 0) << "a sibling keeps its choice";
  EXPECT_TRUE(RequestsTo("/api/onnotisetting").empty());
}

TEST_F(PushSettingsTest, RefusedSwitchStaysAsItWas) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  ASSERT_NE(OpenPush(), nullptr);
  server().SetFault("/api/setnotisetting", testhost::Replying(R"({"result":{"err":5,"msg":"거절"}})"));
  ASSERT_TRUE(Switch(21, false));
  ASSERT_TRUE(WaitForRequest("/api/setnotisetting"));
  ASSERT_TRUE(WaitForQuietWire("the refused switch"));
  EXPECT_EQ(Record(21)->status, 0);
  EXPECT_EQ(Record(2)->status, 0) << "no parent follows a refused switch";
  // OpenPush cleared the calls before the page was drawn, so zero covers the first drawing with 21
  // off as well as the refused tap.
  EXPECT_EQ(Calls(true, "marketing_night"), 0);
  EXPECT_EQ(RequestsTo("/api/setnotisetting").size(), 1u);
}

TEST_F(PushSettingsTest, PermissionOffLeadsWithTheNoticeUntilTheAppReturnsWithItOn) {
  PermissionIs(false);
  Boot(Who::Guest, WithPreference("Tutorial", 1));
  UI::UI_Page_Settings_PushNoti* page = OpenPush();
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->settingList.empty());
  // A setting row carries data and the notice row has none, so has_value on the front entry tells
  // which one leads.
  EXPECT_FALSE(page->settingList.front()->data.has_value()) << "the notice entry leads";
  EXPECT_TRUE(page->objDeviceNoti->activeInHierarchy());
  EXPECT_EQ(Record(2)->status, 1) << "the choices are still read";
  EXPECT_GE(Calls(true, "marketing"), 1) << "and still applied";
  EXPECT_NE(host().Tap(std::string(kRows) + "Category_2/ObjCategoryRoot/BtnOnOff"), platform::TapResult::Clicked)
      << "a disabled switch takes no tap";
  ASSERT_NE(permission_, nullptr);
  // The existing object is flipped, not replaced. Losing and regaining focus then plays the user's
  // return to the app, after which the page must show the new permission.
  permission_->SetEnabled(true);
  host().SetFocus(false);
  host().SetFocus(true);
  AdvanceSeconds(0.2);
  EXPECT_TRUE(page->settingList.front()->data.has_value()) << "the notice row is gone";
  EXPECT_FALSE(page->objDeviceNoti->activeInHierarchy());
  EXPECT_TRUE(Switch(2, true));
}

// An err of 3 is caught by the check inside onList, while an unreadable body gives no usable
// answer at all; both have to end in LeaveWithoutList.
TEST_F(PushSettingsTest, RefusedOrUnreadableReadingLeavesTheOpener) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  backend::Fault garbage;
  garbage.kind = backend::Fault::Garbage;
  for (const backend::Fault& fault : {testhost::Replying(R"({"result":{"err":3,"msg":""}})"), garbage}) {
    server().SetFault("/api/getnotisetting", fault);
    ASSERT_TRUE(CurrentStateName() == "StateSetting" || Open("StateSetting"));
    gm().PushStateAsync<StateSettingPushNotification>(std::make_shared<LoadStateParam>());
    ASSERT_TRUE(WaitForRequest("/api/getnotisetting"));
    ASSERT_TRUE(WaitForQuietWire("the reading"));
    // LeaveWithoutList goes back only once the screen change is over, so the change settles first
    // and the extra second leaves time for the way back.
    ASSERT_TRUE(Settle());
    AdvanceSeconds(1);
    EXPECT_EQ(CurrentStateName(), "StateSetting");
    ForgetRequests();
  }
}

}  // namespace
