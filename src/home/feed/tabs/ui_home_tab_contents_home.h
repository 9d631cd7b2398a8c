#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "home/feed/tabs/module_home_tab.h"
#include "platform/runtime/routine.h"
#include "platform/scene/math.h"

namespace platform {
class ContentSizeFitter;
}

namespace UI {

// The Home sub-tab: the home category's modules, loaded in batches while the reader scrolls to the bottom, then
// the footer. Its simple guide opens the help popup; its recommendation entry opens the story recommendation.
class UI_HomeTab_Contents_Home : public ModuleHomeTab {
 public:
  static constexpr std::string_view kTypeName = "UI_HomeTab_Contents_Home";
  static constexpr int kHomeCategoryKey = 1;
  // The vertical position at or below which the list counts as scrolled to its bottom.
  static constexpr float kBottomPosition = 0.01f;
  static constexpr float kHelpPopupTweenSeconds = 0.25f;

  // The content-size fitter of the list content.
  platform::ContentSizeFitter* fitter = nullptr;

  void Initialize(IGame* iGame, UI_Main_Contents_Home* mainContentsHome) override;
  platform::Routine Load(bool useLoadingUi) override;
  void Clear() override;
  // A lazy batch is running.
  bool IsLoadingBatch() const;

  void SetFooter() override;
  void SetBanners(const std::vector<HomeModuleBannerStructure>& datas) override;
  void SetWorldList_Recommend(const std::string& title, const std::string& desc,
                              const std::vector<Home_RecommendWorldStructure>& datas) override;
  void SetWorldDetail_Popular_Character(eHomeModule type, const std::string& title,
                                        const std::vector<HomeModuleWorldDetailStructure>& datas) override;
  void SetPopularWriterList(const std::string& title, const std::vector<Home_PopularUserStructure>& datas) override;
  void SetRecommendStory(int hometab_key, const std::string& title) override;
  void SetStory_ByGenre(int hometab_key, const std::string& title, const std::string& desc,
                        const std::vector<BookMainStructure>& datas) override;
  void SetBookList(int hometab_key, const std::string& title, const std::string& desc,
                   const std::vector<BookMainStructure>& datas) override;
  void OnClickSimpleGuide() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_HomeTab_Contents_Home* BuildUnder(platform::GameObject* parent, std::string name);

 private:
  void ListenForTheBottom();
  void OnScrollValueChanged(platform::Vector2 position);
  platform::Routine LoadBatch();

  // The running lazy batch; a stopped batch counts as over.
  platform::RoutineHandle batch_;
  // Shared with the listeners' clean-up, which may run as the tab goes.
  std::shared_ptr<bool> listening_ = std::make_shared<bool>(false);
};

}  // namespace UI
