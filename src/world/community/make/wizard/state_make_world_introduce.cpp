#include "world/community/make/wizard/state_make_world_introduce.h"

#include <algorithm>

#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/states/state_messages.h"
#include "app/views/extension_methods.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/world_added_message.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "net/upload_requests.h"
#include "net/world_requests.h"
#include "services/world/screen_routes.h"
#include "world/community/make/ui_contents_make_world_introduce.h"
#include "world/community/make/wizard/made_world_memo.h"
#include "world/community/make/wizard/make_world_events.h"
#include "world/community/make/wizard/ui_contents_make_world_head.h"
#include "world/community/make/wizard/ui_page_make_world_introduce.h"
#include "world/community/make/world_new_records.h"
#include "world/community/make/world_tag_json.h"
#include "world/community/talk_page_parts.h"

namespace GameState {

namespace {

constexpr int kPopCmd = AbstractGameState::STOP_TWEENING | AbstractGameState::FIRST_SIBLING;
// The four steps' records.
constexpr int kRecordsDown = 4;
// A failure that carries no code of its own.
constexpr int kUnknownFailure = -1;
// The user's worlds looked through for one made before its key was heard: far more than anyone makes.
constexpr int32_t kOwnWorldsPage = 200;

using UploadTexture = void (*)(int32_t, std::shared_ptr<const platform::Texture>, const std::string&,
                               std::function<void(const Upload_Ack&)>, HttpConnector::ErrorHandler);

// The code a failed answer reports; 0 for a reply with err 0.
template <class Ack>
int ErrOf(const RequestAnswer<Ack>& answer) {
  if (answer.ok()) return answer.reply->result.err;
  return answer.error && answer.error->result_code != 0 ? answer.error->result_code : kUnknownFailure;
}

}  // namespace

UI::UI_Page_MakeWorld_Introduce* StateMakeWorld_Introduce::Page() const {
  return dynamic_cast<UI::UI_Page_MakeWorld_Introduce*>(StepPage());
}

platform::Routine StateMakeWorld_Introduce::OnLoad(IGame& game) {
  Set(game);
  cachedStateParam = StateParam;
  UI::UI_Page_MakeWorld_Introduce* page = nullptr;
  co_await AcquireStepPage(page);
  std::shared_ptr<WorldNewStateParam> record = Record();
  if (!page || !record) co_return;
  WireBackAndPrevious();
  page->Show();
  page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  if (page->head) page->head->SetContents(UI::eMakeWorldSteps::Introduce, record->worldName);
  if (page->contents && !record->worldIntroduce.empty()) page->contents->SetText(record->worldIntroduce);
  page->SetNextActive(false);
  page->SetNextEvent(platform::BindToOwner<>(Ref(), [this] { RequestCreateWorld(); }));
  page->SetFrameEvent(platform::BindToOwner<>(Ref(), [this] { OnFrame(); }));
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateMakeWorld_Introduce::WriteIntroduce(const std::string& text) {
  for (const std::shared_ptr<WorldNewStateParam>& record : world_new_records::RecordsDown(this, kRecordsDown))
    record->worldIntroduce = text;
}

void StateMakeWorld_Introduce::OnFrame() {
  UI::UI_Page_MakeWorld_Introduce* page = Page();
  std::shared_ptr<WorldNewStateParam> record = Record();
  if (!page || !page->contents || !record) return;
  const std::string text = page->contents->Text();
  if (ETCExtension::IsNullOrWhiteSpace(text)) {
    page->SetNextActive(false);
    if (!record->worldIntroduce.empty()) WriteIntroduce(text);
  } else {
    WriteIntroduce(text);
    page->SetNextActive(true);
  }
}

// ---- creation -------------------------------------------------------------------------------------

void StateMakeWorld_Introduce::AddEmptyCategoryData(int32_t category) {
  sendDataCategoryList.push_back(WorldNewAddCategory::Default(category));
}

void StateMakeWorld_Introduce::RequestCreateWorld() {
  UI::UI_Page_MakeWorld_Introduce* page = Page();
  if (!page || isCreating) return;
  isCreating = true;
  page->StartRoutine(CreateWorld());
}

platform::Routine StateMakeWorld_Introduce::CreateWorld() {
  std::shared_ptr<WorldNewStateParam> record = Record();
  if (!record) {
    isCreating = false;
    co_return;
  }
  sendDataCategoryList.clear();
  for (int32_t kind : kDefaultCategories) AddEmptyCategoryData(kind);
  bool goesOn = true;
  {
    // The cover blocks touches until a stop or the completion popup, and goes with this routine.
    talk_page_parts::LoadingCover cover(iUI);
    // A world an earlier try created is not made again: the try resumes with its missing categories.
    if (record->worldKey == 0) goesOn = co_await ResumeMadeWorld();
    if (goesOn && record->worldKey == 0) {
      addedCategoryCount = 0;
      goesOn = co_await SendCoverUpload();
      if (goesOn) goesOn = co_await SendWorldAddAPI();
    }
    if (goesOn) goesOn = co_await SendWorldListAddAPI();
  }
  if (goesOn) co_await ShowCompletePopup();
  if (goesOn) goesOn = co_await SendWorldOpen();
  isCreating = false;
  if (goesOn) FinishCreation();
}

int32_t StateMakeWorld_Introduce::UserKey() const {
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  return user ? user->user_key : 0;
}

// A world of this name that an earlier try, of this run or of one that was ended, made and never opened: its key
// and the categories it already has, asked of the server, which alone knows what arrived.
platform::RoutineOf<bool> StateMakeWorld_Introduce::ResumeMadeWorld() {
  std::shared_ptr<WorldNewStateParam> record = Record();
  const std::optional<MadeWorldMemo> memo = MadeWorldMemo::Load(UserKey());
  if (!memo || memo->worldName != record->worldName) co_return true;
  const int32_t worldKey = memo->worldKey != 0 ? memo->worldKey : co_await FindMadeWorld(memo->worldName);
  if (worldKey == 0) co_return true;
  const RequestAnswer<WorldViewCategoryList_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldViewCategoryList, worldKey);
  if (const int err = ErrOf(answer); err != 0) {
    ShowCommonError(err);
    co_return false;
  }
  record->worldKey = worldKey;
  MadeWorldMemo{record->worldName, worldKey}.Save(UserKey());
  // The categories go in one at a time in the list's order, so those there are the list's first ones.
  addedCategoryCount = 0;
  auto present = [&](int32_t kind) {
    return std::any_of(answer.reply->worldlist.begin(), answer.reply->worldlist.end(),
                       [kind](const WorldCategoryStructure& c) { return c.catalog_key == kind; });
  };
  while (addedCategoryCount < sendDataCategoryList.size() &&
         present(sendDataCategoryList[addedCategoryCount].sendDataWorldCatalogKey))
    ++addedCategoryCount;
  co_return true;
}

// The key of the user's own world of that name, 0 when there is none: the answer to its making was never heard.
platform::RoutineOf<int32_t> StateMakeWorld_Introduce::FindMadeWorld(const std::string& worldName) {
  const RequestAnswer<WorldViewList_Ack> answer = co_await HttpConnector::Instance().Await(
      &ShopRequests::ReqWorldViewList_UserKey, UserKey(), 0, true, 1, kOwnWorldsPage);
  if (ErrOf(answer) != 0) co_return 0;
  for (const auto& world : answer.reply->worldlist.data)
    if (world.title == worldName) co_return world.world_key;
  co_return 0;
}

platform::RoutineOf<bool> StateMakeWorld_Introduce::SendCoverUpload() {
  std::shared_ptr<WorldNewStateParam> record = Record();
  if (record->worldImageType == UI::eSelectCoverType::Offered) co_return true;
  const RequestAnswer<Upload_Ack> answer = co_await HttpConnector::Instance().Await(
      static_cast<UploadTexture>(&UploadRequests::ReqUploadImage), kUploadType,
      std::shared_ptr<const platform::Texture>(record->worldImage), record->worldImagePath);
  if (const int err = ErrOf(answer); err != 0) {
    ShowCommonError(err);
    co_return false;
  }
  record->worldImageUrl = answer.reply->img_url;
  co_return true;
}

platform::RoutineOf<bool> StateMakeWorld_Introduce::SendWorldAddAPI() {
  std::shared_ptr<WorldNewStateParam> record = Record();
  // Kept before it is asked for: the answer may never be heard.
  MadeWorldMemo{record->worldName, 0}.Save(UserKey());
  const RequestAnswer<WorldAdd_Ack> answer = co_await HttpConnector::Instance().Await(
      &ShopRequests::ReqWorldAddV1, record->worldName, record->worldIntroduce, record->worldImageUrl,
      record->isShareWorld ? 0 : 1, world_tag_json::ToJson(world_tag_json::GetSelectTagList(*record)),
      std::string(kInitialProperty));
  if (const int err = ErrOf(answer); err != 0) {
    // A refusal made nothing.
    if (answer.ok()) MadeWorldMemo::Clear(UserKey());
    ShowCommonError(err);
    co_return false;
  }
  record->worldKey = answer.reply->world_key;
  MadeWorldMemo{record->worldName, record->worldKey}.Save(UserKey());
  co_return true;
}

platform::RoutineOf<bool> StateMakeWorld_Introduce::SendWorldListAddAPI() {
  while (addedCategoryCount < sendDataCategoryList.size()) {
    const bool added = co_await SendWorldListDataAdd(sendDataCategoryList[addedCategoryCount]);
    if (!added) co_return false;
    ++addedCategoryCount;
  }
  co_return true;
}

platform::RoutineOf<bool> StateMakeWorld_Introduce::SendWorldListDataAdd(const WorldNewAddCategory& category) {
  std::shared_ptr<WorldNewStateParam> record = Record();
  const RequestAnswer<WorldListAdd_Ack> answer = co_await HttpConnector::Instance().Await(
      &ShopRequests::ReqWorldListAdd_V1, kCategoryAddType, record->worldKey, category.sendDataWorldCatalogKey,
      category.sendDataWorldCategoryTitle, std::string(), std::string(), std::string(), std::string());
  if (const int err = ErrOf(answer); err != 0) {
    ShowCommonError(err);
    co_return false;
  }
  co_return true;
}

platform::Routine StateMakeWorld_Introduce::ShowCompletePopup() {
  UI::UI_Popup_Common_A* popup = iUI ? iUI->OpenPopupNormal(TxtMgr::Get("Alert_MakeWorld_Complete_Title"),
                                                            TxtMgr::Get("Alert_MakeWorld_Complete_Desc"))
                                     : nullptr;
  if (!popup) co_return;
  // Whatever closes the popup lets the sequence go on, its result or its disappearance alike.
  auto closed = std::make_shared<bool>(false);
  popup->onResult = [closed](UI::ePopupResult) { *closed = true; };
  platform::ObjectRef shown(&popup->gameObject());
  platform::Until closedOrGone{[closed, shown] { return *closed || !shown || !shown->activeInHierarchy(); }};
  co_await closedOrGone;
}

platform::RoutineOf<bool> StateMakeWorld_Introduce::SendWorldOpen() {
  std::shared_ptr<WorldNewStateParam> record = Record();
  const RequestAnswer<Default_Ack> answer =
      co_await HttpConnector::Instance().Await(&ShopRequests::ReqWorldOpen, record->worldKey);
  if (iUI) iUI->HideLoadingUI();
  if (const int err = ErrOf(answer); err != 0) {
    ShowCommonError(err);
    co_return false;
  }
  MadeWorldMemo::Clear(UserKey());
  co_return true;
}

void StateMakeWorld_Introduce::FinishCreation() {
  std::shared_ptr<WorldNewStateParam> record = Record();
  if (!record || !iGameState) return;
  SendMakeWorldEvent("make_world_register", iUser, iApp, &record->worldName);
  const int32_t worldKey = record->worldKey;
  iGameState->SendMessage(WorldAddedMessage(worldKey), false);
  iGameState->SendMessage(RefreshMessage(eRefreshType::Workroom), false);
  sendDataCategoryList.clear();
  auto* routing = iGameState->GetWorld<IWorldRouting>();
  const StateType* main = routing ? routing->Routes().Target(eScreenTarget::Main) : nullptr;
  if (!main) return;
  // The wizard is gone when the home opens: the callback holds only what outlives it.
  IWorldFunction* function = iFunction;
  iGameState->PopAllStateAsync(*main, std::make_shared<LoadStateParam>(kPopCmd), nullptr,
                               [function, worldKey]() { return OnEndCreateWorld(function, worldKey); });
}

platform::Routine StateMakeWorld_Introduce::OnEndCreateWorld(IWorldFunction* function, int32_t worldKey) {
  co_await platform::NextFrame();
  // The world home opens over the current screen, the main screen, which becomes its sender.
  if (function) function->MoveState(EGameState::WorldView, {worldKey});
}

}  // namespace GameState
