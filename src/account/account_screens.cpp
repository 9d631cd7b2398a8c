/*
 * Ties the account screens to the rest of the client: states are registered under names, pages by
 * type, and AddRoutes adds the ways in. Routes and actions are lambdas that run later and are
 * handed the world at that time, so the registration keeps no world of its own. The notice list is
 * fetched before its screen opens, while the mission and notification screens are pushed at once.
 */
#include "account/account_screens.h"

#include "account/levels/state_level_detail.h"
#include "account/levels/ui_page_level_detail.h"
#include "account/levels/ui_popup_user_level_info.h"
#include "account/state_achievement_detail.h"
#include "account/state_mission.h"
#include "account/state_my_info_edit.h"
#include "account/state_notification.h"
#include "account/state_other_user_info.h"
#include "account/state_setting.h"
#include "account/state_setting_device.h"
#include "account/state_setting_faq.h"
#include "account/state_setting_login_info.h"
#include "account/state_setting_notice.h"
#include "account/state_setting_push_notification.h"
#include "account/state_setting_web_view.h"
#include "account/state_setting_writer_info.h"
#include "account/ui_page_achievement_detail.h"
#include "account/ui_page_mission.h"
#include "account/ui_page_my_info_edit.h"
#include "account/ui_page_notification.h"
#include "account/ui_page_other_user_info.h"
#include "account/ui_page_setting_condition.h"
#include "account/ui_page_settings.h"
#include "account/ui_page_settings_device.h"
#include "account/ui_page_settings_faq.h"
#include "account/ui_page_settings_login_info.h"
#include "account/ui_page_settings_notice.h"
#include "account/ui_page_settings_push_noti.h"
#include "account/ui_page_settings_writer_info.h"
#include "account/ui_popup_edit_email.h"
#include "content/texts/txt_mgr.h"
#include "kit/main/ui_popup_event.h"
#include "kit/main/ui_popup_tutorial.h"
#include "net/http_connector.h"
#include "net/service_requests.h"
#include "services/world/screen_registration.h"

namespace {

constexpr int kNoticePageSize = 50;
// The tab the reserved mission screen opens on: achievements.
constexpr int kReservedMissionTab = 1;

// Sends the request first and opens the screen only from its reply, so the list is pushed with its
// rows already in the param. Nothing here asks for a further batch.
void OpenNoticeList(IWorldRouting& world) {
  platform::AmbientOwner::Scope scope(world.RoutingOwner());
  // The reply arrives after this function has returned. The lambda keeps a plain pointer that owns
  // nothing, so it relies on being bound to the routing owner.
  IWorldRouting* w = &world;
  ServiceRequests::ReqInquiryList(
      TxtMgr::GetCountryCode(), kNoticePageSize, 1,
      platform::BindToOwner<const InquiryList_Ack&>(world.RoutingOwner(), [w](const InquiryList_Ack& ack) {
        // A refused reply pushes no screen and leaves the user where they were.
        if (ack.result.err != 0) return;
        auto param = std::make_shared<SettingNoticeStateParam>();
        // The reply is only a const reference here, so its rows are copied into the shared param
        // that goes with the pushed state.
        param->datas = ack.notice.data;
        PushOverCurrent<GameState::StateSettingNotice>(w->RoutingGame(), param);
      }));
}

void AddRoutes(ScreenRoutes& routes) {
  // The numbers that come with the route are ignored, so it opens on tab 1 whatever they are.
  routes.AddRoute(EGameState::Mission, [](IWorldRouting& world, const std::vector<int32_t>&) {
    auto param = std::make_shared<MissionStateParam>();
    param->tabIndex = kReservedMissionTab;
    PushOverCurrent<GameState::StateMission>(world.RoutingGame(), param);
  });
  routes.AddRoute(EGameState::SettingNotice,
                  [](IWorldRouting& world, const std::vector<int32_t>&) { OpenNoticeList(world); });
  routes.AddRoute(EGameState::Notification, [](IWorldRouting& world, const std::vector<int32_t>&) {
    PushOverCurrent<::StateNotification>(world.RoutingGame(), std::make_shared<LoadStateParam>());
  });
  // Shares OpenNoticeList with the SettingNotice route, so a change there alters both ways in.
  routes.AddAction(eHomeModuleActionType::Notice,
                   [](IWorldRouting& world, const HomeModuleAction&) { OpenNoticeList(world); });
  routes.AddAction(eHomeModuleActionType::Tutorial, [](IWorldRouting& world, const HomeModuleAction&) {
    // The tutorial is a popup, not a state, so it needs the IGameUI side of the game. If the cast
    // or ShowUI gives null, the action does nothing.
    auto* ui = dynamic_cast<IGameUI*>(&world.RoutingGame());
    if (auto* popup = ui ? ui->ShowUI<UI::UI_Popup_Tutorial>() : nullptr) popup->SetBackKey(ui);
  });
  // A target records only the state's type: unlike the routes above, no param is built and nothing
  // is pushed here.
  routes.AddTarget(eScreenTarget::SettingWebView, StateTypeOf<GameState::StateSettingWebView>());
  routes.AddTarget(eScreenTarget::OtherUserInfo, StateTypeOf<GameState::StateOtherUserInfo>());
  routes.AddTarget(eScreenTarget::Mission, StateTypeOf<GameState::StateMission>());
  routes.AddTarget(eScreenTarget::LevelDetail, StateTypeOf<GameState::StateLevelDetail>());
}

}  // namespace

// The strings repeat the class names by hand, so renaming a class does not rename its entry.
void RegisterAccountScreens(ScreenRegistration& r) {
  using namespace GameState;
  r.states.Register<StateMission>("StateMission");
  r.states.Register<StateSettingNotice>("StateSettingNotice");
  r.states.Register<StateSettingWebView>("StateSettingWebView");
  // StateNotification lives outside GameState, so it is named from the global scope despite the
  // using-directive above.
  r.states.Register<::StateNotification>("StateNotification");
  AddBuiltView<UI::UI_Page_Setting_Condition>(r.pages);
  AddBuiltView<UI::UI_Popup_Tutorial>(r.pages);
  AddBuiltView<UI::UI_Popup_Event>(r.pages);
  AddLeastPage<UI::UI_Page_Mission>(r.pages);
  AddBuiltView<UI::UI_Page_Settings_Notice>(r.pages);
  AddLeastPage<UI::UI_Page_Notification>(r.pages);
  AddRoutes(r.routes);
  r.states.Register<StateMyInfoEdit>("StateMyInfoEdit");
  r.states.Register<StateLevelDetail>("StateLevelDetail");
  r.states.Register<StateOtherUserInfo>("StateOtherUserInfo");
  r.states.Register<StateAchievementDetail>("StateAchievementDetail");
  r.states.Register<StateSetting>("StateSetting");
  r.states.Register<StateSettingLoginInfo>("StateSettingLoginInfo");
  r.states.Register<StateSettingWriterInfo>("StateSettingWriterInfo");
  r.states.Register<StateSettingDevice>("StateSettingDevice");
  r.states.Register<StateSettingFAQ>("StateSettingFAQ");
  r.states.Register<StateSettingPushNotification>("StateSettingPushNotification");
  AddLeastPage<UI::UI_Page_My_InfoEdit>(r.pages);
  AddBuiltView<UI::UI_Page_LevelDetail>(r.pages);
  AddBuiltView<UI::UI_Popup_UserLevel_Info>(r.pages);
  AddLeastPage<UI::UI_Page_OtherUser_Info>(r.pages);
  AddLeastPage<UI::UI_Page_Achievement_Detail>(r.pages);
  AddBuiltView<UI::UI_Page_Settings>(r.pages);
  AddBuiltView<UI::UI_Page_Settings_LoginInfo>(r.pages);
  AddBuiltView<UI::UI_Page_Settings_WriterInfo>(r.pages);
  AddBuiltView<UI::UI_Popup_Edit_Email>(r.pages);
  AddBuiltView<UI::UI_Page_Settings_Device>(r.pages);
  AddBuiltView<UI::UI_Page_Settings_FAQ>(r.pages);
  AddBuiltView<UI::UI_Page_Settings_PushNoti>(r.pages);
}
