#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/support_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ZRInputField;

namespace UI {

// One reason row of the report form, or of the banish form. A selected row with an input opens its
// free-text block and grows to selectedHeight; a banish row without input only shows its mark.
class UI_ContentsUnit_Report : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Report";
  static constexpr int kMaxCharacters = 100;

  ReportListStructure Data;
  bool UseInputField = false;
  bool isBanishWorldMember = false;

  // From the template: every label text shows the reason's label.
  std::vector<platform::Text*> textContent;
  platform::Text* textContentDetail = nullptr;
  ZRInputField* inputCustom = nullptr;
  platform::Text* textWordCount = nullptr;
  platform::Button* btnSelect = nullptr;
  platform::GameObject* objDefault = nullptr;
  platform::GameObject* objSelectedReport = nullptr;
  platform::GameObject* objSelectedWithdraw = nullptr;
  // Measured from the blocks when the row is created.
  float defaultHeight = 0;
  float selectedHeight = 0;

  std::function<void(UI_ContentsUnit_Report*)> onClick;
  std::function<void(UI_ContentsUnit_Report*, const std::string&)> onValueChanged;

  // A reason of the report form: with an input, not a banish row.
  void SetData(const ReportListStructure& record);
  // A banish row: the label only, an input when asked.
  void SetData(int index, const std::string& content, bool useInputField);
  void SetSelected(bool isSelected);
  bool IsSelected() const { return isSelected_; }
  // The typed text; a banish row without input gives its label.
  std::string ReportText() const;
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void SetLabel(const std::string& content);
  void OnInputChanged(const std::string& text);
  void SetHeight(float height);

  bool isSelected_ = false;
};

}  // namespace UI
