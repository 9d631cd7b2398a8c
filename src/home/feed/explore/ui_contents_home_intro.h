/*
 * Declares the foldable intro with the parts of its view, the action it runs and its fold state.
 * BuildTemplate fills the part pointers, Awake wires and folds the view, and SetData supplies the
 * action.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/host/e_home_module_action_type.h"
#include "home/abstract_home_module.h"
#include "net/messages/home_module_messages.h"
#include "platform/scene/widgets.h"

class PageSnapScrollRect;

namespace platform {
class LayoutElement;
class RectTransform;
}  // namespace platform

namespace UI {

// The foldable introduction of the service: a header that opens and folds it, a swipe of panels with
// previous and next buttons, and a button that runs the intro's home-module action.
class UI_Contents_Home_Intro : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Home_Intro";
  // Heights of the whole module, header included.
  static constexpr float kOpenHeight = 294;
  static constexpr float kFoldedHeight = 50;
  static constexpr float kOpenHeaderAlpha = 0.5f;
  // BuildTemplate keeps a line count per panel and a list of text fields, which must change along
  // with this.
  static constexpr int kPanelCount = 3;

  // The parts belong to the object tree, not to this class.
  platform::RectTransform* rtfRoot = nullptr;
  platform::LayoutElement* layout = nullptr;
  platform::Button* btnAction = nullptr;
  platform::Image* imgIcon = nullptr;
  platform::Text* textTitle = nullptr;
  platform::GameObject* objArrowUp = nullptr;
  platform::GameObject* objArrowDown = nullptr;
  platform::GameObject* objContents = nullptr;
  PageSnapScrollRect* scrollSnap = nullptr;
  // The index is the panel's: btnNext[0] lies on the first panel.
  std::vector<platform::Button*> btnPrev;
  std::vector<platform::Button*> btnNext;
  platform::Button* btnSeeMore = nullptr;
  platform::Text* textSeeMoreBtn = nullptr;
  // The first number is the panel, the second a line under its heading: 2_1 is the second line of
  // panel two.
  platform::Text* textContent_1 = nullptr;
  platform::Text* textContent_1_1 = nullptr;
  platform::Text* textContent_2 = nullptr;
  platform::Text* textContent_2_1 = nullptr;
  platform::Text* textContent_2_2 = nullptr;
  platform::Text* textContent_2_3 = nullptr;
  platform::Text* textContent_2_4 = nullptr;
  platform::Text* textContent_3 = nullptr;
  platform::Text* textContent_3_1 = nullptr;
  platform::Text* textContent_3_2 = nullptr;
  platform::Text* textContent_3_3 = nullptr;

  eHomeModuleActionType actionType = eHomeModuleActionType::None;
  std::string link;

  void SetData(const HomeModuleGuideStructure& data);
  void SetActiveContents(bool isActive);
  bool IsOpen() const { return isOpen_; }
  void OnClickPrev();
  void OnClickNext();

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  // Written only by SetActiveContents, so it agrees with what is shown.
  bool isOpen_ = false;
};

}  // namespace UI
