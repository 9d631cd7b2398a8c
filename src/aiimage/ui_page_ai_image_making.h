#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aiimage/abstract_ui_page_ai_image_making.h"
#include "aiimage/components/making_random.h"
#include "aiimage/components/ui_component_making.h"
#include "aiimage/tables/ai_image_settings.h"
#include "platform/rx/subject.h"
#include "platform/scene/scroll/scroll_rect.h"

namespace UI {

class UI_Common_Tab_Bar;
class UI_Contents_AIimage_Make_Modal;

// The preset making page: the chosen style's options in four tabs (face, hair, cloth, misc), each option group
// shown by a component taken from the template's pool, and in expert mode a budget of five points to weight
// single options.
class UI_Page_AIimage_Making : public Abstract_UI_Page_AIimage_Making {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_AIimage_Making";
  static constexpr int INDEX_FACE = 0;
  static constexpr int INDEX_HAIR = 1;
  static constexpr int INDEX_CLOTH = 2;
  static constexpr int INDEX_MISC = 3;
  static constexpr int kTabCount = 4;
  static constexpr int kBudget = 5;
  // The kinds of energy charge of a preset order, new and again.
  static constexpr int32_t kEnergyType = 3;
  static constexpr int32_t kEnergyTypeRetry = 4;

  UI_Common_Tab_Bar* tabBar = nullptr;
  std::array<platform::GameObject*, kTabCount> objTabContents{};
  std::array<platform::ScrollRect*, kTabCount> scrollRects{};
  std::vector<platform::Text*> txtGuide;
  platform::Text* txtExpertTitle = nullptr;
  platform::Text* txtExpertDesc = nullptr;
  platform::Button* btnExpertMode = nullptr;
  platform::Image* imgExpertBg = nullptr;
  platform::GameObject* objExpertOn = nullptr;
  platform::GameObject* objExpertOff = nullptr;
  platform::Text* txtWeightPoint = nullptr;
  // The weight sheet, opened on a unit chosen in expert mode.
  UI_Contents_AIimage_Make_Modal* modal = nullptr;
  // The components of the template not yet placed, in template order.
  std::vector<Abstract_UI_Component*> componentPool;

  platform::ReactiveProperty<int>& WeightPoint() { return weightPoint; }
  bool IsExpertMode() const { return objExpertOn && objExpertOn->activeSelf(); }
  const std::vector<Abstract_UI_Component*>& Components(int tabIndex) const;
  // The draws of random choices; a test seeds them.
  aiimage::MakingRandom& Random() { return random; }

  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override;
  void SetData(int32_t task_id, const std::string& styleStringKey, int32_t genderKey) override;
  void SetFaceData(const Table& table) override;
  void SetHairData(const Table& table) override;
  void SetClothData(const Table& table) override;
  void SetMiscData(const Table& table) override;
  int GetAIimageCost(bool isRetry) override;
  void Save(int32_t task_id, SaveCallback onComplete) override;
  std::optional<AIimageSaveStructure> BuildSaveData() const override;
  void Load(const std::optional<AIimageSaveStructure>& save_data) override;
  void Focus1stTab() override;
  platform::Routine ReqMakeImpl() override;

  void OnClickExpertMode();
  void OnClickRandom();
  void OnClickReset();
  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish);
  void SetExpertMode(bool on);

  // The page as its template builds it, with the given number of pooled components of each kind
  // (text toggles, colour toggles, picture toggles, text selections).
  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static std::unique_ptr<platform::GameObject> BuildTemplateWithPool(const std::array<int, 4>& pooled);

 protected:
  void Awake() override;

 private:
  void PlaceComponents(const Table& table, int tabIndex);
  std::vector<Abstract_UI_Component*>& TabComponents(int tabIndex);
  std::vector<AIimageDataStructure> Chosen(int tabIndex) const;
  void DrawExpertSwitch(bool on);
  void SetRandom();
  void ResetUnits();
  void AskFirst(const char* title, const char* text, const char* yes, std::function<void()> onYes);

  AIimageSettings settings;
  platform::ReactiveProperty<int> weightPoint{kBudget};
  std::array<std::vector<Abstract_UI_Component*>, kTabCount> components;
  int32_t genderKey = 0;
  std::string genderStringKey;
  aiimage::MakingRandom random;
  bool isAskingChoice = false;
};

}  // namespace UI
