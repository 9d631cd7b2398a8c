#include "aiimage/ui_page_ai_image_result.h"

#include <algorithm>
#include <utility>

#include "aiimage/ui_contents_unit_ai_image.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/messages/account_messages.h"
#include "platform/device/gallery.h"
#include "platform/log/debug.h"
#include "services/agents/firebase_agent.h"
#include "services/utilities/utilities.h"

namespace UI {

using platform::GameObject;
using platform::Vector2;

namespace {

constexpr Vector2 kCellSize{460, 460};
constexpr float kCellGap = 30;
constexpr float kToastSeconds = 1;
constexpr Vector2 kButtonSize{460, 120};

GameObject* Place(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchoredPosition = pos;
  go->transform().sizeDelta = size;
  return go;
}

platform::Text* Label(const char* name, GameObject* parent, Vector2 size) {
  GameObject* go = Place(name, parent, {0, 0}, size);
  auto* text = go->AddComponent<platform::Text>();
  return text;
}

platform::Button* ButtonAt(const char* name, GameObject* parent, Vector2 pos, platform::Text** label) {
  GameObject* go = Place(name, parent, pos, kButtonSize);
  go->AddComponent<platform::Image>();
  auto* button = go->AddComponent<platform::Button>();
  *label = Label("Txt", go, kButtonSize);
  return button;
}

}  // namespace

void UI_Page_AIimage_Result::Awake() {
  Base::Awake();
  if (topBar) topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("AIimage_Result_Title"), true);
  for (UI_ContentsUnit_AIimage* unit : units)
    if (unit) unit->onClick = [this](UI_ContentsUnit_AIimage& tapped) { OnClickImage(tapped); };
  if (btnSave) btnSave->onClick().Subscribe(lifetime(), [this] { OnClickSave(); });
  if (btnPhotoCard) btnPhotoCard->onClick().Subscribe(lifetime(), [this] { OnClickPhotoCard(); });
  if (txtSaveBtn) txtSaveBtn->text = TxtMgr::Get("Btn_Save_Image");
  if (txtPhotoBtn) txtPhotoBtn->text = TxtMgr::Get("Btn_Photocard_Make");
  if (txtGuide) txtGuide->text = TxtMgr::Get("Aiimage_Result_Guide");
}

void UI_Page_AIimage_Result::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (topBar) topBar->Initialize(ui);
  if (auto* game = dynamic_cast<IGame*>(ui)) {
    iUser_ = game->GetWorld<IWorldUser>();
    iData_ = game->GetWorld<IWorldData>();
  }
  for (UI_ContentsUnit_AIimage* unit : units) {
    if (!unit) continue;
    unit->Init(ui);
    unit->SetSelected(false);
  }
}

void UI_Page_AIimage_Result::SetData(int32_t task_id, const std::vector<std::string>& imageUrl) {
  task_id_ = task_id;
  const size_t n = std::min(imageUrl.size(), units.size());
  for (size_t i = 0; i < n; ++i)
    if (units[i]) units[i]->SetData(imageUrl[i]);
}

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

void UI_Page_AIimage_Result::OnClickImage(UI_ContentsUnit_AIimage& unit) {
  selectedUnit_ = &unit;
  for (UI_ContentsUnit_AIimage* cell : units)
    if (cell) cell->SetSelected(cell == &unit);
}

bool UI_Page_AIimage_Result::NothingPicked() {
  if (selectedUnit_) return false;
  if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Popup_Select_Image_4"));
  return true;
}

void UI_Page_AIimage_Result::OnClickSave() {
  if (NothingPicked()) return;
  save_.Stop();
  save_ = StartRoutine(UpscaleImageImpl());
}

void UI_Page_AIimage_Result::OnClickPhotoCard() {
  if (NothingPicked()) return;
  if (!selectedUnit_->Texture()) {
    if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Invalid_Image"), kToastSeconds);
    return;
  }
}

std::string UI_Page_AIimage_Result::RandomFileName() {
  static constexpr std::string_view kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<size_t> pick(0, kChars.size() - 1);
  std::string name;
  for (int i = 0; i < 12; ++i) name += i == 8 ? '.' : kChars[pick(random_)];
  return name;
}

void UI_Page_AIimage_Result::ShowPermissionPopup() {
  if (!iGameUI) return;
  IGameUI* ui = iGameUI;
  ui->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Desc_Gallery_Permission_Denied"), TxtMgr::Get("Btn_Permission_Allow"),
                                TxtMgr::Get("Btn_Permission_Close"), [ui](ePopupResult result) {
                                  if (result != ePopupResult::Yes) return;
                                  std::shared_ptr<platform::Gallery> gallery = Utilities::GetGallery();
                                  if (gallery && gallery->CanOpenSettings()) {
                                    gallery->OpenSettings();
                                    return;
                                  }
                                  ui->ShowToastMessage(TxtMgr::Get("Toast_Error_Device_Settings"), kToastSeconds);
                                });
}

platform::Routine UI_Page_AIimage_Result::UpscaleImageImpl() {
  std::shared_ptr<platform::Gallery> gallery = Utilities::GetGallery();
  if (!gallery || !iGameUI) {
    Debug::LogError("AIimage save: no device gallery is set up");
    if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Save_Fail"), kToastSeconds);
    co_return;
  }
  if (gallery->CheckWritePermission() != platform::GalleryPermission::Granted) {
    platform::Task<platform::GalleryPermission> asked = gallery->RequestWritePermission();
    const platform::GalleryPermission answer = co_await asked;
    if (answer != platform::GalleryPermission::Granted) {
      ShowPermissionPopup();
      co_return;
    }
  }

  iGameUI->ShowLoadingUI(true, true);
  // The cover goes down with the routine, also when the page goes while the answer is out.
  struct CoverDown {
    IGameUI* ui;
    ~CoverDown() {
      if (ui) ui->HideLoadingUI();
    }
  } cover{iGameUI};
  auto* app = dynamic_cast<IGameApplication*>(iGameUI);
  FirebaseAgent::Instance().LogEvent("fm_click_aiimage_save",
                                     {{"user", iUser_ ? iUser_->NickNameForTracking() : std::string()},
                                      {"image_url", selectedUnit_->URL()},
                                      {"fm_from", app ? app->InflowRoute() : std::string()}});
  // Asked as the save always has; nothing below depends on the answer, and a refusal ends the wait too.
  auto received = std::make_shared<bool>(false);
  AccountRequests::ReqArdeoAI_LoadData(
      task_id_, [received](const ArdeoAI_LoadData_Ack&) { *received = true; },
      [received](const Http_Ack_Error&) { *received = true; });
  platform::Until answered([received] { return *received; });
  co_await answered;
  iGameUI->HideLoadingUI();
  cover.ui = nullptr;

  std::shared_ptr<platform::Texture> texture = selectedUnit_ ? selectedUnit_->Texture() : nullptr;
  if (!texture) {
    iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Invalid_Image"), kToastSeconds);
    co_return;
  }
  platform::Task<platform::Gallery::SaveOutcome> saving = gallery->SaveImageToAlbum(*texture, kAlbum, RandomFileName());
  const platform::Gallery::SaveOutcome outcome = co_await saving;
  if (outcome.permission != platform::GalleryPermission::Granted) {
    ShowPermissionPopup();
    co_return;
  }
  if (!outcome.written) {
    Debug::LogError("AIimage save: " + outcome.error);
    iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Save_Fail"), kToastSeconds);
    co_return;
  }
  iGameUI->ShowToastMessage(TxtMgr::Get("Complete_Download_Image"), kToastSeconds);
}

std::unique_ptr<GameObject> UI_Page_AIimage_Result::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_AIimage_Result>();
  GameObject* r = root.get();
  const float row = kCellSize.y + kCellGap;
  for (int i = 0; i < kCellCount / 2; ++i) {
    auto* pair = UI_ContentsUnit_AIimage_Pair::BuildUnder(r, "Pair" + std::to_string(i + 1), {0, 500 - i * row},
                                                          kCellSize, kCellGap);
    page->units.push_back(pair->UnitLeft());
    page->units.push_back(pair->UnitRight());
  }
  page->txtGuide = Label("TxtGuide", Place("Guide", r, {0, -480}, {960, 80}), {960, 80});
  const float x = (kButtonSize.x + kCellGap) / 2;
  page->btnSave = ButtonAt("BtnSave", r, {-x, -600}, &page->txtSaveBtn);
  page->btnPhotoCard = ButtonAt("BtnPhotoCard", r, {x, -600}, &page->txtPhotoBtn);
  page->btnChangeSettings = ButtonAt("BtnChangeSettings", r, {-x, -750}, &page->txtChangeSettings);
  page->btnTryAgain = ButtonAt("BtnTryAgain", r, {x, -750}, &page->txtTryAgain);
  page->txtTryAgainCost = Label("TxtTryAgainCost", &page->btnTryAgain->gameObject(), {120, 60});
  page->topBar = UI_Contents_TotalDepthMenu::BuildUnder(r, "TopBar");
  return root;
}

}  // namespace UI
