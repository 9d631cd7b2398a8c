#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/toggle_group.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;

// The part of a user's saved settings the style page shows: which style, which gender, which tab.
struct AIimageStyleChoice {
  std::string styleStringKey;
  int genderKey = 0;
  bool isFreePrompt = false;
};

// One drawing style with its sample picture: two gender toggles on the preset tab, one toggle on the
// free-prompt tab. The keys come with the view template.
class Ui_ContentsUnit_AIstyle : public platform::Component {
 public:
  platform::Image* imgMain = nullptr;
  platform::GameObject* objNew = nullptr;
  platform::GameObject* objToggleDouble = nullptr;
  platform::Toggle* toggle_1 = nullptr;
  platform::Toggle* toggle_2 = nullptr;
  platform::GameObject* objToggleSingle = nullptr;
  platform::Toggle* toggle_single = nullptr;
  std::string styleStringKey;
  std::string titleStringKey;
  std::string descStringKey;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtDesc = nullptr;
  platform::Text* txtOption_1 = nullptr;
  platform::Text* txtOption_2 = nullptr;
  platform::Text* txtOption_Single = nullptr;

  platform::Toggle* Toggle_1() const { return toggle_1; }
  platform::Toggle* Toggle_2() const { return toggle_2; }
  platform::Toggle* Toggle_Single() const { return toggle_single; }

  void SetActiveToggle(bool isSingle);

  static std::unique_ptr<platform::GameObject> BuildTemplate(std::string styleKey);

 protected:
  void Awake() override;
};

// One tab of the style page: its tip box and its style units.
class UI_AIimageStyle_TabContents : public platform::Component {
 public:
  static constexpr std::string_view GUIDE_CHECK_KEY = "_AIimage_Guide_Key_";
  static constexpr int kPresetGuideBit = 1;
  static constexpr int kFreePromptGuideBit = 4;
  // What a style toggle switched on reports on each tab.
  static constexpr int kGenderToggle1 = 2;
  static constexpr int kGenderToggle2 = 1;
  static constexpr int kGenderSingle = 0;

  platform::GameObject* objGuide = nullptr;
  platform::Text* txtGuideTitle = nullptr;
  platform::Text* txtGuideDesc = nullptr;
  platform::Button* btnCloseGuide = nullptr;
  std::vector<Ui_ContentsUnit_AIstyle*> unitStyles;
  std::function<void(const std::string&, int)> onToggleValueChanged;

  void Init(platform::ToggleGroup* toggleGroup, bool isFreePrompt);
  void Load(const AIimageStyleChoice& data);
  void OnToggleValueChanged(const std::string& styleStringKey, int gender);

  static std::unique_ptr<platform::GameObject> BuildTemplate(const std::vector<std::string>& styleKeys);

 protected:
  void Awake() override;

 private:
  int GuideBit() const { return isFreePrompt ? kFreePromptGuideBit : kPresetGuideBit; }
  void CloseGuide();

  platform::ToggleGroup* toggleGroup_ = nullptr;
  bool isInitialized = false;
  bool isFreePrompt = false;
};

// The first step of making a portrait: a tab (preset or free prompt), a style and, on the preset tab, a
// gender. The style state shows it, calls Init once and Load with the user's saved settings, and carries
// the choice on to the making step through onNext.
class UI_Page_AIimage_Style : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_AIimage_Style";
  static constexpr platform::Color COLOR_ACTIVE{67 / 255.f, 45 / 255.f, 241 / 255.f, 1};
  static constexpr platform::Color COLOR_INACTIVE{186 / 255.f, 188 / 255.f, 198 / 255.f, 1};

  // The choice Next carries on; keepSaved is false when there were no saved settings or the user chose to
  // start afresh without them.
  struct NextChoice {
    std::string styleStringKey;
    int genderKey = 0;
    bool isFreePrompt = false;
    bool keepSaved = false;
  };

  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  UI_AIimageStyle_TabContents* tabContents_1 = nullptr;
  UI_AIimageStyle_TabContents* tabContents_2 = nullptr;
  platform::ToggleGroup* toggleGroup = nullptr;
  platform::Button* btnNext = nullptr;
  platform::Image* imgNextBtn = nullptr;
  platform::Text* txtNextBtn = nullptr;
  std::function<void(const NextChoice&)> onNext;

  void Init();
  void Load(std::optional<AIimageStyleChoice> data);
  void OnToggleValueChanged(const std::string& styleStringKey, int gender);
  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish);
  void OnClickNext();
  // A single page with no list; nothing scrolls it.
  void ScrollToTop() override;

  const std::optional<AIimageStyleChoice>& SavedData() const { return savedData; }
  const std::string& StyleStringKey() const { return styleStringKey; }
  int GenderKey() const { return genderKey; }
  bool IsFreePrompt() const { return isFreePrompt; }
  bool IsNextEnabled() const { return btnNext && btnNext->interactable; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void SetNextActive(bool active);
  bool AsksBeforeNext() const;

  bool isInitialized = false;
  std::optional<AIimageStyleChoice> savedData;
  std::string styleStringKey;
  int genderKey = 0;
  bool isFreePrompt = false;
  std::string styleStringKey_Origin;
  int genderKey_Origin = 0;
  bool isFreePrompt_Origin = false;
  bool asking_ = false;
};

}  // namespace UI
