/*
 * Builds the option tables for a style and gender, brings up the preset or free-prompt page, hands
 * it the tables with any saved choices, and handles leaving. OnLoad stores the page pointer and
 * its object reference together, and the other methods read the page through uiMaking(), since the
 * page can go while the step lives. How the step was entered sets useInstantSave, which decides
 * the retry mode, the question asked on leaving and whether the choices are saved first. isLeaving
 * goes up when that question opens and comes down when the user declines or the pop cannot start.
 */
#include "aiimage/state_ai_image_making.h"

#include <memory>
#include <optional>
#include <utility>

#include "aiimage/abstract_ui_page_ai_image_making.h"
#include "aiimage/ai_image_style_state_param.h"
#include "aiimage/ui_page_ai_image_making.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/popup_types.h"
#include "app/views/ui_header.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"

namespace GameState {

namespace {

using platform::Routine;
using UI::Abstract_UI_Page_AIimage_Making;

constexpr float kToastSeconds = 1;
constexpr const char* kFaceKeys[] = {"AIimage_face_type_0", "AIimage_face_type_1", "AIimage_face_type_2",
                                     "AIimage_face_type_3", "AIimage_face_type_4"};
constexpr const char* kHairKeys[] = {"AIimage_hair_type_0", "AIimage_hair_type_1", "AIimage_hair_type_2"};
constexpr const char* kClothKeys[] = {"AIimage_cloth_type_1", "AIimage_cloth_type_0"};
constexpr const char* kMiscKeys[] = {"AIimage_misc_type_0", "AIimage_misc_type_1"};
constexpr std::string_view kStylePrefix = "AIimage_Style_";
// Styles 1 to 6 add options of their own; 7 to 9 are known but offer the common ones alone.
constexpr int kStylesWithOwnOptions = 6;
constexpr int kStyleCount = 9;

// The style's number, or 0 when the key names no style.
int StyleNumber(const std::string& key) {
  // One character may follow the prefix, so "AIimage_Style_12" gives 0 and not 1 or 2. A tenth
  // style would need this parsing changed along with kStyleCount.
  if (!key.starts_with(kStylePrefix) || key.size() != kStylePrefix.size() + 1) return 0;
  const char digit = key.back();
  return digit >= '1' && digit <= '0' + kStyleCount ? digit - '0' : 0;
}

// Files rows under their own type, not under the source map's key, and appends, so a second call
// puts its rows after those of the first.
void Fill(AiImageTypeMap& target, const AiImageTypeMap& source, int gender_key) {
  for (const auto& [type, rows] : source)
    for (const std::shared_ptr<AIimageData>& row : rows) {
      // A row with gender 0 suits both genders. With a gender_key of 0 only such rows pass.
      if (!row || (row->i_gender != 0 && row->i_gender != gender_key)) continue;
      // The row is shared with the data manager, so a weight from an earlier visit would still be
      // on it. Clearing has to happen before the page loads saved choices, which put weights back.
      row->weight = 0;
      target.GetOrAdd(std::string(row->type)).push_back(row);
    }
}

}  // namespace

StateAIimageMaking::Tables StateAIimageMaking::BuildTables(const DataManager& data, const std::string& styleKey,
                                                           int gender_key) {
  Tables tables;
  // Adding the keys before any row fixes the group order and keeps a group without rows as an
  // empty entry.
  for (const char* key : kFaceKeys) tables[0].GetOrAdd(key);
  for (const char* key : kHairKeys) tables[1].GetOrAdd(key);
  for (const char* key : kClothKeys) tables[2].GetOrAdd(key);
  for (const char* key : kMiscKeys) tables[3].GetOrAdd(key);
  auto fillFrom = [&](const AiImageStyleGroup& group) {
    Fill(tables[0], group.face, gender_key);
    Fill(tables[1], group.hair, gender_key);
    Fill(tables[2], group.cloth, gender_key);
    Fill(tables[3], group.misc, gender_key);
  };
  fillFrom(data.AiImageStyle(0));
  const int style = StyleNumber(styleKey);
  // Styles 7 to 9 pass both branches silently. An unknown key is logged, and the caller still gets
  // the common options.
  if (style >= 1 && style <= kStylesWithOwnOptions)
    fillFrom(data.AiImageStyle(style));
  else if (style == 0)
    Debug::LogError(styleKey + " is not managed!");
  return tables;
}

// The raw pointer cannot tell that its page was destroyed, so the object reference is tested
// first.
Abstract_UI_Page_AIimage_Making* StateAIimageMaking::uiMaking() const { return uiMakingObject_ ? uiMaking_ : nullptr; }

Routine StateAIimageMaking::OnLoad(IGame& game) {
  Set(game);
  auto param = std::dynamic_pointer_cast<AIimageMakingStateParam>(StateParam);
  if (!param || !iUI) {
    Debug::LogError("StateAIimageMaking - needs an AIimageMakingStateParam");
    co_return;
  }
  // A page left by an earlier visit has used up its components: a fresh one takes its place.
  const std::string_view pageName = param->isFreePrompt ? kFreePromptPage : UI::UI_Page_AIimage_Making::kTypeName;
  if (std::optional<UIHeader::EName> name = UINameOf(pageName); name && iUI->GetUILoaded(*name) && !uiMaking())
    iUI->DestroyUIByTypeName(pageName);
  // Turns the callback into something the coroutine can await: a result set on the lambda's copy
  // completes the task taken from the original.
  platform::TaskSource<platform::GameObject*> handed;
  iUI->GetUIAsyncByTypeName(pageName, [handed](platform::GameObject* go) { handed.SetResult(go); });
  platform::Task<platform::GameObject*> handedTask = handed.GetTask();
  platform::GameObject* arrived = co_await handedTask;
  // The step may be disposed during the wait. Going on would set the members that Dispose has just
  // cleared.
  if (disposed) co_return;
  if (auto* page = arrived ? arrived->GetComponent<Abstract_UI_Page_AIimage_Making>() : nullptr) {
    uiMaking_ = page;
    uiMakingObject_ = arrived;
    if (page->TopBar()) page->TopBar()->onClickBack = platform::BindToOwner<>(Ref(), [this] { Back(); });
  }
  Abstract_UI_Page_AIimage_Making* page = uiMaking();
  SetUiOwn(page);
  if (!page) {
    Debug::LogErrorFormat("StateAIimageMaking - {0} is missing!", pageName);
    co_return;
  }
  // The page is looked up at each call and not captured, so the handler gives false once the page
  // is gone.
  SetBackKeyEvent([this] {
    Abstract_UI_Page_AIimage_Making* shown = uiMaking();
    return shown && shown->gameObject().activeInHierarchy();
  });
  page->Show();

  const char* title = nullptr;
  if (param->cmd & FROM_CHILD_STATE) {
    // The parameter stays on as StateParam, and OnResume tests the same bit, so a flag left set
    // would be acted on twice.
    param->cmd &= ~FROM_CHILD_STATE;
    useInstantSave = false;
    title = param->isFreePrompt ? "Aiimage_Change_Settings_1" : "AIimage_Change_Settings_2";
  } else {
    useInstantSave = true;
    title = param->isFreePrompt ? "Aiimage_Title_Free" : "Aiimage_Title_Preset";
  }
  if (page->TopBar()) page->TopBar()->SetTitle(TxtMgr::Get(title));
  auto sender = param->senderState.lock();
  page->SetIsRemoveInstantSave(sender && sender->GameState() == EGameState::AIimageStyle);

  const Tables tables = BuildTables(DataManager::Instance(), param->styleStringKey, param->gender_key);
  page->SetRetryMode(!useInstantSave);
  page->SetData(param->task_id, param->styleStringKey, param->gender_key);
  page->SetFaceData(tables[0]);
  page->SetHairData(tables[1]);
  page->SetClothData(tables[2]);
  page->SetMiscData(tables[3]);
  // Load comes after the four tables, because it marks choices among the options they put on the
  // page.
  page->Load(param->savedData);
  page->Focus1stTab();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateAIimageMaking::SetOwnUI() { SetUiOwn(uiMaking()); }

void StateAIimageMaking::Pause() {
  if (Abstract_UI_Page_AIimage_Making* page = uiMaking()) page->Hide();
}

void StateAIimageMaking::Resume() {
  if (Abstract_UI_Page_AIimage_Making* page = uiMaking()) page->Show();
}

// Waits a frame and only then looks the page up. A return without FROM_CHILD_STATE keeps the
// title, the mode and useInstantSave as they were.
Routine StateAIimageMaking::OnResume() {
  co_await platform::NextFrame();
  Abstract_UI_Page_AIimage_Making* page = uiMaking();
  if (!page) co_return;
  if (StateParam && (StateParam->cmd & FROM_CHILD_STATE)) {
    StateParam->cmd &= ~FROM_CHILD_STATE;
    useInstantSave = false;
    if (page->TopBar()) page->TopBar()->SetTitle(TxtMgr::Get("AIimage_Change_Settings_2"));
    page->SetRetryMode(true);
  }
  page->Show();
}

void StateAIimageMaking::Dispose(bool disposing) {
  // The page's components were placed for this visit; the next one builds its own page.
  if (Abstract_UI_Page_AIimage_Making* page = uiMaking(); page && iUI) iUI->DestroyUI(page);
  uiMaking_ = nullptr;
  uiMakingObject_ = nullptr;
  AbstractGameState::Dispose(disposing);
}

void StateAIimageMaking::Back() {
  if (!iUI || !iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  Abstract_UI_Page_AIimage_Making* page = uiMaking();
  // An order under way ends on its own; leaving meanwhile would drop its answer.
  if (isLeaving || (page && page->IsOrdering())) return;
  AskToLeave();
}

void StateAIimageMaking::AskToLeave() {
  // Raised before the popup opens, so Back() drops further presses during the question and during
  // the save that may follow.
  isLeaving = true;
  auto answer = [this](UI::ePopupResult result) {
    if (result != UI::ePopupResult::Yes) {
      isLeaving = false;
      return;
    }
    if (useInstantSave) {
      LeaveSaving();
      return;
    }
    Leave(std::make_shared<LoadStateParam>(kPopCmd));
  };
  if (useInstantSave)
    iUI->OpenPopupYesOrNo(TxtMgr::Get("Popup_Back_1"), TxtMgr::Get("Popup_Back_2"), TxtMgr::Get("Btn_Back"),
                          TxtMgr::Get("Popup_cancel"), platform::BindToOwner<UI::ePopupResult>(Ref(), answer));
  else
    iUI->OpenPopupYesOrNo(TxtMgr::Get("Popup_Back_3"), TxtMgr::Get("Popup_Back_4"), TxtMgr::Get("GoBack"),
                          TxtMgr::Get("Btn_Stay"), platform::BindToOwner<UI::ePopupResult>(Ref(), answer));
}

void StateAIimageMaking::LeaveSaving() {
  Abstract_UI_Page_AIimage_Making* page = uiMaking();
  // Working settings are filed under the negated user key: user 42 saves under -42. Without a user
  // the key is 0.
  const int32_t workingKey = iUser && iUser->User() ? -iUser->User()->user_key : 0;
  if (!page) {
    isLeaving = false;
    return;
  }
  page->Save(workingKey, platform::BindToOwner<const std::optional<AIimageSaveStructure>&>(
                             Ref(), [this](const std::optional<AIimageSaveStructure>& saved) {
                               if (iUI)
                                 iUI->ShowToastMessage(TxtMgr::Get(saved ? "Toast_Auto_Saved" : "Toast_Save_Fail"),
                                                       kToastSeconds);
                               auto param = std::make_shared<AIimageStyleStateParam>();
                               param->cmd = kPopCmd;
                               param->savedData = saved;
                               // Not kept on the backend, the choices and a typed prompt still go back to the
                               // style step, which hands them to the making step again.
                               if (!saved)
                                 if (Abstract_UI_Page_AIimage_Making* shown = uiMaking())
                                   param->savedData = shown->BuildSaveData();
                               Leave(std::move(param));
                             }));
}

void StateAIimageMaking::Leave(StateParamPtr param) {
  // A pop cannot start during another state change. Lowering isLeaving lets a later back press ask
  // again.
  if (!iGameState || iGameState->IsChanging()) {
    isLeaving = false;
    return;
  }
  // The callback may run after the step has gone, so it holds the step weakly and then returns an
  // empty routine.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::move(param), [weak]() -> Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return Routine();
  });
}

}  // namespace GameState
