/*
 * Shows the pictures of one finished drawing task and lets the user save one, make a photo card of
 * it, change the settings or have the drawing made again for energy. A tap on a picture sets
 * selectedUnit_, which saving and the photo card require; the other two work from task_id_ and the
 * prompt type alone. SetData and SetPromptType supply those after InitAfterCreation has provided
 * the host. Work that waits on the server or the device runs in routines, and the settings of the
 * drawing are read back from the server under the task id. Other steps are opened over the current
 * state, except when the making step is the parent, which is returned to instead.
 */
#include "aiimage/ui_page_ai_image_result.h"

#include <algorithm>
#include <utility>

#include "aiimage/ai_image_loading_state_param.h"
#include "aiimage/ai_image_making_state_param.h"
#include "aiimage/ai_image_photo_card_state_param.h"
#include "aiimage/state_ai_image_loading.h"
#include "aiimage/state_ai_image_making.h"
#include "aiimage/state_ai_image_photo_card.h"
#include "aiimage/tables/ai_image_save_structure.h"
#include "aiimage/ui_contents_unit_ai_image.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "economy/shop/buy_energy_state_param.h"
#include "economy/shop/state_buy_energy.h"
#include "net/account_requests.h"
#include "net/http_connector.h"
#include "net/messages/account_messages.h"
#include "net/messages/ardeo_ai_messages.h"
#include "platform/device/gallery.h"
#include "platform/log/debug.h"
#include "services/agents/firebase_agent.h"
#include "services/utilities/utilities.h"
#include "services/world/screen_routes.h"

namespace UI {

using platform::GameObject;
using platform::Vector2;

namespace {

constexpr Vector2 kCellSize{460, 460};
constexpr float kCellGap = 30;
constexpr float kToastSeconds = 1;
constexpr Vector2 kButtonSize{460, 120};
// The energy shop's tab of energy items.
constexpr int32_t kEnergyCategory = 13;
// The kinds of energy spend of a drawing made again.
constexpr int32_t kUseRetryPreset = 4;
constexpr int32_t kUseRetryFreePrompt = 6;
// Back to the making step: from a child, as its first sibling, without tweening.
constexpr int kBackToMakingCmd = GameState::AbstractGameState::FROM_CHILD_STATE |
                                 GameState::AbstractGameState::FIRST_SIBLING |
                                 GameState::AbstractGameState::STOP_TWEENING;

// Takes the loading cover down when the routine ends, however it ends: also when the page goes mid-request.
struct CoverDown {
  // Setting this to null disarms the guard, for a routine that has already hidden the cover
  // itself.
  IGameUI* ui;
  ~CoverDown() {
    if (ui) ui->HideLoadingUI();
  }
};

// What one exchange with the image service brought.
template <class Ack>
struct ServiceAnswer {
  // Stands for a failure until an answer is stored. ack is empty when the answer came without a
  // body, so readers check both.
  eResultCode code = eResultCode::REQUEST_ERROR;
  std::optional<Ack> ack;
};

// Turns the service's callback into something a routine can await: the handler stores the answer
// in the task source, and the caller waits on the task of that same source.
template <class Ack>
IWorldArdeoAI::Handler<Ack> Complete(platform::TaskSource<ServiceAnswer<Ack>> done) {
  return [done](eResultCode code, const std::optional<Ack>& ack) { done.SetResult({code, ack}); };
}

GameObject* Place(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchoredPosition = pos;
  go->transform().sizeDelta = size;
  return go;
}

// The text is always centred on its parent; a caller that needs it elsewhere places the parent
// first.
platform::Text* Label(const char* name, GameObject* parent, Vector2 size) {
  GameObject* go = Place(name, parent, {0, 0}, size);
  auto* text = go->AddComponent<platform::Text>();
  return text;
}

// Returns the button and hands its caption back through label, which must not be null.
platform::Button* ButtonAt(const char* name, GameObject* parent, Vector2 pos, platform::Text** label) {
  GameObject* go = Place(name, parent, pos, kButtonSize);
  go->AddComponent<platform::Image>();
  auto* button = go->AddComponent<platform::Button>();
  *label = Label("Txt", go, kButtonSize);
  return button;
}

}  // namespace

// Connects the controls and sets the texts that never change. The captions for changing settings
// and trying again are left to SetPromptType, because their wording depends on the prompt type.
void UI_Page_AIimage_Result::Awake() {
  Base::Awake();
  if (topBar) topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("AIimage_Result_Title"), true);
  for (UI_ContentsUnit_AIimage* unit : units)
    if (unit) unit->onClick = [this](UI_ContentsUnit_AIimage& tapped) { OnClickImage(tapped); };
  if (btnSave) btnSave->onClick().Subscribe(lifetime(), [this] { OnClickSave(); });
  if (btnPhotoCard) btnPhotoCard->onClick().Subscribe(lifetime(), [this] { OnClickPhotoCard(); });
  if (btnChangeSettings) btnChangeSettings->onClick().Subscribe(lifetime(), [this] { OnClickChangeSettings(); });
  if (btnTryAgain) btnTryAgain->onClick().Subscribe(lifetime(), [this] { OnClickTryAgain(); });
  if (txtSaveBtn) txtSaveBtn->text = TxtMgr::Get("Btn_Save_Image");
  if (txtPhotoBtn) txtPhotoBtn->text = TxtMgr::Get("Btn_Photocard_Make");
  if (txtGuide) txtGuide->text = TxtMgr::Get("Aiimage_Result_Guide");
}

void UI_Page_AIimage_Result::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (topBar) topBar->Initialize(ui);
  // A host that is not an IGame leaves the three world pointers null; the code that uses them
  // checks for that.
  if (auto* game = dynamic_cast<IGame*>(ui)) {
    iUser_ = game->GetWorld<IWorldUser>();
    iData_ = game->GetWorld<IWorldData>();
    iArdeoAI_ = game->GetWorld<IWorldArdeoAI>();
  }
  for (UI_ContentsUnit_AIimage* unit : units) {
    if (!unit) continue;
    unit->Init(ui);
    unit->SetSelected(false);
  }
}

// Pairs addresses with units by index and stops at the shorter list. With three addresses and two
// units the third address is ignored; with one address the second unit keeps what it had.
void UI_Page_AIimage_Result::SetData(int32_t task_id, const std::vector<std::string>& imageUrl) {
  task_id_ = task_id;
  const size_t n = std::min(imageUrl.size(), units.size());
  for (size_t i = 0; i < n; ++i)
    if (units[i]) units[i]->SetData(imageUrl[i]);
}

// Sets the captions and the price of another drawing. The price is asked of the host, so this has
// to come after InitAfterCreation; without a host that can tell, the label shows 0.
void UI_Page_AIimage_Result::SetPromptType(bool isFreePrompt) {
  isFreePrompt_ = isFreePrompt;
  if (txtChangeSettings)
    txtChangeSettings->text = TxtMgr::Get(isFreePrompt ? "AIimage_Change_Prompt" : "AIimage_Change_Settings");
  if (txtTryAgain)
    txtTryAgain->text = TxtMgr::Get(isFreePrompt ? "AIimage_Try_Again_Prompt" : "AIimage_Try_Again_Settings");
  int price = 0;
  if (auto* game = dynamic_cast<IGameApplication*>(iGameUI)) price = game->GetAIimageCost(isFreePrompt, true);
  if (txtTryAgainCost) txtTryAgainCost->text = std::to_string(price);
}

// Exactly one picture is marked afterwards. Tapping the marked picture again keeps it chosen.
void UI_Page_AIimage_Result::OnClickImage(UI_ContentsUnit_AIimage& unit) {
  selectedUnit_ = &unit;
  for (UI_ContentsUnit_AIimage* cell : units)
    if (cell) cell->SetSelected(cell == &unit);
}

// Not a plain test: when nothing is chosen it also opens the popup that asks for a choice. True
// tells the caller to stop.
bool UI_Page_AIimage_Result::NothingPicked() {
  if (selectedUnit_) return false;
  if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Popup_Select_Image_4"));
  return true;
}

// A new tap replaces a save still under way. The cover of the stopped routine comes down through
// its CoverDown guard.
void UI_Page_AIimage_Result::OnClickSave() {
  if (NothingPicked()) return;
  save_.Stop();
  save_ = StartRoutine(UpscaleImageImpl());
}

void UI_Page_AIimage_Result::OnClickPhotoCard() {
  if (NothingPicked()) return;
  // A unit can be chosen while it has no texture, and the photo card cannot be made without one.
  if (!selectedUnit_->Texture()) {
    if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Invalid_Image"), kToastSeconds);
    return;
  }
  auto* game = dynamic_cast<IGame*>(iGameUI);
  if (!game) return;
  auto param = std::make_shared<AIimagePhotoCardStateParam>();
  param->task_id = task_id_;
  param->texture = selectedUnit_->Texture();
  param->url = selectedUnit_->URL();
  PushOverCurrent<GameState::StateAIimagePhotoCard>(*game, std::move(param));
}

// A missing user, host or data world gives an empty string in its field, and the event is still
// sent.
void UI_Page_AIimage_Result::LogFlowEvent(const char* name) {
  auto* app = dynamic_cast<IGameApplication*>(iGameUI);
  FirebaseAgent::Instance().LogEvent(name, {{"user", iUser_ ? iUser_->NickNameForTracking() : std::string()},
                                            {"fm_from", app ? app->InflowRoute() : std::string()},
                                            {"ai_image_from", iData_ ? iData_->Get_ai_image_from() : std::string()}});
}

// Asks first, then returns to the making step if it lies directly below, or opens a new one filled
// from the saved settings. Ignored while another drawing is being ordered or settings are being
// loaded.
void UI_Page_AIimage_Result::OnClickChangeSettings() {
  if (!iGameUI || IsMakingAgain() || IsLoadingSettings()) return;
  iGameUI->OpenPopupYesOrNo(
      TxtMgr::Get(isFreePrompt_ ? "Popup_Change_Prompt_Title_1" : "Popup_Change_Prompt_Title_2"),
      TxtMgr::Get("Popup_Change_Prompt_Desc"), TxtMgr::Get("Btn_Charge_Prompt"), TxtMgr::Get("Popup_cancel"),
      platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
        // Checked again because the answer comes later, and either routine may have started since
        // the popup was opened.
        if (result != ePopupResult::Yes || IsMakingAgain() || IsLoadingSettings()) return;
        LogFlowEvent("fm_aiimage_click_change_settings");
        auto* states = dynamic_cast<IGameState*>(iGameUI);
        GameState::AbstractGameState* current = states ? states->CurrentState() : nullptr;
        if (!current) return;
        if (current->Parent && current->Parent->GameState() == EGameState::AIimageMaking) {
          // The making step below still holds the user's settings: back to it, in its retry mode.
          if (states->IsChanging()) return;
          // The callback runs once the state change calls for it, when the page may be gone. It
          // checks the reference before touching the page and otherwise returns an empty routine.
          platform::OwnerRef self = Ref();
          states->PopStateAsync(std::make_shared<LoadStateParam>(kBackToMakingCmd),
                                [self, this]() { return self.Get() ? OnEndPopState() : platform::Routine(); });
          return;
        }
        changeSettings_ = StartRoutine(JobOpenSavedSettings());
      }));
}

platform::Routine UI_Page_AIimage_Result::OnEndPopState() { co_await PlayReverse_TP(false); }

// Used when no making step lies below: fetches the settings stored for this task and opens a
// making step with them. The current page stays as it is if anything fails.
platform::Routine UI_Page_AIimage_Result::JobOpenSavedSettings() {
  auto* game = dynamic_cast<IGame*>(iGameUI);
  if (!game) co_return;
  auto request = HttpConnector::Instance().Await(&AccountRequests::ReqArdeoAI_LoadData, task_id_);
  const RequestAnswer<ArdeoAI_LoadData_Ack> answer = co_await std::move(request);
  // A request can fail in two ways: no usable reply at all, handled here with -1 when there is no
  // error code, or a reply that carries an error of its own, handled next.
  if (!answer.ok()) {
    game->HandleCommonError(answer.error ? answer.error->result_code : -1);
    co_return;
  }
  if (answer.reply->result.err != 0) {
    game->HandleCommonError(answer.reply->result.err);
    co_return;
  }
  // Settings that cannot be read end the attempt without opening anything.
  std::optional<AIimageSaveStructure> record = AIimageSaveStructure::Read(answer.reply->prompt.property);
  if (!record) co_return;
  auto param = std::make_shared<AIimageMakingStateParam>();
  param->cmd = GameState::AbstractGameState::FROM_CHILD_STATE;
  param->styleStringKey = record->styleStringKey;
  param->gender_key = record->genderKey;
  param->isFreePrompt = record->isFreePrompt;
  // The record is moved last, since the lines above still read its fields.
  param->savedData = std::move(record);
  PushOverCurrent<GameState::StateAIimageMaking>(*game, std::move(param));
}

void UI_Page_AIimage_Result::OnClickTryAgain() {
  // Two taps, one drawing: the cover blocks touches, but a tap may arrive before it is up.
  if (!iGameUI || IsMakingAgain() || IsLoadingSettings()) return;
  auto* app = dynamic_cast<IGameApplication*>(iGameUI);
  // The same cost query that SetPromptType uses for the label, so the check matches the price on
  // the button. Energy equal to the price is enough: at a price of 10, 10 starts the drawing and 9
  // leads to the shop popup.
  const int price = app ? app->GetAIimageCost(isFreePrompt_, true) : 0;
  if (iUser_ && iUser_->Energy() >= price) {
    makeAgain_ = StartRoutine(ReqMakeAgainImpl());
    return;
  }
  OpenEnergyShopPopup();
}

// Uses iGameUI unchecked, so the caller must have made sure it is set, as OnClickTryAgain does.
void UI_Page_AIimage_Result::OpenEnergyShopPopup() {
  iGameUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Popup_Not_Enough_Energy"), TxtMgr::Get("Btn_Charge_Energy"),
                                     TxtMgr::Get("Popup_cancel"),
                                     platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                                       if (result != ePopupResult::Yes) return;
                                       LogFlowEvent("fm_aiimage_click_try_again");
                                       auto* game = dynamic_cast<IGame*>(iGameUI);
                                       if (!game) return;
                                       auto param = std::make_shared<BuyEnergyStateParam>();
                                       param->item_category_key = kEnergyCategory;
                                       PushOverCurrent<GameState::StateBuyEnergy>(*game, std::move(param));
                                     }));
}

// Repeats the drawing with its saved settings: load them, order the drawing, pay, store the
// settings under the new task, ask for its state, open the loading step. Payment follows the order
// because it is booked on the new task's id. Each step relies on the one before, so the order must
// stay.
platform::Routine UI_Page_AIimage_Result::ReqMakeAgainImpl() {
  auto* game = dynamic_cast<IGame*>(iGameUI);
  if (!game || !iArdeoAI_) co_return;
  iGameUI->ShowLoadingUI(true, true);
  // Created right after the cover goes up, so that each early co_return below takes it down again.
  CoverDown cover{iGameUI};

  auto load = HttpConnector::Instance().Await(&AccountRequests::ReqArdeoAI_LoadData, task_id_);
  const RequestAnswer<ArdeoAI_LoadData_Ack> loaded = co_await std::move(load);
  // Ends before anything has been ordered or paid for.
  if (!loaded.ok() || loaded.reply->result.err != 0) co_return;
  std::optional<AIimageSaveStructure> record = AIimageSaveStructure::Read(loaded.reply->prompt.property);
  if (!record) co_return;

  // Both kinds of order answer with the same type, so one task source serves the two branches and
  // there is a single wait after them.
  platform::TaskSource<ServiceAnswer<ArdeoAI::Drawing_Ack>> ordered;
  if (record->isFreePrompt) {
    ArdeoAI::DrawingFeeePrompt_Req order;
    order.style = TxtMgr::Get(record->styleStringKey);
    order.prompt = record->freePrompt;
    order.rating = record->isSafeMode ? "safe" : "free";
    iArdeoAI_->RequestDrawing(order, Complete(ordered));
  } else {
    ArdeoAI::Drawing_Req order;
    order.style = TxtMgr::Get(record->styleStringKey);
    // The text key is put together from the saved number: a genderKey of 1 looks up
    // "AIimage_Gender_1".
    order.gender = TxtMgr::Get("AIimage_Gender_" + std::to_string(record->genderKey));
    const auto& rows = DataManager::Instance().AIimageData();
    // Flattens the four groups into two parallel lists, in the order face, hair, cloth, misc.
    for (const auto* part : {&record->face, &record->hair, &record->cloth, &record->misc}) {
      for (const AIimageDataStructure& entry : *part) {
        // An option the table no longer has is left out of both lists.
        std::shared_ptr<AIimageData> row = rows.Get(entry.table_id);
        if (!row) continue;
        // Key and multiplier at the same index belong together, so these two pushes must stay side
        // by side. An entry with weight 2 adds its row's value to the first list and 2.0 to the
        // second.
        order.template_keys.emplace_back(row->value);
        order.template_multipliers.push_back(static_cast<float>(entry.weight));
      }
    }
    iArdeoAI_->RequestDrawing(order, Complete(ordered));
  }
  platform::Task<ServiceAnswer<ArdeoAI::Drawing_Ack>> orderTask = ordered.GetTask();
  const ServiceAnswer<ArdeoAI::Drawing_Ack> drawing = co_await orderTask;
  // A refused or failed order has had its popup; an answer without a task has nothing to pay for.
  if (drawing.code != eResultCode::SUCCESS || !drawing.ack || drawing.ack->id <= 0) co_return;
  const int32_t new_task_id = drawing.ack->id;

  // Charged to the new task, not the one on show. The kind of spend follows the page's prompt
  // type, the same flag the price was based on.
  auto use = HttpConnector::Instance().Await(&AccountRequests::ReqArdeoAI_UseEnergy, new_task_id,
                                             isFreePrompt_ ? kUseRetryFreePrompt : kUseRetryPreset);
  const RequestAnswer<ArdeoAI_UseEnergy_Ack> paid = co_await std::move(use);
  if (!paid.ok()) {
    game->HandleCommonError(paid.error ? paid.error->result_code : -1);
    co_return;
  }
  if (paid.reply->result.err != 0) {
    game->HandleCommonError(paid.reply->result.err);
    co_return;
  }
  // The balance comes from the server's answer, not from subtracting the price here.
  if (iUser_) iUser_->SetEnergy(paid.reply->energy);

  // The settings go under the new task as they are; whatever the answer, the drawing is paid for and goes on.
  auto save = HttpConnector::Instance().Await(&AccountRequests::ReqArdeoAI_SaveData, new_task_id, record->ToJson());
  co_await std::move(save);

  platform::TaskSource<ServiceAnswer<ArdeoAI::DrawingResult_Ack>> asked;
  iArdeoAI_->RequestDrawingResult(new_task_id, Complete(asked));
  platform::Task<ServiceAnswer<ArdeoAI::DrawingResult_Ack>> resultTask = asked.GetTask();
  const ServiceAnswer<ArdeoAI::DrawingResult_Ack> result = co_await resultTask;
  if (result.code != eResultCode::SUCCESS || !result.ack) co_return;
  // Both a queued and an already finished drawing go on to the loading step; any other status ends
  // in the error popup.
  if (result.ack->status != "waiting" && result.ack->status != "done") {
    iGameUI->OpenPopupNormal(TxtMgr::Get("Ardeo_Data_Error"), TxtMgr::Get("Ardeo_Data_Error_Message"));
    co_return;
  }
  // The loading step follows the new task. This page keeps its own task_id_ and pictures.
  auto param = std::make_shared<AIimageLoadingStateParam>();
  param->task_id = new_task_id;
  param->waiting_count = result.ack->waiting_count;
  param->isFreePrompt = record->isFreePrompt;
  PushOverCurrent<GameState::StateAIimageLoading>(*game, std::move(param));
}

// Gives eight random characters, a dot and three more, such as "aB3dE6gH.k2Z".
std::string UI_Page_AIimage_Result::RandomFileName() {
  static constexpr std::string_view kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // The upper bound is inclusive, hence the minus one: 62 characters give indices 0 to 61.
  std::uniform_int_distribution<size_t> pick(0, kChars.size() - 1);
  std::string name;
  for (int i = 0; i < 12; ++i) name += i == 8 ? '.' : kChars[pick(random_)];
  return name;
}

void UI_Page_AIimage_Result::ShowPermissionPopup() {
  if (!iGameUI) return;
  // The popup's callback captures the host instead of the page, so it does not depend on the page
  // still being there when the user answers.
  IGameUI* ui = iGameUI;
  ui->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Desc_Gallery_Permission_Denied"), TxtMgr::Get("Btn_Permission_Allow"),
                                TxtMgr::Get("Btn_Permission_Close"), [ui](ePopupResult result) {
                                  if (result != ePopupResult::Yes) return;
                                  std::shared_ptr<platform::Gallery> gallery = Utilities::GetGallery();
                                  // Where the device settings cannot be opened from here, a toast
                                  // says so instead.
                                  if (gallery && gallery->CanOpenSettings()) {
                                    gallery->OpenSettings();
                                    return;
                                  }
                                  ui->ShowToastMessage(TxtMgr::Get("Toast_Error_Device_Settings"), kToastSeconds);
                                });
}

// Saves the chosen picture to the album. No scaling happens here: the unit's texture is handed to
// the gallery as it is. Permission is settled first, so the cover and the event come only once
// writing is allowed.
platform::Routine UI_Page_AIimage_Result::UpscaleImageImpl() {
  std::shared_ptr<platform::Gallery> gallery = Utilities::GetGallery();
  if (!gallery || !iGameUI) {
    Debug::LogError("AIimage save: no device gallery is set up");
    if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Save_Fail"), kToastSeconds);
    co_return;
  }
  // The user is asked only when permission is not there yet. A refusal leads to the popup that
  // offers the device settings, and the save ends.
  if (gallery->CheckWritePermission() != platform::GalleryPermission::Granted) {
    platform::Task<platform::GalleryPermission> asked = gallery->RequestWritePermission();
    const platform::GalleryPermission answer = co_await asked;
    if (answer != platform::GalleryPermission::Granted) {
      ShowPermissionPopup();
      co_return;
    }
  }

  iGameUI->ShowLoadingUI(true, true);
  CoverDown cover{iGameUI};
  auto* app = dynamic_cast<IGameApplication*>(iGameUI);
  FirebaseAgent::Instance().LogEvent("fm_click_aiimage_save",
                                     {{"user", iUser_ ? iUser_->NickNameForTracking() : std::string()},
                                      {"image_url", selectedUnit_->URL()},
                                      {"fm_from", app ? app->InflowRoute() : std::string()}});
  // Asked as the save always has; nothing below depends on the answer, and a refusal ends the wait too.
  auto received = std::make_shared<bool>(false);
  // The flag is shared with both callbacks because they may arrive after this routine has been
  // stopped and its locals are gone.
  AccountRequests::ReqArdeoAI_LoadData(
      task_id_, [received](const ArdeoAI_LoadData_Ack&) { *received = true; },
      [received](const Http_Ack_Error&) { *received = true; });
  platform::Until answered([received] { return *received; });
  co_await answered;
  // The cover comes down before the picture is written. Disarming the guard keeps it from hiding a
  // second time at the end, when a cover on show could belong to something else.
  iGameUI->HideLoadingUI();
  cover.ui = nullptr;

  // Read after the wait, so a texture that finished loading in the meantime is still saved.
  std::shared_ptr<platform::Texture> texture = selectedUnit_ ? selectedUnit_->Texture() : nullptr;
  if (!texture) {
    iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Invalid_Image"), kToastSeconds);
    co_return;
  }
  platform::Task<platform::Gallery::SaveOutcome> saving = gallery->SaveImageToAlbum(*texture, kAlbum, RandomFileName());
  const platform::Gallery::SaveOutcome outcome = co_await saving;
  // The gallery reports the permission again with the result, so one that no longer holds at the
  // moment of writing gets the same popup as a refusal.
  if (outcome.permission != platform::GalleryPermission::Granted) {
    ShowPermissionPopup();
    co_return;
  }
  // Here permission was fine but writing failed: the cause goes to the log, and the user sees only
  // a general toast.
  if (!outcome.written) {
    Debug::LogError("AIimage save: " + outcome.error);
    iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Save_Fail"), kToastSeconds);
    co_return;
  }
  iGameUI->ShowToastMessage(TxtMgr::Get("Complete_Download_Image"), kToastSeconds);
}

// Builds the page's object tree in code: picture pairs, guide text, two rows of buttons and the
// top bar. The tree owns the objects, and the page keeps plain pointers to them.
std::unique_ptr<GameObject> UI_Page_AIimage_Result::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_AIimage_Result>();
  GameObject* r = root.get();
  // Rows lie 490 apart, 460 for the cell and 30 for the gap, so the first pair is placed at 500
  // and the second at 10.
  const float row = kCellSize.y + kCellGap;
  for (int i = 0; i < kCellCount / 2; ++i) {
    auto* pair = UI_ContentsUnit_AIimage_Pair::BuildUnder(r, "Pair" + std::to_string(i + 1), {0, 500 - i * row},
                                                          kCellSize, kCellGap);
    // Left before right, row by row. SetData matches addresses to units by this order, so the
    // first two addresses fill the top row.
    page->units.push_back(pair->UnitLeft());
    page->units.push_back(pair->UnitRight());
  }
  // Wrapped in a placed parent because Label itself puts the text at the parent's centre.
  page->txtGuide = Label("TxtGuide", Place("Guide", r, {0, -480}, {960, 80}), {960, 80});
  // Half of 460 plus 30 is 245. Button centres at -245 and 245 leave a gap of 30 between the two
  // columns, in line with the picture cells.
  const float x = (kButtonSize.x + kCellGap) / 2;
  page->btnSave = ButtonAt("BtnSave", r, {-x, -600}, &page->txtSaveBtn);
  page->btnPhotoCard = ButtonAt("BtnPhotoCard", r, {x, -600}, &page->txtPhotoBtn);
  page->btnChangeSettings = ButtonAt("BtnChangeSettings", r, {-x, -750}, &page->txtChangeSettings);
  page->btnTryAgain = ButtonAt("BtnTryAgain", r, {x, -750}, &page->txtTryAgain);
  // A child of the button, so the price moves with it.
  page->txtTryAgainCost = Label("TxtTryAgainCost", &page->btnTryAgain->gameObject(), {120, 60});
  page->topBar = UI_Contents_TotalDepthMenu::BuildUnder(r, "TopBar");
  return root;
}

}  // namespace UI
