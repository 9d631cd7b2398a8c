#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/loop_cell_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// A row of tabs with one selected tab. It marks the selection by swapping on/off objects or by
// recolouring, and reports taps with the new and the previous index. A list may carry it as a row;
// as a row it shows nothing of the row data.
class UI_Common_Tab_Bar : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_Common_Tab_Bar";

  enum class eSelectedFxType : int32_t { ObjectOnOff = 0, ColorChange = 1 };

  struct sOnOffTab {
    platform::GameObject* objRoot = nullptr;
    platform::Button* btnTab = nullptr;
    platform::GameObject* objOn = nullptr;
    platform::GameObject* objOff = nullptr;
    std::vector<platform::Text*> textName;
  };
  struct sColorTab {
    platform::GameObject* objRoot = nullptr;
    platform::Button* btnTab = nullptr;
    platform::Image* imgIcon = nullptr;
    platform::Text* txtName = nullptr;  // may be none
  };
  // Index, previous index and the completion action handed to ForceSetIndex or ForceClickTab.
  using TabCallback = std::function<void(int, int, std::function<void()>)>;

  std::vector<sOnOffTab> onOfftabs;
  std::vector<sColorTab> colortabs;
  eSelectedFxType selectedFxType = eSelectedFxType::ObjectOnOff;
  platform::Color defaultImgColor = platform::Color::White();
  platform::Color selectedImgColor = platform::Color::White();
  platform::Color defaultTxtColor{0, 0, 0, 1};
  platform::Color selectedTxtColor = platform::Color::White();
  TabCallback onClickTab;
  bool isDisable = false;
  // Selects tab 0 silently when created.
  bool isInitOnAwake = true;
  // A tap on the selected tab is reported again, and the bar never changes the tab looks.
  bool isRepeatedSelect = false;

  int TabIndex() const { return tabIndex; }
  int PrevTabIndex() const { return prevTabIndex; }

  void InitIndex() { SetIndex(0, false); }
  void SetIndex(int index, bool isExcuteEvent);
  void ForceSetIndex(int index, bool isExcuteEvent, std::function<void()> onFinish);
  void ForceClickTab(int index, bool isExcuteEvent, std::function<void()> onFinish);
  void SetDisable(bool disable) { isDisable = disable; }
  // Labels of the object-swap tabs, one name per tab.
  void SetText(const std::vector<std::string>& names);

  void OnUpdateScroll(int, const CellRow&, IGameUI*) override {}

  // A bar of tabCount tabs in the given look, detached; owners set its flags before adopting it.
  static std::unique_ptr<platform::GameObject> BuildTemplate(eSelectedFxType look, int tabCount);
  // A two-tab bar named "TabBar" spanning parent's width, its top edge `top` below parent's top.
  static UI_Common_Tab_Bar* BuildAcrossTop(platform::GameObject* parent, float top, float height);

 protected:
  void Awake() override;

 private:
  void Select(int index, bool isExcuteEvent, std::function<void()> onFinish);

  int tabIndex = -1;
  int prevTabIndex = -1;
};

}  // namespace UI
