/*
 * Connects the world's sheets to the rest of the app by registering their states and views and by
 * installing the functions that open them. Code elsewhere reaches the screens through the page
 * viewer route, a home module action and the two openers, without naming a state. Each opening
 * function copies what it was given into a new state parameter and pushes the state over the
 * current one. The category key chooses between the character and the world-building screen, both
 * for viewing a page and for adding one.
 */
#include "world/sheets/world_sheets_screens.h"

#include "app/host/i_world.h"
#include "kit/world/category_create_opener.h"
#include "kit/world/page_add_opener.h"
#include "net/http_connector.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "services/world/screen_registration.h"
#include "world/sheets/edit/form/state_world_category_edit.h"
#include "world/sheets/edit/form/ui_page_world_category_edit.h"
#include "world/sheets/edit/sheet/state_world_building_edit.h"
#include "world/sheets/edit/sheet/state_world_character_edit.h"
#include "world/sheets/edit/sheet/ui_contents_unit_character_component_add.h"
#include "world/sheets/edit/sheet/ui_page_world_building_edit.h"
#include "world/sheets/edit/sheet/ui_page_world_category_edit_v2.h"
#include "world/sheets/edit/sheet/ui_popup_character_component_add.h"
#include "world/sheets/edit/units/ui_contents_unit_character_agen_height_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_image_com_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_image_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_mbti_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_name_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_slider_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_stat_button_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_stat_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_text_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_title_text_a_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_title_text_b_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_word_edit.h"
#include "world/sheets/edit/units/ui_popup_character_modal_menu.h"
#include "world/sheets/view/state_world_building_view.h"
#include "world/sheets/view/state_world_character_view.h"
#include "world/sheets/view/ui_contents_unit_character_approval_view.h"
#include "world/sheets/view/ui_contents_unit_character_basic_view.h"
#include "world/sheets/view/ui_contents_unit_character_imagecom_view.h"
#include "world/sheets/view/ui_contents_unit_character_mbti_view.h"
#include "world/sheets/view/ui_contents_unit_character_slider_view.h"
#include "world/sheets/view/ui_contents_unit_character_stat_button_view.h"
#include "world/sheets/view/ui_contents_unit_character_stat_view.h"
#include "world/sheets/view/ui_contents_unit_character_text_view.h"
#include "world/sheets/view/ui_contents_unit_character_titletexta_view.h"
#include "world/sheets/view/ui_contents_unit_character_titletextb_view.h"
#include "world/sheets/view/ui_popup_world_building_view.h"
#include "world/sheets/view/ui_popup_world_category_detail.h"
#include "world/sheets/view/ui_popup_world_category_detail_v2.h"

namespace {

// Pages of this category are character sheets; every other category is world building.
constexpr int kCharacterCategory = 2;

// Merges two sources into one parameter: the page as the server sent it, and the context only the
// caller knows, such as the role, the world's title and its image. AddRoutes installs this
// function as the page viewer, so it also runs at the end of OpenWorldViewDetail.
void OpenPageViewer(IWorldRouting& world, const WorldCategoryDetailStructure& page, const WorldPageContext& at) {
  auto param = std::make_shared<ManageWorldCategoryDetailStateParam>();
  // A reference into the parameter, so the assignments below fill param->data directly.
  WorldCategoryDetailUiParam& ui = param->data;
  ui.listTitle = page.listTitle;
  ui.world_list_detail_key = page.world_list_detail_key;
  ui.img_url = page.img_url;
  ui.nick_nm = page.nick_nm;
  ui.lv = page.lv;
  ui.title = page.title;
  ui.intro = page.intro;
  ui.content = page.content;
  ui.positionInfo = page.position_info;
  ui.like_cnt = page.like_cnt;
  ui.comment_cnt = page.comment_cnt;
  // The server message spells this field nbti and the view's data spells it mbti.
  ui.mbti = page.nbti;
  ui.like_status = page.like_status;
  // This key comes from the caller's context, while ui.world_list_detail_key above comes from the
  // page itself.
  param->worldListDetailKey = at.pageKey;
  // Not read from the page: every page opened here counts as approved.
  // UI_Popup_World_Category_Detail_V2 hides its like and comment bar when this is false.
  param->isApproved = true;
  // The context carries the role as a plain number, and the cast does not check that the number
  // names a role.
  param->worldRole = static_cast<eWorldRole>(at.role);
  param->worldKey = at.worldKey;
  param->categoryKey = at.categoryKey;
  param->worldListKey = page.world_list_key;
  param->worldTitle = at.worldTitle;
  param->block_type = page.block_type;
  param->world_block_type = page.world_block_type;
  param->user_block_type = page.user_block_type;
  param->original_type = page.original_type;
  param->world_lv = page.world_lv;
  param->create_dt = page.create_dt;
  param->isAutoAdd = at.isAutoAdd;
  param->isShowWorldShortcut = at.isShowWorldShortcut;
  param->worldimg_url = at.worldImgUrl;
  // The context's category decides, not the page: 2 opens the character viewer, and any other
  // value, 0 included, the world-building viewer.
  if (at.categoryKey == kCharacterCategory)
    PushOverCurrent<GameState::StateWorldCharacterView>(world.RoutingGame(), param);
  else
    PushOverCurrent<GameState::StateWorldBuildingView>(world.RoutingGame(), param);
}

// A world page named by a home module: the viewer once the role, the world and the page are read.
void OpenWorldViewDetail(IWorldRouting& world, int worldKey, int pageKey) {
  // The callbacks may run after this function has returned, so they keep copies of the pointer,
  // the owner and the keys. Each callback is bound to the owner as well.
  IWorldRouting* w = &world;
  platform::OwnerRef owner = world.RoutingOwner();
  // Makes the handler for the world's answer once the role is known. The role arrives with the
  // first answer and is needed only with the third, so it is carried along in the closures.
  auto onHome = [w, owner, worldKey, pageKey](int role) {
    return platform::BindToOwner<const WorldViewHome_Ack&>(
        owner, [w, owner, worldKey, pageKey, role](const WorldViewHome_Ack& ack) {
          // A failed request or an empty list ends the chain here: the page is not requested and
          // no viewer opens. The role and page answers treat an error the same way.
          if (ack.result.err != 0 || ack.worldlist.empty()) return;
          // A copy rather than a reference, since front() belongs to an answer that need not exist
          // any more when the page arrives. The inner closure captures this copy by value.
          const WorldViewHomeStructure home = ack.worldlist.front();
          WorldRequests::ReqWorldCategoryDetail(
              pageKey, platform::BindToOwner<const WorldCategoryDetail_Ack&>(
                           owner, [w, worldKey, pageKey, role, home](const WorldCategoryDetail_Ack& page) {
                             if (page.result.err != 0) return;
                             // Goes through the routes instead of calling the function above
                             // directly, so it opens whichever viewer SetPageViewer has installed.
                             // The world's title and image come from the home answer, and an
                             // autotype of 1 becomes true, any other value false.
                             w->Routes().OpenPageViewer(*w, page.world_detail,
                                                        WorldPageContext{worldKey, role, home.title, home.img_url,
                                                                         pageKey, 0, true, home.autotype == 1});
                           }));
        });
  };
  // The chain starts here and runs strictly in order: role, world, page. Each request is sent only
  // after the one before it has succeeded, so a failed role request means that neither of the
  // others is made.
  WorldRequests::ReqWorldRole(
      worldKey, platform::BindToOwner<const WorldRole_Ack&>(owner, [worldKey, onHome](const WorldRole_Ack& ack) {
        if (ack.result.err != 0) return;
        WorldRequests::ReqWorldViewHome(worldKey, onHome(ack.role));
      }));
}

void AddRoutes(ScreenRoutes& routes) {
  // The home module action below relies on this viewer, as its last step asks the routes to open
  // the page.
  routes.SetPageViewer(OpenPageViewer);
  routes.AddAction(eHomeModuleActionType::WorldView_Detail, [](IWorldRouting& world, const HomeModuleAction& action) {
    // Zero stands for an absent key, and one absent key is enough to stop. An action with
    // world_key 12 and path_key 0 logs one error and sends no request.
    if (action.world_key == 0 || action.path_key == 0) {
      Debug::LogErrorFormat("eHomeModuleActionType.WorldView_Setting - Invalid Key -> world_key:{0}, path_key:{1}",
                            action.world_key, action.path_key);
      return;
    }
    // For this action path_key is the key of the page to show.
    OpenWorldViewDetail(world, action.world_key, action.path_key);
  });
}

// A category is made together with its first page, in the world-building editor.
void FillPageAddition(WorldCharacterEditStateParam& param, const PageAddRequest& request) {
  // Sets what the parameters of both editors have in common. The building editor also needs
  // createType and title, which OpenPageAddition sets after this call.
  param.world_key = request.worldKey;
  param.world_list_key = request.worldListKey;
  // The page does not exist yet, so it has no key and the editor does not start in edit mode.
  param.world_list_detail_key = 0;
  param.isEditMode = false;
  param.isAutoAdd = request.isAutoAdd;
  param.categoryKey = request.categoryKey;
  param.worldRole = request.worldRole;
}

// Opens the world-building editor whatever the category key is, the character category included.
// The choice by category is made only when a page is added to an existing category.
void OpenCategoryCreation(IGame& game, const CategoryCreateRequest& request) {
  auto param = std::make_shared<WorldBuildingEditStateParam>();
  param->world_key = request.worldKey;
  param->worldRole = request.worldRole;
  param->title = request.title;
  // Create tells the editor that the category is new; OpenPageAddition sends Add to the same
  // editor for a page in an existing one.
  param->createType = eWorldDetailAddType::Create;
  param->categoryKey = request.categoryKey;
  param->isAutoAdd = request.isAutoAdd;
  PushOverCurrent<GameState::StateWorldBuildingEdit>(game, param);
}

// A new page in an existing category: a character sheet in the character category, a world-building page elsewhere.
void OpenPageAddition(IGame& game, const PageAddRequest& request) {
  // Category 2 leads to the character editor, and a category such as 3 falls through to the
  // building editor below.
  if (request.categoryKey == kCharacterCategory) {
    auto param = std::make_shared<WorldCharacterEditStateParam>();
    FillPageAddition(*param, request);
    PushOverCurrent<GameState::StateWorldCharacterEdit>(game, param);
    // Without this return the building editor would be pushed on top of the character editor.
    return;
  }
  auto param = std::make_shared<WorldBuildingEditStateParam>();
  FillPageAddition(*param, request);
  param->createType = eWorldDetailAddType::Add;
  // The title handed over here is the category's, since the new page has none yet.
  param->title = request.categoryTitle;
  PushOverCurrent<GameState::StateWorldBuildingEdit>(game, param);
}

}  // namespace

void RegisterWorldSheetsScreens(ScreenRegistration& r) {
  using namespace GameState;
  // The openers are set through static calls, not through the registration object, so they hold
  // for the whole process.
  CategoryCreateOpener::Set(OpenCategoryCreation);
  PageAddOpener::Set(OpenPageAddition);
  // A state is registered under a text name that is written out beside its type, so renaming the
  // class does not change the name.
  r.states.Register<StateWorldCharacterView>("StateWorldCharacterView");
  r.states.Register<StateWorldBuildingView>("StateWorldBuildingView");
  // Views are registered by type alone and nothing collects them automatically, so a new sheet
  // view needs a line of its own in this function.
  AddBuiltView<UI::UI_Popup_World_Category_Detail_V2>(r.pages);
  AddBuiltView<UI::UI_Popup_WorldBuilding_View>(r.pages);
  AddRoutes(r.routes);
  r.states.Register<StateWorldCharacterEdit>("StateWorldCharacterEdit");
  r.states.Register<StateWorldBuildingEdit>("StateWorldBuildingEdit");
  AddBuiltView<UI::UI_ContentsUnit_Character_Basic_View>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_ImageCom_View>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_Mbti_View>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_Text_View>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_TitleTextA_View>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_TitleTextB_View>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_Slider_View>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_Approval_View>(r.pages);
  AddBuiltView<UI::UI_Page_WorldCategory_Edit_V2>(r.pages);
  AddBuiltView<UI::UI_Page_WorldBuilding_Edit>(r.pages);
  AddBuiltView<UI::UI_Popup_Character_Component_Add>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_Component_Add>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_Image_Edit>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_ImageCom_Edit>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_Name_Edit>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_AgenHeight_Edit>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_Word_Edit>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_Mbti_Edit>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_Stat_Edit>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_Stat_Button_Edit>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_Text_Edit>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_TitleTextA_Edit>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_TitleTextB_Edit>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_Slider_Edit>(r.pages);
  AddBuiltView<UI::UI_Popup_Character_Modal_Menu>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_Stat_View>(r.pages);
  AddBuiltView<UI::UI_ContentsUnit_Character_Stat_Button_View>(r.pages);
  r.states.Register<StateWorldCategoryEdit>("StateWorldCategoryEdit");
  AddBuiltView<UI::UI_Page_WorldCategory_Edit>(r.pages);
  // Registered alongside the V2 popup as a page of its own; neither takes the place of the other.
  AddBuiltView<UI::UI_Popup_World_Category_Detail>(r.pages);
}
