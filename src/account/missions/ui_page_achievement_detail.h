#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/support_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class ScrollTopChecker;
class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;
class UI_ContentsUnit_Achievement_Detail;

// One book's ladder of one achievement kind (views, likes, votes on three tabs): the badge reached, its reward,
// the way to the next grade, and every grade of the kind, those not reached faded.
class UI_Page_Achievement_Detail : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Achievement_Detail";
  static constexpr int kTabCount = 3;
  static constexpr int kFirstKind = 8;
  static constexpr int kPreparedRows = 3;

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  platform::Image* imgBadge = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtReward = nullptr;
  platform::Slider* sldProgress = nullptr;
  platform::Text* txtProgress = nullptr;
  platform::Text* txtNext = nullptr;
  platform::GameObject* gradeContent = nullptr;
  std::vector<UI_ContentsUnit_Achievement_Detail*> rows;
  ScrollTopChecker* topChecker = nullptr;

  // Set by the state.
  std::function<void()> onClickBack;

  std::vector<AchievementStructure> datas;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(int32_t mission_key, const std::vector<AchievementStructure>& records);
  void Reload(const std::vector<AchievementStructure>& records);
  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish);
  void SetUI(const AchievementStructure& data);
  void CompleteReload();
  // The grade rows now shown.
  std::vector<UI_ContentsUnit_Achievement_Detail*> ShownRows() const;
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  bool OnRefresh();
};

}  // namespace UI
