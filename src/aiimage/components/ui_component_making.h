#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aiimage/components/making_random.h"
#include "aiimage/tables/ai_image_save_structure.h"
#include "aiimage/tables/ai_image_settings.h"
#include "content/tables/data_manager.h"
#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/toggle_group.h"
#include "platform/scene/widgets.h"

class IGameUI;

namespace UI {

class Abstract_UI_ContentsUnit_Making;

// Opens the weight sheet for a unit.
using OpenWeightSheet = std::function<void(Abstract_UI_ContentsUnit_Making*)>;

// One option of a making component, with the weight tag ("+N") it carries in expert mode.
class Abstract_UI_ContentsUnit_Making : public platform::Component {
 public:
  static constexpr int kMaxWeight = 5;

  platform::GameObject* objTag = nullptr;
  platform::Text* txtTag = nullptr;
  AIimageData* Data = nullptr;

  virtual void SetData(AIimageData* data);
  virtual void Load(const AIimageDataStructure& data);
  void SetActiveTag(bool isActive);
  void AddWeight(int addValue);
  virtual void SetForceSelect(bool isSelected) = 0;

 protected:
  void ClearWeight();
};

// A unit switched by a toggle of its component's group.
class UI_ContentsUnit_Radio : public Abstract_UI_ContentsUnit_Making {
 public:
  platform::Toggle* toggle = nullptr;
  std::function<void(bool, UI_ContentsUnit_Radio*)> onValueChanged;

  void Load(const AIimageDataStructure& data) override;
  void SetForceSelect(bool isSelected) override;

 protected:
  void Awake() override;
};

class UI_ContentsUnit_Text_Radio : public UI_ContentsUnit_Radio {
 public:
  platform::Text* txtTitle = nullptr;
  void SetData(AIimageData* data) override;
};

class UI_ContentsUnit_Color : public UI_ContentsUnit_Radio {
 public:
  static constexpr platform::Color COLOR_SELECTED_ON_WHITE{186 / 255.f, 188 / 255.f, 198 / 255.f, 1};
  platform::Image* imgColor = nullptr;
  platform::Image* imgSelected = nullptr;
  const std::vector<AIimageSettings::ColorInfo>* colorInfos = nullptr;
  void SetData(AIimageData* data) override;
  // The colour name a colour option's value carries once its group prefix is gone.
  static std::string ColorName(std::string value);
};

class UI_ContentsUnit_Image_Radio : public UI_ContentsUnit_Radio {
 public:
  platform::Image* image = nullptr;
  const std::vector<AIimageSettings::SpriteInfo>* spriteInfos = nullptr;
  IGameUI* iUI = nullptr;
  void SetData(AIimageData* data) override;
};

// A unit of a several-choice component: tapped to select, its deselect button to let go.
class UI_ContentsUnit_Selection : public Abstract_UI_ContentsUnit_Making {
 public:
  static constexpr platform::Color COLOR_SELECTED_BG{241 / 255.f, 242 / 255.f, 246 / 255.f, 1};
  static constexpr platform::Color COLOR_INVISABLE{0, 0, 0, 0};
  platform::Image* imgBg = nullptr;
  platform::Image* imgOutline = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Button* btnMain = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Button* btnDeselect = nullptr;
  bool IsSelected = false;
  std::function<void(UI_ContentsUnit_Selection*)> onClick;
  std::function<void(UI_ContentsUnit_Selection*)> onClickDeselect;

  void SetData(AIimageData* data) override;
  void Load(const AIimageDataStructure& data) override;
  void SetForceSelect(bool isSelected) override;
  void SetSelected(bool selected);

 protected:
  void Awake() override;
};

// A column block of the preset making page: the options of one option group.
class Abstract_UI_Component : public platform::Component {
 public:
  enum class eType : int32_t { Text_Toggle = 1, Color_Toggle = 2, Image_Toggle = 3, Text_Selection = 4 };

  platform::Text* txtTitle = nullptr;

  virtual eType Type() const = 0;
  // The page's services: its view services, looks, weight sheet, budget, the exclusions random picks avoid
  // and the draws they use. All must outlive the component.
  virtual void Initialize(IGameUI* iGame, const AIimageSettings* settings, OpenWeightSheet modal,
                          platform::ReactiveProperty<int>* weightPoint,
                          const DataTable<AI_IMAGE_EXCLUDE_DATA>* exclusions, aiimage::MakingRandom* random);
  virtual void SetData(const std::vector<AIimageData*>& datas) = 0;
  virtual void Load(const std::vector<AIimageDataStructure>& datas) = 0;
  virtual void SetRandom() = 0;
  virtual std::vector<AIimageData*> GetSelectedData() const = 0;
  virtual void SetExpertMode(bool expert);
  virtual void ResetUnits();
  bool IsExpertMode() const { return isExpertMode; }
  int ActiveUnitCount() const { return activeUnitCount; }

 protected:
  virtual std::vector<Abstract_UI_ContentsUnit_Making*> Units() const = 0;
  // Whether a random pick must avoid the option.
  bool IsExcluded(const AIimageData& row) const;
  // Gives the unit's weight back to the budget, which never goes above five.
  void ReturnWeight(Abstract_UI_ContentsUnit_Making* unit);
  void SetTitle(const std::vector<AIimageData*>& datas);

  IGameUI* iUI = nullptr;
  const AIimageSettings* settings = nullptr;
  OpenWeightSheet modal;
  platform::ReactiveProperty<int>* reactiveWeightPoint = nullptr;
  const DataTable<AI_IMAGE_EXCLUDE_DATA>* exclusions = nullptr;
  aiimage::MakingRandom* random = nullptr;
  bool isExpertMode = false;
  int activeUnitCount = 0;
};

// One option of several, by toggles of one group.
class UI_Component_Radio : public Abstract_UI_Component {
 public:
  platform::ToggleGroup* toggleGroup = nullptr;
  std::vector<UI_ContentsUnit_Radio*> units;

  void Initialize(IGameUI* iGame, const AIimageSettings* settings, OpenWeightSheet modal,
                  platform::ReactiveProperty<int>* weightPoint, const DataTable<AI_IMAGE_EXCLUDE_DATA>* exclusions,
                  aiimage::MakingRandom* random) override;
  void SetData(const std::vector<AIimageData*>& datas) override;
  void Load(const std::vector<AIimageDataStructure>& datas) override;
  void SetRandom() override;
  std::vector<AIimageData*> GetSelectedData() const override { return {curData}; }
  void ResetUnits() override;

 protected:
  std::vector<Abstract_UI_ContentsUnit_Making*> Units() const override;
  // Hands the kind's looks to its units; runs at the end of Initialize.
  virtual void InitUnits() {}
  void OnToggle(bool isOn, UI_ContentsUnit_Radio* unit);
  void ClearToggles();

  AIimageData* curData = nullptr;
};

class UI_Component_Text_Radio : public UI_Component_Radio {
 public:
  eType Type() const override { return eType::Text_Toggle; }
};

class UI_Component_Color : public UI_Component_Radio {
 public:
  eType Type() const override { return eType::Color_Toggle; }

 protected:
  void InitUnits() override;
};

class UI_Component_Image_Radio : public UI_Component_Radio {
 public:
  eType Type() const override { return eType::Image_Toggle; }

 protected:
  void InitUnits() override;
};

// Up to maxSelectionCount options, each with its own deselect button.
class UI_Component_Text_Selection : public Abstract_UI_Component {
 public:
  static constexpr float BASE_HEIGHT = 95.0f;
  static constexpr float kRowHeight = 35.0f;
  static constexpr int kUnitsPerRow = 5;

  platform::RectTransform* rtfRoot = nullptr;
  platform::Text* txtDesc = nullptr;
  std::vector<UI_ContentsUnit_Selection*> unitSelection;
  int maxSelectionCount = 3;

  eType Type() const override { return eType::Text_Selection; }
  void Initialize(IGameUI* iGame, const AIimageSettings* settings, OpenWeightSheet modal,
                  platform::ReactiveProperty<int>* weightPoint, const DataTable<AI_IMAGE_EXCLUDE_DATA>* exclusions,
                  aiimage::MakingRandom* random) override;
  void SetData(const std::vector<AIimageData*>& datas) override;
  void Load(const std::vector<AIimageDataStructure>& datas) override;
  void SetRandom() override;
  std::vector<AIimageData*> GetSelectedData() const override;
  void SetMaxSelectionCount(int count);

 protected:
  std::vector<Abstract_UI_ContentsUnit_Making*> Units() const override;

 private:
  void OnClickUnit(UI_ContentsUnit_Selection* unit);
  void OnClickDeselect(UI_ContentsUnit_Selection* unit);
};

}  // namespace UI
