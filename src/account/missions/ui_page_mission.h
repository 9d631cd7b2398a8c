#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/views/ui_base.h"
#include "net/messages/support_messages.h"
#include "platform/scene/game_object.h"

namespace platform {
class Text;
class Button;
}  // namespace platform

namespace UI {

class InfinityScrollView;
class ScrollTopChecker;
class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;
class UI_ContentsUnit_Mission;

// Two tabs: the user's weekly missions, listed as the mission table orders them, and, for a writer, each book's
// badges of every achievement kind. A badge opens its kind's ladder; a user who is not a writer is offered to
// register as one.
class UI_Page_Mission : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Mission";
  static constexpr int kTabMission = 0;
  static constexpr int kTabAchievement = 1;

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  platform::GameObject* objMissionList = nullptr;
  platform::GameObject* missionContent = nullptr;
  platform::Text* txtMissionTitle = nullptr;
  platform::Text* txtMissionGuide = nullptr;
  platform::GameObject* objAchievementList = nullptr;
  InfinityScrollView* scrollAchievement = nullptr;
  ScrollTopChecker* topChecker = nullptr;
  platform::GameObject* objAchievementHeader = nullptr;
  platform::Text* txtAchievementHeader = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* textEmpty = nullptr;
  platform::GameObject* objRegisterWriter = nullptr;
  platform::Text* txtWriterGuide = nullptr;
  platform::Button* btnRegisterWriter = nullptr;
  platform::Text* txtRegisterWriter = nullptr;

  // Set by the state.
  std::function<void()> onClickBack;

  // Book key to that book's records, one per achievement kind.
  std::map<int32_t, std::vector<AchievementStructure>> classified_data;
  std::vector<UI_ContentsUnit_Mission*> units_mission;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData_Mission(const std::vector<MissionStructure>& records);
  void SetData_Achievement(const std::vector<AchievementStructure>& records);
  void ActiveRegisterWriter_Achievement();
  void HideRegisterWriter();
  void FocusTab(int tabIndex);
  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish);
  void CompleteReload();
  void OnAddUnit_Achievement(platform::GameObject& obj);
  void OnClickUnit_Achievement(const AchievementStructure& data);
  int ShownTab() const { return shownTab_; }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void ShowTab(int index);
  bool OnRefresh();

  int shownTab_ = kTabMission;
  bool hasBooks_ = false;
  bool isRegisterShown_ = false;
};

}  // namespace UI
