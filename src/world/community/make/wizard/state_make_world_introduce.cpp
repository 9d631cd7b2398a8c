#include "world/community/make/wizard/state_make_world_introduce.h"

#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/states/state_messages.h"
#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/world_added_message.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "net/upload_requests.h"
#include "services/world/screen_routes.h"
#include "world/community/make/ui_contents_make_world_introduce.h"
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
    if (record->worldKey == 0) {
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
  const RequestAnswer<WorldAdd_Ack> answer = co_await HttpConnector::Instance().Await(
      &ShopRequests::ReqWorldAddV1, record->worldName, record->worldIntroduce, record->worldImageUrl,
      record->isShareWorld ? 0 : 1, world_tag_json::ToJson(world_tag_json::GetSelectTagList(*record)),
      std::string(kInitialProperty));
  if (const int err = ErrOf(answer); err != 0) {
    ShowCommonError(err);
    co_return false;
  }
  record->worldKey = answer.reply->world_key;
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
