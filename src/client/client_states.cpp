/*
 * Fills two registries: one maps a screen's class name to a factory for that screen, the other
 * maps a view's type name to a builder for its template. Screens are registered by hand-written
 * strings, while templates take their key from the view type itself, through two small helpers.
 * One helper wraps a bare view in a standard root, and the other hands over the view's own
 * builder. Neither registration function calls the other, so a host that needs screens and their
 * pages has to run both. A new screen with its own page therefore needs a line in each list.
 */
#include "client/client_states.h"

#include <memory>
#include <string>

#include "account/state_mission.h"
#include "account/state_notification.h"
#include "account/state_setting_notice.h"
#include "account/state_setting_web_view.h"
#include "account/ui_page_mission.h"
#include "account/ui_page_notification.h"
#include "account/ui_page_setting_condition.h"
#include "account/ui_page_settings_notice.h"
#include "account/ui_popup_event.h"
#include "account/ui_popup_tutorial.h"
#include "aiimage/state_ai_image_intro.h"
#include "aiimage/ui_page_ai_image_intro.h"
#include "app/controls/native_small_static_ad_format_for_tmp.h"
#include "app/popups/ui_popup_image_select.h"
#include "app/popups/ui_popup_media_player.h"
#include "app/popups/ui_popup_media_upload.h"
#include "app/states/state_registry.h"
#include "core/agents/google_mobile_ads_agent.h"
#include "core/boot/startup_download_popup.h"
#include "core/boot/state_init.h"
#include "core/boot/state_logo.h"
#include "core/boot/state_reset.h"
#include "core/sign_in/state_login.h"
#include "core/sign_in/state_sign_up.h"
#include "core/sign_in/ui_page_login.h"
#include "core/sign_in/ui_page_sign_up.h"
#include "core/webview/ui_page_webview.h"
#include "core/webview/ui_page_webview_writer_regist.h"
#include "economy/state_shop_coins.h"
#include "economy/state_support_history.h"
#include "economy/ui_page_support_history.h"
#include "home/state_main.h"
#include "home/state_world_tag_search.h"
#include "home/ui_page_main.h"
#include "home/ui_popup_contest_1.h"
#include "home/ui_popup_world_tag_list.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"
#include "reading/state_chapter_viewer.h"
#include "reading/state_novel.h"
#include "reading/state_novel_comment.h"
#include "reading/state_novel_reply.h"
#include "reading/ui_page_chapter_viewer.h"
#include "reading/ui_page_novel.h"
#include "reading/ui_page_novel_comment.h"
#include "reading/ui_page_novel_reply.h"
#include "world/categories/state_world_category_comment.h"
#include "world/categories/state_world_category_reply.h"
#include "world/categories/ui_page_world_category_comment.h"
#include "world/categories/ui_page_world_category_reply.h"
#include "world/community/state_make_world_name.h"
#include "world/community/state_world_mailbox.h"
#include "world/community/state_world_manage_apply_detail.h"
#include "world/community/state_world_manage_apply_member.h"
#include "world/community/state_world_reply.h"
#include "world/community/state_world_talk.h"
#include "world/community/ui_page_mailbox.h"
#include "world/community/ui_page_make_world_name.h"
#include "world/community/ui_page_world_manage_apply_detail.h"
#include "world/community/ui_page_world_manage_apply_member.h"
#include "world/community/ui_page_world_reply.h"
#include "world/community/ui_page_world_talk.h"
#include "world/community/ui_popup_apply_world.h"
#include "world/home/state_world_home.h"
#include "world/home/ui_page_world_home.h"
#include "world/sheets/state_world_building_view.h"
#include "world/sheets/state_world_character_view.h"
#include "world/sheets/ui_popup_world_building_view.h"
#include "world/sheets/ui_popup_world_category_detail_v2.h"
#include "writing/novels/state_make_novel_world.h"
#include "writing/novels/state_novel_list.h"
#include "writing/novels/state_writer_register.h"
#include "writing/novels/ui_page_make_novel_world.h"
#include "writing/novels/ui_page_novel_list.h"
#include "writing/novels/ui_page_writer_register.h"

namespace {

// A page with nothing but its background: a stretched root named after the view, carrying it.
template <class View>
void AddPage(platform::TemplateRegistry& templates) {
  // The key and the root's name below both come from View::kTypeName, so the two cannot drift
  // apart. The builder captures nothing, so it can safely outlive this call and the templates
  // reference.
  templates.Register(std::string(View::kTypeName), [] {
    auto root = std::make_unique<platform::GameObject>(std::string(View::kTypeName));
    root->transform().Stretch();
    // The image goes on before the view, so it is already on the object when the view is
    // constructed.
    root->AddComponent<platform::Image>();
    root->AddComponent<View>();
    // Returning the local unique_ptr moves it out: the caller of the builder owns the whole
    // object, and nothing here keeps a pointer to it.
    return root;
  });
}

// For a view that lays out its own content. It compiles only for a type that has both kTypeName
// and BuildTemplate; AddPage needs only kTypeName and a view that can be added as a component.
template <class View>
void AddBuilt(platform::TemplateRegistry& templates) {
  // BuildTemplate is handed over, not called, so no object is built during registration.
  templates.Register(std::string(View::kTypeName), View::BuildTemplate);
}

}  // namespace

// Besides filling the registry this sets links that live outside it, so calling it for a second
// registry runs both fill calls again.
void RegisterClientStates(StateRegistry& registry) {
  using namespace GameState;
  // Lower layers reach a few services through links the services fill in here: the start-up downloads reach the
  // download and its Retry question, the native ad cells the ads agent.
  StartupDownloadPopup::FillContentDownloads();
  GoogleMobileAdsAgent::FillNativeAdAgents();
  // The string is the key for lookups by name, and nothing ties it to the type at compile time: a
  // misspelled one still builds, and Find with the real class name then misses it. For
  // "StateInit", the registered type's make() gives a new StateInit, and ClassNameOf leads from
  // that object back to the string.
  registry.Register<StateInit>("StateInit");
  registry.Register<StateLogin>("StateLogin");
  registry.Register<StateSignUp>("StateSignUp");
  registry.Register<StateLogo>("StateLogo");
  registry.Register<StateReset>("StateReset");
  registry.Register<StateShopCoins>("StateShopCoins");
  registry.Register<StateMain>("StateMain");
  registry.Register<StateWorldTagSearch>("StateWorldTagSearch");
  registry.Register<StateWorldHome>("StateWorldHome");
  registry.Register<StateWorldCharacterView>("StateWorldCharacterView");
  registry.Register<StateWorldBuildingView>("StateWorldBuildingView");
  registry.Register<StateWorldCategoryComment>("StateWorldCategoryComment");
  registry.Register<StateWorldCategoryReply>("StateWorldCategoryReply");
  registry.Register<StateWorldTalk>("StateWorldTalk");
  registry.Register<StateWorldReply>("StateWorldReply");
  registry.Register<StateWorldMailbox>("StateWorldMailbox");
  registry.Register<StateWorldManage_ApplyDetail>("StateWorldManage_ApplyDetail");
  // The underscore belongs to the name: the sending-control tests wait for exactly
  // "StateWorldManage_ApplyMember".
  registry.Register<StateWorldManage_ApplyMember>("StateWorldManage_ApplyMember");
  registry.Register<StateMakeWorld_Name>("StateMakeWorld_Name");
  registry.Register<StateMakeNovel_World>("StateMakeNovel_World");
  registry.Register<StateWriterRegister>("StateWriterRegister");
  registry.Register<StateNovelList>("StateNovelList");
  registry.Register<StateNovel>("StateNovel");
  registry.Register<StateChapterViewer>("StateChapterViewer");
  registry.Register<StateNovelComment>("StateNovelComment");
  registry.Register<StateNovelReply>("StateNovelReply");
  // Mind the lower-case i after AI, which the string has to repeat.
  registry.Register<StateAIimageIntro>("StateAIimageIntro");
  registry.Register<StateSupportHistory>("StateSupportHistory");
  registry.Register<StateMission>("StateMission");
  registry.Register<StateSettingNotice>("StateSettingNotice");
  registry.Register<StateSettingWebView>("StateSettingWebView");
  // The leading :: picks the class at global scope. With the using-directive above, an unqualified
  // name would be ambiguous if GameState held a class of the same name.
  registry.Register<::StateNotification>("StateNotification");
}

void RegisterClientPages(platform::TemplateRegistry& templates) {
  // client_root.h declares this function as well, and the tests pass it to their host as
  // registerTemplates, so a change of signature has to be made in both headers and suit that
  // option.
  AddBuilt<UI::UI_Page_Main>(templates);
  AddBuilt<UI::UI_Page_Login>(templates);
  AddBuilt<UI::UI_Page_Sign_Up>(templates);
  AddBuilt<UI::UI_Page_Setting_Condition>(templates);
  AddBuilt<UI::UI_Popup_Contest_1>(templates);
  AddBuilt<UI::UI_Popup_Apply_World>(templates);
  AddBuilt<UI::UI_Popup_Tutorial>(templates);
  AddBuilt<UI::UI_Popup_Event>(templates);
  // This view is outside the UI namespace, which makes no difference to AddBuilt.
  AddBuilt<Native_Small_Static_Ad_Format_ForTmp>(templates);
  // From here the views get the bare root with an image and the view. The UI_Popup_ prefix does
  // not decide the helper: this popup is bare, while the contest popup above builds its own
  // template. Moving a view from AddBuilt to AddPage would still compile, but its BuildTemplate
  // would no longer be used.
  AddPage<UI::UI_Popup_WorldTagList>(templates);
  AddPage<UI::UI_Page_World_Home>(templates);
  AddPage<UI::UI_Popup_World_Category_Detail_V2>(templates);
  AddPage<UI::UI_Popup_WorldBuilding_View>(templates);
  AddPage<UI::UI_Page_WorldCategory_Comment>(templates);
  AddPage<UI::UI_Page_WorldCategory_Reply>(templates);
  AddPage<UI::UI_Page_World_Talk>(templates);
  AddPage<UI::UI_Page_World_Reply>(templates);
  AddPage<UI::UI_Page_Mailbox>(templates);
  AddPage<UI::UI_Page_World_Manage_ApplyDetail>(templates);
  AddPage<UI::UI_Page_World_Manage_ApplyMember>(templates);
  AddPage<UI::UI_Page_MakeWorld_Name>(templates);
  AddPage<UI::UI_Page_MakeNovel_World>(templates);
  AddPage<UI::UI_Page_Writer_Register>(templates);
  AddPage<UI::UI_Page_Novel_List>(templates);
  AddPage<UI::UI_Page_Novel>(templates);
  AddPage<UI::UI_Page_Chapter_Viewer>(templates);
  AddPage<UI::UI_Page_NovelComment>(templates);
  AddPage<UI::UI_Page_NovelReply>(templates);
  AddPage<UI::UI_Page_AIimage_Intro>(templates);
  AddPage<UI::UI_Page_Support_History>(templates);
  AddPage<UI::UI_Page_Mission>(templates);
  AddPage<UI::UI_Page_Settings_Notice>(templates);
  AddPage<UI::UI_Page_Notification>(templates);
  AddBuilt<UI::UI_Popup_MediaPlayer>(templates);
  AddBuilt<UI::UI_Popup_ImageSelect>(templates);
  AddBuilt<UI::UI_Popup_Media_Upload>(templates);
  AddBuilt<UI::UI_Page_Webview>(templates);
  // A view derived from another needs its own kTypeName; otherwise it inherits the base's and is
  // registered under the same key.
  AddBuilt<UI::UI_Page_Webview_WriterRegist>(templates);
}
