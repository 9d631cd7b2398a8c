/*
 * Shows one cell of a world's category row: an existing page, a slot for adding a page, or a slot
 * for creating a category. OnUpdateScroll refills the recycled view, clearing the old picture
 * before ShowCover loads the next. A tap on a page fetches its details and opens the viewer
 * through the registered route, using facts stored in the row. A tap on an add slot reads the
 * world's facts from the current screen and passes sign-in, then membership, before it reaches the
 * page editor or, after a confirmation, the category editor.
 */
#include "kit/world/ui_contents_unit_world_category_detail_simple.h"

#include <string>
#include <utility>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/game_manager.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_e.h"
#include "app/states/abstract_game_state.h"
#include "app/states/world_join_message.h"
#include "app/views/card_parts.h"
#include "content/assets/asset_manager.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/category_create_opener.h"
#include "kit/world/e_world_detail_category.h"
#include "kit/world/i_world_category_list_screen.h"
#include "kit/world/page_add_opener.h"
#include "net/http_connector.h"
#include "net/world_requests.h"
#include "platform/text/format.h"
#include "services/sign_in/state_login.h"
#include "services/world/globals.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using platform::Vector2;

constexpr Vector2 kCellSize{240, 320};
constexpr Vector2 kCoverPlace{0, 30};
constexpr Vector2 kCoverBox{220, 240};
constexpr Vector2 kTitlePlace{0, -130};
constexpr Vector2 kTitleSize{220, 40};
constexpr Vector2 kAddDescPlace{0, -60};
constexpr Vector2 kAddDescSize{220, 80};
// The join-state answer of a user who is in the world already.
constexpr int kAlreadyMember = 1;

void SetShown(platform::Component* part, bool shown) {
  if (part) part->gameObject().SetActive(shown);
}

// The facts of the world the cell belongs to, read from the screen that shows it.
struct WorldFacts {
  int32_t worldKey = -1;
  eWorldRole role = eWorldRole::Not_Joined;
  bool isAutoAdd = false;
  std::string worldTitle;
  bool isOriginal = false;
  bool isPersonal = false;
};

// The cast gives null for a null state or for a screen of another type, and Param may be null as
// well; then the defaults are returned, with key -1 and Not_Joined.
WorldFacts FactsOf(GameState::AbstractGameState* current) {
  WorldFacts facts;
  auto* list = dynamic_cast<IWorldCategoryListScreen*>(current);
  const WorldCategoryAddSelectStateParam* param = list ? list->Param() : nullptr;
  if (!param) return facts;
  facts.worldKey = param->worldKey;
  facts.role = param->worldRole;
  facts.isAutoAdd = param->isAutoAdd;
  facts.worldTitle = param->worldTitle;
  facts.isOriginal = param->isOriginal;
  facts.isPersonal = param->isPersonal;
  return facts;
}

void TellJoin(IGameState* states, WorldJoinMessage::eResult result, int32_t worldKey, bool includeCurrent) {
  if (states) states->SendMessage(WorldJoinMessage(result, worldKey), includeCurrent);
}

}  // namespace

void UI_ContentsUnit_World_CategoryDetail_Simple::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  if (iUI && !iGameUI) InitAfterCreation(iUI);
  // Looked up once and kept. The binding has to come before Clear and ShowCover, which both work
  // on poolUnit.
  if (!iWorldStorage && iUI) {
    iWorldStorage = iUI->GetWorld<IWorldStorage>();
    poolUnit.Bind(iWorldStorage, texCoverImage, ratioFitter);
  }
  scrollData = std::dynamic_pointer_cast<WorldCategoryDetailSimpleScrollData>(data);
  // A row of another type casts to null and is laid out as an AddContent slot, but OnClickAdd
  // ignores taps on it because scrollData is null.
  const eWorldListDetailState slot = scrollData ? scrollData->slotType : eWorldListDetailState::AddContent;
  const bool isPage = slot == eWorldListDetailState::Detail;
  std::shared_ptr<WorldCategoryDetailSimpleStructure> page =
      scrollData ? scrollData->Data<WorldCategoryDetailSimpleStructure>() : nullptr;
  // Whatever the cell showed before goes: the same view shows other cells as the row scrolls.
  Clear();
  if (textTitle) textTitle->text = isPage && page ? page->title : std::string();
  if (textAddDesc)
    textAddDesc->text = slot == eWorldListDetailState::AddCategory
                            ? TxtMgr::Get(platform::text::Format("Slot_WorldDetail_Simple_{0}", "AddCategory"))
                            : std::string();
  // Both buttons cover the cell, so exactly one is shown: detail for a page, add for either slot.
  SetShown(btnAddContents, !isPage);
  SetShown(btnDetail, isPage);
  SetShown(texCoverImage, isPage);
  SetShown(textTitle, isPage);
  SetShown(textAddDesc, slot == eWorldListDetailState::AddCategory);
  // A page slot whose record is missing shows an empty title, and no cover is loaded.
  if (isPage && page) ShowCover(*page);
}

// Tries the page's own picture, then the asset for its category: key 3 loads world_setup_3. The
// image takes the loading colour first and turns white once an asset is found. scrollData must be
// set, as it is when OnUpdateScroll calls this with a page.
void UI_ContentsUnit_World_CategoryDetail_Simple::ShowCover(const WorldCategoryDetailSimpleStructure& page) {
  if (!texCoverImage) return;
  texCoverImage->color = Common::Globals::IMG_LOADING_COLOR;
  if (!page.img_url.empty()) {
    poolUnit.Show(Common::Globals::ImageUrl() + page.img_url, kCoverSize, Common::Globals::IMG_LOADING_COLOR);
    return;
  }
  // A page without a picture shows its kind's cover; without that asset the loading colour stays.
  texCoverImage->texture =
      AssetManager::Instance().LoadTexture(platform::text::Format("world_setup_{0}", scrollData->categoryKey));
  if (!texCoverImage->texture) return;
  texCoverImage->color = platform::Color::White();
  if (ratioFitter) ratioFitter->SetAspectRatioFitter();
}

void UI_ContentsUnit_World_CategoryDetail_Simple::SetButton() {
  // Lets SetButton be called again without harm: a second subscription would run each handler
  // twice per tap.
  if (isButtonSet_) return;
  isButtonSet_ = true;
  if (btnDetail) btnDetail->onClick().Subscribe(lifetime(), [this] { OnClickDetail(); });
  if (btnAddContents) btnAddContents->onClick().Subscribe(lifetime(), [this] { OnClickAdd(); });
}

void UI_ContentsUnit_World_CategoryDetail_Simple::Clear() {
  // Asked before the return, since afterwards the answer would be no and the colour of the picture
  // given back would stay.
  const bool held = HoldsPicture();
  poolUnit.Return();
  if (held && texCoverImage) texCoverImage->color = Common::Globals::IMG_LOADING_COLOR;
}

void UI_ContentsUnit_World_CategoryDetail_Simple::Dispose(bool disposing) {
  if (disposed_) return;
  // Set first, so that a Dispose reached again, such as from OnDestroy after an earlier call, does
  // nothing.
  disposed_ = true;
  if (disposing) Clear();
  LoopCellBase::Dispose(disposing);
}

void UI_ContentsUnit_World_CategoryDetail_Simple::OnDestroy() {
  Dispose(true);
  LoopCellBase::OnDestroy();
}

void UI_ContentsUnit_World_CategoryDetail_Simple::OnClickDetail() {
  if (!scrollData || scrollData->slotType != eWorldListDetailState::Detail) return;
  if (!scrollData->Data<WorldCategoryDetailSimpleStructure>()) return;
  // The routine gets its own pointer to the row: scrolling may give this view another scrollData
  // while the reply is awaited.
  StartRoutine(OpenPage(scrollData));
}

platform::Routine UI_ContentsUnit_World_CategoryDetail_Simple::OpenPage(
    std::shared_ptr<WorldCategoryDetailSimpleScrollData> cell) {
  const std::shared_ptr<WorldCategoryDetailSimpleStructure> record = cell->Data<WorldCategoryDetailSimpleStructure>();
  const WorldCategoryDetail_Ack ack = co_await HttpConnector::Instance().AwaitReply(
      &WorldRequests::ReqWorldListDetailTop1, record->world_list_detail_key);
  auto* host = dynamic_cast<GameManager*>(iGameUI);
  if (!host) co_return;
  if (ack.result.err != 0) {
    host->OpenPopupNormal("", TxtMgr::Get("Desc_User_Empty_ItemDetail"));
    co_return;
  }
  // The viewers sit in a folder above this one: they open through the route their folder registered.
  auto* routing = host->GetWorld<IWorldRouting>();
  if (!routing) co_return;
  WorldCategoryDetailStructure page = ack.world_detail;
  // The row's list key replaces the one in the reply before the viewer gets the page.
  page.world_list_key = record->world_list_key;
  WorldPageContext context;
  // World facts come from the tapped row here, so they match the page even if the current screen
  // has changed during the wait.
  context.worldKey = cell->worldKey;
  context.role = static_cast<int>(cell->worldRole);
  context.worldTitle = cell->worldTitle;
  context.pageKey = record->world_list_detail_key;
  context.categoryKey = cell->categoryKey;
  routing->Routes().OpenPageViewer(*routing, page, context);
}

void UI_ContentsUnit_World_CategoryDetail_Simple::OnClickAdd() {
  if (!scrollData || scrollData->slotType == eWorldListDetailState::Detail) return;
  auto* host = dynamic_cast<GameManager*>(iGameUI);
  if (!host) return;
  GameState::AbstractGameState* current = host->CurrentState();
  const WorldFacts facts = FactsOf(current);
  auto* user = host->GetWorld<IWorldUser>();
  // The order matters: without a token the login screen opens, and a signed-in user outside the
  // world is offered to join; neither tap goes on to add anything.
  if (!user || !user->HasToken()) {
    PushOverCurrent<GameState::StateLogin>(*host, std::make_shared<LoadStateParam>());
    return;
  }
  if (facts.role == eWorldRole::Not_Joined) {
    OfferJoin(facts.worldKey, facts.isOriginal, facts.worldTitle);
    return;
  }
  if (scrollData->slotType == eWorldListDetailState::AddContent) {
    std::shared_ptr<WorldCategoryDetailSimpleStructure> record = scrollData->Data<WorldCategoryDetailSimpleStructure>();
    PageAddRequest request;
    request.worldKey = facts.worldKey;
    // A slot without a record sends list key 0 and an empty title; the category key comes from the
    // row itself.
    request.worldListKey = record ? record->world_list_key : 0;
    request.categoryKey = scrollData->categoryKey;
    request.categoryTitle = record ? record->listTitle : std::string();
    request.worldRole = facts.role;
    request.isAutoAdd = facts.isAutoAdd;
    PageAddOpener::Open(*host, request);
    return;
  }
  CategoryCreateRequest request;
  request.worldKey = facts.worldKey;
  request.worldRole = facts.role;
  request.categoryKey = scrollData->categoryKey;
  request.isAutoAdd = facts.isAutoAdd;
  // Custom, key 0, needs a name typed by the user; another kind, such as 3 for Place, takes its
  // display name and goes straight to the confirmation.
  if (scrollData->categoryKey == static_cast<int>(eWorldDetailCategory::Custom)) {
    AskCustomName(request);
    return;
  }
  request.title = WorldDetailCategoryDisplayName(static_cast<eWorldDetailCategory>(scrollData->categoryKey));
  ConfirmCreate(request);
}

// The answers capture the world's values and the state holder, not this cell, so the join can
// report its result without touching the view. The popup's own answer is bound to the cell through
// Ref().
void UI_ContentsUnit_World_CategoryDetail_Simple::OfferJoin(int32_t worldKey, bool isOriginal,
                                                            const std::string& worldTitle) {
  auto* host = dynamic_cast<GameManager*>(iGameUI);
  if (!host) return;
  IWorldFunction* function = host->GetWorld<IWorldFunction>();
  IGameState* states = host;
  using Result = WorldJoinMessage::eResult;
  host->OpenPopupYesOrNo("", TxtMgr::Get("Alert_Join_World_Title"), TxtMgr::Get("Alert_Join_World_Button_Yes"),
                         TxtMgr::Get("Popup_Select_Later"),
                         platform::BindToOwner<ePopupResult>(
                             Ref(), [function, states, worldKey, isOriginal, worldTitle](ePopupResult result) {
                               if (result != ePopupResult::Yes || !function) return;
                               function->RequestWorldJoin(
                                   worldKey, isOriginal, worldTitle,
                                   [states, worldKey] { TellJoin(states, Result::Joined, worldKey, true); },
                                   [states, worldKey] { TellJoin(states, Result::Requested, worldKey, false); },
                                   [states, worldKey](int err, int allow) {
                                     // Error 1 reports AlreadyJoined, error 0 with allow 0 reports
                                     // Requested, and other pairs, such as error 0 with allow 1,
                                     // send nothing from here.
                                     if (err == kAlreadyMember)
                                       TellJoin(states, Result::AlreadyJoined, worldKey, false);
                                     else if (err == 0 && allow == 0)
                                       TellJoin(states, Result::Requested, worldKey, false);
                                   });
                             }));
}

void UI_ContentsUnit_World_CategoryDetail_Simple::AskCustomName(const CategoryCreateRequest& request) {
  auto* popup = iGameUI ? iGameUI->ShowUI<UI_Popup_Common_E>() : nullptr;
  if (!popup) return;
  popup->SetMaxTextCount(kCustomCategoryNameMax);
  popup->Set(TxtMgr::Get("Page_World_View_Add_Category_Title"), "", ePopupBtnType::YesOrNo);
  popup->SetButtonText(TxtMgr::Get("Next"), TxtMgr::Get("Popup_cancel"));
  UI_Popup_Common_E* input = popup;
  // The answer tests this reference before it uses the raw popup pointer, which would dangle once
  // the popup object is destroyed.
  platform::ObjectRef inputRef(&popup->gameObject());
  popup->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this, input, inputRef, request](ePopupResult result) {
    if (!inputRef || (result != ePopupResult::Confirm && result != ePopupResult::Yes)) return;
    // The captured request is const inside the lambda, so the typed name goes into a copy.
    CategoryCreateRequest named = request;
    named.title = input->GetInputValue();
    ConfirmCreate(named);
  });
}

// Last step for ready-named and typed categories alike: nothing opens without a Yes. The request
// is captured by value, because the caller's object is gone when the answer comes.
void UI_ContentsUnit_World_CategoryDetail_Simple::ConfirmCreate(const CategoryCreateRequest& request) {
  auto* host = dynamic_cast<GameManager*>(iGameUI);
  if (!host) return;
  host->OpenPopupYesOrNo(TxtMgr::Get("Alert_Add_World_Category", request.title),
                         TxtMgr::Get("Noti_Add_World_Category_First"), TxtMgr::Get("Popup_yes"),
                         TxtMgr::Get("Popup_no"),
                         platform::BindToOwner<ePopupResult>(Ref(), [host, request](ePopupResult result) {
                           if (result == ePopupResult::Yes) CategoryCreateOpener::Open(*host, request);
                         }));
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_CategoryDetail_Simple::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kCellSize;
  root->AddComponent<platform::Image>();
  auto* cell = root->AddComponent<UI_ContentsUnit_World_CategoryDetail_Simple>();
  cell->texCoverImage = parts::WebPicture("TexCoverImage", root.get(), kCoverPlace, kCoverBox, cell->ratioFitter);
  // The cover has the loading colour before its first row fills it.
  cell->texCoverImage->color = Common::Globals::IMG_LOADING_COLOR;
  cell->textTitle = parts::SizedLabel("TextTitle", root.get(), kTitlePlace, kTitleSize);
  cell->textAddDesc = parts::SizedLabel("TextAddDesc", root.get(), kAddDescPlace, kAddDescSize);
  cell->btnDetail = parts::CoverButton("BtnDetail", root.get());
  cell->btnAddContents = parts::CoverButton("BtnAddContents", root.get());
  return root;
}

}  // namespace UI
