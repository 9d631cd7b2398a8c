#include "aiimage/ui_page_ai_image_style.h"

#include <utility>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/popups/popup_types.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"

namespace UI {

namespace {

// The styles each tab lays out, in order.
const std::vector<std::string>& PresetStyles() {
  static const std::vector<std::string> styles = {"AIimage_Style_1", "AIimage_Style_2", "AIimage_Style_3",
                                                  "AIimage_Style_4", "AIimage_Style_5", "AIimage_Style_6",
                                                  "AIimage_Style_7", "AIimage_Style_8", "AIimage_Style_9"};
  return styles;
}

void ToggleReportsOn(platform::Toggle* toggle, platform::Lifetime& lifetime, std::function<void()> report) {
  if (!toggle) return;
  toggle->onValueChanged().Subscribe(lifetime, [report = std::move(report)](bool on) {
    if (on) report();
  });
}

platform::Toggle* AddToggle(const char* name, platform::GameObject* parent, platform::Vector2 pos) {
  platform::GameObject* go = parts::Place(name, parent, pos, {200, 80});
  go->AddComponent<platform::Image>();
  auto* toggle = go->AddComponent<platform::Toggle>();
  platform::GameObject* mark = parts::Place("Checkmark", go, {}, {60, 60});
  mark->AddComponent<platform::Image>();
  toggle->graphic = mark;
  mark->SetActive(false);
  return toggle;
}

platform::PreferenceStore& Prefs() { return platform::Runtime::Instance().prefs(); }

}  // namespace

// ---- one style ----

void Ui_ContentsUnit_AIstyle::Awake() {
  if (styleStringKey.empty()) Debug::LogError("invalid styleStringKey!!!!!");
  if (txtTitle) txtTitle->text = TxtMgr::Get(titleStringKey);
  if (txtDesc) txtDesc->text = TxtMgr::Get(descStringKey);
  if (txtOption_1) txtOption_1->text = TxtMgr::Get("Aiimage_Male");
  if (txtOption_2) txtOption_2->text = TxtMgr::Get("Aiimage_Female");
  if (txtOption_Single) txtOption_Single->text = TxtMgr::Get("Aiimage_Choose_Type");
}

void Ui_ContentsUnit_AIstyle::SetActiveToggle(bool isSingle) {
  if (objToggleSingle) objToggleSingle->SetActive(isSingle);
  if (objToggleDouble) objToggleDouble->SetActive(!isSingle);
}

std::unique_ptr<platform::GameObject> Ui_ContentsUnit_AIstyle::BuildTemplate(std::string styleKey) {
  auto root = std::make_unique<platform::GameObject>("Ui_ContentsUnit_AIstyle");
  root->transform().sizeDelta = {960, 360};
  auto* unit = root->AddComponent<Ui_ContentsUnit_AIstyle>();
  unit->titleStringKey = styleKey;
  unit->descStringKey = styleKey;
  unit->descStringKey.append("_Desc");
  unit->styleStringKey = std::move(styleKey);
  unit->imgMain = parts::Place("ImgMain", root.get(), {-300, 0}, {300, 300})->AddComponent<platform::Image>();
  unit->objNew = parts::Place("ObjNew", root.get(), {-420, 140}, {80, 40});
  unit->objNew->SetActive(false);
  unit->txtTitle = parts::Label("TxtTitle", root.get(), {100, 120});
  unit->txtDesc = parts::Label("TxtDesc", root.get(), {100, 40});
  unit->objToggleDouble = parts::Place("ObjToggleDouble", root.get(), {100, -100}, {600, 100});
  unit->toggle_1 = AddToggle("Toggle_1", unit->objToggleDouble, {-150, 0});
  unit->txtOption_1 = parts::Label("TxtOption_1", &unit->toggle_1->gameObject());
  unit->toggle_2 = AddToggle("Toggle_2", unit->objToggleDouble, {150, 0});
  unit->txtOption_2 = parts::Label("TxtOption_2", &unit->toggle_2->gameObject());
  unit->objToggleSingle = parts::Place("ObjToggleSingle", root.get(), {100, -100}, {600, 100});
  unit->toggle_single = AddToggle("Toggle_Single", unit->objToggleSingle, {});
  unit->txtOption_Single = parts::Label("TxtOption_Single", &unit->toggle_single->gameObject());
  unit->objToggleSingle->SetActive(false);
  return root;
}

// ---- one tab ----

void UI_AIimageStyle_TabContents::Awake() {
  if (txtGuideTitle) txtGuideTitle->text = TxtMgr::Get("Tip");
  if (btnCloseGuide) btnCloseGuide->onClick().Subscribe(lifetime(), [this] { CloseGuide(); });
}

void UI_AIimageStyle_TabContents::CloseGuide() {
  if (objGuide) objGuide->SetActive(false);
  Prefs().SetInt(GUIDE_CHECK_KEY, Prefs().GetInt(GUIDE_CHECK_KEY, 0) | GuideBit());
  Prefs().Save();
}

void UI_AIimageStyle_TabContents::Init(platform::ToggleGroup* toggleGroup, bool freePrompt) {
  if (isInitialized) return;
  isInitialized = true;
  isFreePrompt = freePrompt;
  toggleGroup_ = toggleGroup;
  const bool guideClosed = (Prefs().GetInt(GUIDE_CHECK_KEY, 0) & GuideBit()) != 0;
  if (objGuide) objGuide->SetActive(!guideClosed);
  if (txtGuideDesc) txtGuideDesc->text = TxtMgr::Get(isFreePrompt ? "Aiimage_Style_Guide_2" : "Aiimage_Style_Guide_1");
  if (toggleGroup_) {
    toggleGroup_->allowSwitchOff = true;
    toggleGroup_->SetAllTogglesOff();
  }
  for (Ui_ContentsUnit_AIstyle* unit : unitStyles) {
    if (!unit) continue;
    for (platform::Toggle* t : {unit->Toggle_1(), unit->Toggle_2(), unit->Toggle_Single()})
      if (t) t->SetGroup(toggleGroup_);
    unit->SetActiveToggle(isFreePrompt);
    const std::string key = unit->styleStringKey;
    if (isFreePrompt) {
      ToggleReportsOn(unit->Toggle_Single(), lifetime(), [this, key] { OnToggleValueChanged(key, kGenderSingle); });
    } else {
      ToggleReportsOn(unit->Toggle_1(), lifetime(), [this, key] { OnToggleValueChanged(key, kGenderToggle1); });
      ToggleReportsOn(unit->Toggle_2(), lifetime(), [this, key] { OnToggleValueChanged(key, kGenderToggle2); });
    }
  }
}

void UI_AIimageStyle_TabContents::Load(const AIimageStyleChoice& data) {
  for (Ui_ContentsUnit_AIstyle* unit : unitStyles) {
    if (!unit || unit->styleStringKey != data.styleStringKey) continue;
    const bool isDouble = data.genderKey == kGenderToggle1 || data.genderKey == kGenderToggle2;
    unit->SetActiveToggle(!isDouble);
    platform::Toggle* toggle = data.genderKey == kGenderToggle2   ? unit->Toggle_2()
                               : data.genderKey == kGenderToggle1 ? unit->Toggle_1()
                                                                  : unit->Toggle_Single();
    if (toggle) toggle->SetIsOn(true);
    return;
  }
}

void UI_AIimageStyle_TabContents::OnToggleValueChanged(const std::string& styleStringKey, int gender) {
  if (onToggleValueChanged) onToggleValueChanged(styleStringKey, gender);
}

std::unique_ptr<platform::GameObject> UI_AIimageStyle_TabContents::BuildTemplate(
    const std::vector<std::string>& styleKeys) {
  auto root = std::make_unique<platform::GameObject>("UI_AIimageStyle_TabContents");
  root->transform().Stretch();
  auto* tab = root->AddComponent<UI_AIimageStyle_TabContents>();
  tab->objGuide = parts::Place("ObjGuide", root.get(), {0, 600}, {960, 200});
  tab->objGuide->AddComponent<platform::Image>();
  tab->txtGuideTitle = parts::Label("TxtGuideTitle", tab->objGuide, {-380, 60});
  tab->txtGuideDesc = parts::Label("TxtGuideDesc", tab->objGuide, {0, -20});
  platform::Text* closeLabel = nullptr;
  tab->btnCloseGuide = parts::TextButton("BtnCloseGuide", tab->objGuide, {430, 60}, {80, 80}, closeLabel);
  float y = 300;
  for (const std::string& key : styleKeys) {
    platform::GameObject* unit = root->Adopt(Ui_ContentsUnit_AIstyle::BuildTemplate(key));
    unit->transform().anchoredPosition = {0, y};
    y -= 380;
    tab->unitStyles.push_back(unit->GetComponent<Ui_ContentsUnit_AIstyle>());
  }
  return root;
}

// ---- the page ----

void UI_Page_AIimage_Style::Awake() {
  Base::Awake();
  if (topBar)
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_TitleAndBackBtn).SetTitle(TxtMgr::Get("AIimage_Style_Title"));
  if (tabBar) {
    tabBar->SetText({TxtMgr::Get("Aiimage_Title_Preset"), TxtMgr::Get("Aiimage_Title_Free")});
    tabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(),
        [this](int index, int prev, std::function<void()> onFinish) { OnClickTab(index, prev, std::move(onFinish)); });
  }
  if (txtNextBtn) txtNextBtn->text = TxtMgr::Get("Next");
  if (btnNext) btnNext->onClick().Subscribe(lifetime(), [this] { OnClickNext(); });
}

void UI_Page_AIimage_Style::ScrollToTop() { Debug::LogError("UI_Page_AIimage_Style does not scroll"); }

void UI_Page_AIimage_Style::SetNextActive(bool active) {
  if (imgNextBtn) imgNextBtn->color = active ? COLOR_ACTIVE : COLOR_INACTIVE;
  if (btnNext) btnNext->interactable = active;
}

void UI_Page_AIimage_Style::Init() {
  if (isInitialized) return;
  isInitialized = true;
  if (toggleGroup) {
    toggleGroup->allowSwitchOff = true;
    toggleGroup->SetAllTogglesOff();
  }
  SetNextActive(false);
  for (auto [tab, free] : {std::pair{tabContents_1, false}, std::pair{tabContents_2, true}}) {
    if (!tab) continue;
    tab->Init(toggleGroup, free);
    tab->onToggleValueChanged = [this](const std::string& key, int gender) { OnToggleValueChanged(key, gender); };
  }
}

void UI_Page_AIimage_Style::Load(std::optional<AIimageStyleChoice> data) {
  savedData = std::move(data);
  if (!savedData) return;
  // A preset record without a gender chooses nothing; it stays as the saved settings.
  if (savedData->genderKey <= 0 && !savedData->isFreePrompt) return;
  genderKey = genderKey_Origin = savedData->genderKey;
  isFreePrompt = isFreePrompt_Origin = savedData->isFreePrompt;
  styleStringKey = styleStringKey_Origin = savedData->styleStringKey;
  const int index = isFreePrompt ? 1 : 0;
  if (tabBar) {
    tabBar->ForceSetIndex(index, true, nullptr);
  } else {
    OnClickTab(index, -1, nullptr);
  }
  UI_AIimageStyle_TabContents* tab = isFreePrompt ? tabContents_2 : tabContents_1;
  if (tab) tab->Load(*savedData);
}

void UI_Page_AIimage_Style::OnToggleValueChanged(const std::string& key, int gender) {
  styleStringKey = key;
  genderKey = gender;
  if (toggleGroup) toggleGroup->allowSwitchOff = false;
  SetNextActive(true);
}

void UI_Page_AIimage_Style::OnClickTab(int index, int, std::function<void()> onFinish) {
  if (toggleGroup) {
    toggleGroup->allowSwitchOff = true;
    toggleGroup->SetAllTogglesOff();
  }
  SetNextActive(false);
  if (index == 0 || index == 1) {
    isFreePrompt = index == 1;
    if (tabContents_1) tabContents_1->gameObject().SetActive(!isFreePrompt);
    if (tabContents_2) tabContents_2->gameObject().SetActive(isFreePrompt);
  }
  if (onFinish) onFinish();
}

bool UI_Page_AIimage_Style::AsksBeforeNext() const {
  if (!savedData) return false;
  if (isFreePrompt != isFreePrompt_Origin) return true;
  if (!isFreePrompt)
    return genderKey_Origin >= 1 && (genderKey != genderKey_Origin || styleStringKey != styleStringKey_Origin);
  return styleStringKey != styleStringKey_Origin;
}

void UI_Page_AIimage_Style::OnClickNext() {
  if (styleStringKey.empty() || asking_) return;
  if (!AsksBeforeNext()) {
    if (onNext) onNext({styleStringKey, genderKey, isFreePrompt, savedData.has_value()});
    return;
  }
  if (!iGameUI) return;
  asking_ = true;
  iGameUI->OpenPopupYesOrNo(TxtMgr::Get("Popup_change_style_title"), TxtMgr::Get("Popup_change_style_desc"),
                            TxtMgr::Get("Popup_change_style_btn_yes"), TxtMgr::Get("Popup_cancel"),
                            platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                              asking_ = false;
                              if (result != ePopupResult::Yes) return;
                              savedData.reset();
                              styleStringKey_Origin = styleStringKey;
                              genderKey_Origin = genderKey;
                              if (onNext) onNext({styleStringKey, genderKey, isFreePrompt, false});
                            }));
}

std::unique_ptr<platform::GameObject> UI_Page_AIimage_Style::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {1, 1, 1, 1};
  auto* page = root->AddComponent<UI_Page_AIimage_Style>();
  page->toggleGroup = root->AddComponent<platform::ToggleGroup>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  GameObject* tabs = root->Adopt(UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, 2));
  tabs->transform().anchoredPosition = {0, 760};
  page->tabBar = tabs->GetComponent<UI_Common_Tab_Bar>();
  page->tabBar->isInitOnAwake = false;
  page->tabContents_1 = root->Adopt(UI_AIimageStyle_TabContents::BuildTemplate(PresetStyles()))
                            ->GetComponent<UI_AIimageStyle_TabContents>();
  page->tabContents_1->gameObject().SetName("TabContents_1");
  page->tabContents_2 = root->Adopt(UI_AIimageStyle_TabContents::BuildTemplate(PresetStyles()))
                            ->GetComponent<UI_AIimageStyle_TabContents>();
  page->tabContents_2->gameObject().SetName("TabContents_2");
  page->tabContents_2->gameObject().SetActive(false);
  GameObject* bottom = parts::Place("Bottom", root.get(), {}, {});
  bottom->transform().anchorMin = {0.5f, 0};
  bottom->transform().anchorMax = {0.5f, 0};
  bottom->transform().anchoredPosition = {0, 120};
  page->btnNext = parts::TextButton("BtnNext", bottom, {}, {960, 140}, page->txtNextBtn);
  page->imgNextBtn = page->btnNext->gameObject().GetComponent<platform::Image>();
  return root;
}

}  // namespace UI
