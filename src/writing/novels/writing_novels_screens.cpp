#include "writing/novels/writing_novels_screens.h"

#include "app/host/i_world.h"
#include "app/popups/popup_types.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_category_list_v2.h"
#include "kit/writing/ui_popup_character_title_link_edit.h"
#include "net/shop_requests.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_registration.h"
#include "writing/novels/settings/ui_page_request_charge.h"
#include "writing/novels/state_edit_novel.h"
#include "writing/novels/state_edit_novel_character.h"
#include "writing/novels/state_edit_novel_genre.h"
#include "writing/novels/state_edit_novel_image.h"
#include "writing/novels/state_edit_novel_image_with.h"
#include "writing/novels/state_make_novel_character.h"
#include "writing/novels/state_make_novel_genre.h"
#include "writing/novels/state_make_novel_image.h"
#include "writing/novels/state_make_novel_image_with.h"
#include "writing/novels/state_make_novel_notice.h"
#include "writing/novels/state_make_novel_world.h"
#include "writing/novels/state_novel_list.h"
#include "writing/novels/state_workroom_novel_list.h"
#include "writing/novels/state_writer_register.h"
#include "writing/novels/ui_page_edit_novel_character.h"
#include "writing/novels/ui_page_edit_novel_genre.h"
#include "writing/novels/ui_page_edit_novel_image.h"
#include "writing/novels/ui_page_edit_novel_image_with.h"
#include "writing/novels/ui_page_make_novel_character.h"
#include "writing/novels/ui_page_make_novel_genre.h"
#include "writing/novels/ui_page_make_novel_image.h"
#include "writing/novels/ui_page_make_novel_image_with.h"
#include "writing/novels/ui_page_make_novel_notice.h"
#include "writing/novels/ui_page_make_novel_world.h"
#include "writing/novels/ui_page_novel_edit.h"
#include "writing/novels/ui_page_novel_list.h"
#include "writing/novels/ui_page_workroom_novel_list.h"
#include "writing/novels/ui_page_writer_register.h"
#include "writing/novels/wizard/novel_title_screens.h"

namespace {

constexpr int kGenreListCmd = 9;
constexpr int kInvolvedWorldsListType = 5;
constexpr int kInvolvedWorldsPageSize = 20;

void PushWriterRegister(IGame& game) {
  PushOverCurrent<GameState::StateWriterRegister>(game, std::make_shared<LoadStateParam>());
}

// A novel is made in one of the worlds its writer belongs to: a guest signs in first, a user who is no writer yet
// is offered the registration.
void GotoMakeNovel(IWorldRouting& world) {
  IGame& game = world.RoutingGame();
  auto* user = game.GetWorld<IWorldUser>();
  if (!user || !user->HasToken()) {
    PushOverCurrent<GameState::StateLogin>(game, std::make_shared<LoadStateParam>());
    return;
  }
  auto* ui = dynamic_cast<IGameUI*>(&game);
  platform::OwnerRef owner = world.RoutingOwner();
  if (!user->User() || !user->User()->IsWriter()) {
    if (!ui) return;
    ui->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Popup_Title_Regist_Writer_MakeNovel"),
                                  TxtMgr::Get("Popup_Select_Register_Writer"), TxtMgr::Get("Popup_Select_Later"),
                                  platform::BindToOwner<UI::ePopupResult>(owner, [&game](UI::ePopupResult result) {
                                    if (result == UI::ePopupResult::Yes) PushWriterRegister(game);
                                  }));
    return;
  }
  platform::AmbientOwner::Scope scope(owner);
  ShopRequests::ReqWorldViewList(
      kInvolvedWorldsListType, false, 1, kInvolvedWorldsPageSize,
      platform::BindToOwner<const WorldViewList_Ack&>(owner, [&game, ui](const WorldViewList_Ack& ack) {
        if (ack.result.err != 0) return;
        if (ack.worldlist.data.empty()) {
          if (ui)
            ui->OpenPopupNormal(TxtMgr::Get("Alert_No_Involved_Worlds"), TxtMgr::Get("Alert_No_Involved_Worlds_Desc"));
          return;
        }
        auto param = std::make_shared<MakeNovelStateParam>();
        param->SetWorldList(ack.worldlist.data);
        PushOverCurrent<GameState::StateMakeNovel_World>(game, param);
      }));
}

void AddRoutes(ScreenRoutes& routes) {
  routes.AddTarget(eScreenTarget::WriterRegister, StateTypeOf<GameState::StateWriterRegister>());
  routes.AddAction(eHomeModuleActionType::Novel_Making,
                   [](IWorldRouting& world, const HomeModuleAction&) { GotoMakeNovel(world); });
  routes.AddAction(eHomeModuleActionType::Genre, [](IWorldRouting& world, const HomeModuleAction& action) {
    auto param = std::make_shared<NovelListStateParam>();
    param->cmd = kGenreListCmd;
    param->isGenreList = true;
    param->title = action.strParam0;
    param->tag_genre_key = action.path_key;
    PushOverCurrent<GameState::StateNovelList>(world.RoutingGame(), param);
  });
}

}  // namespace

void RegisterWritingNovelsScreens(ScreenRegistration& r) {
  using namespace GameState;
  r.states.Register<StateMakeNovel_World>("StateMakeNovel_World");
  r.states.Register<StateWriterRegister>("StateWriterRegister");
  r.states.Register<StateNovelList>("StateNovelList");
  AddLeastPage<UI::UI_Page_MakeNovel_World>(r.pages);
  AddLeastPage<UI::UI_Page_Writer_Register>(r.pages);
  AddLeastPage<UI::UI_Page_Novel_List>(r.pages);
  AddRoutes(r.routes);
  RegisterNovelTitleScreens(r);
  r.states.Register<StateMakeNovel_Image>("StateMakeNovel_Image");
  r.states.Register<StateMakeNovel_Image_With>("StateMakeNovel_Image_With");
  r.states.Register<StateEditNovel_Image_With>("StateEditNovel_Image_With");
  r.states.Register<StateMakeNovel_Genre>("StateMakeNovel_Genre");
  r.states.Register<StateEditNovel_Genre>("StateEditNovel_Genre");
  r.states.Register<StateMakeNovel_Character>("StateMakeNovel_Character");
  r.states.Register<StateMakeNovel_Notice>("StateMakeNovel_Notice");
  r.states.Register<StateEditNovel>("StateEditNovel");
  r.states.Register<StateEditNovel_Image>("StateEditNovel_Image");
  r.states.Register<StateEditNovel_Character>("StateEditNovel_Character");
  r.states.Register<StateWorkroomNovelList>("StateWorkroomNovelList");
  AddLeastPage<UI::UI_Page_MakeNovel_Image>(r.pages);
  AddLeastPage<UI::UI_Page_MakeNovel_Image_With>(r.pages);
  AddLeastPage<UI::UI_Page_EditNovel_Image_With>(r.pages);
  AddLeastPage<UI::UI_Page_MakeNovel_Genre>(r.pages);
  AddLeastPage<UI::UI_Page_EditNovel_Genre>(r.pages);
  AddLeastPage<UI::UI_Page_MakeNovel_Character>(r.pages);
  AddLeastPage<UI::UI_Page_MakeNovel_Notice>(r.pages);
  AddBuiltView<UI::UI_Page_NovelEdit>(r.pages);
  AddBuiltView<UI::UI_Page_Request_Charge>(r.pages);
  AddLeastPage<UI::UI_Page_EditNovel_Image>(r.pages);
  AddLeastPage<UI::UI_Page_EditNovel_Character>(r.pages);
  AddLeastPage<UI::UI_Page_Workroom_Novel_List>(r.pages);
  // The shared link picker and the category rows it rents, for the novel steps and the chapter stage alike.
  AddBuiltView<UI::UI_Popup_Character_TitleLink_Edit>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_World_CategoryList_V2>(r.pages);
}
