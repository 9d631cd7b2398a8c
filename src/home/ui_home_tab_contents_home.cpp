#include "home/ui_home_tab_contents_home.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_Home::BuildTemplate() {
  return BuildTab<UI_HomeTab_Contents_Home>(std::string(kTypeName), kHomeCategoryKey);
}

UI_HomeTab_Contents_Home* UI_HomeTab_Contents_Home::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildTabUnder<UI_HomeTab_Contents_Home>(parent, std::move(name), kHomeCategoryKey);
}

void UI_HomeTab_Contents_Home::Initialize(IGame* game, UI_Main_Contents_Home* host) {
  AbstractUIHomeTabContents::Initialize(game, host);
}

platform::Routine UI_HomeTab_Contents_Home::Load(bool useLoadingUi) {
  co_await AbstractUIHomeTabContents::Load(useLoadingUi);
}

void UI_HomeTab_Contents_Home::Clear() { AbstractUIHomeTabContents::Clear(); }

bool UI_HomeTab_Contents_Home::IsLoadingBatch() const { return batch_.IsRunning(); }

void UI_HomeTab_Contents_Home::SetFooter() {}

void UI_HomeTab_Contents_Home::SetBanners(const std::vector<HomeModuleBannerStructure>&) {}

void UI_HomeTab_Contents_Home::SetWorldList_Recommend(const std::string&, const std::string&,
                                                      const std::vector<Home_RecommendWorldStructure>&) {}

void UI_HomeTab_Contents_Home::SetWorldDetail_Popular_Character(eHomeModule, const std::string&,
                                                                const std::vector<HomeModuleWorldDetailStructure>&) {}

void UI_HomeTab_Contents_Home::SetPopularWriterList(const std::string&, const std::vector<Home_PopularUserStructure>&) {
}

void UI_HomeTab_Contents_Home::SetRecommendStory(int, const std::string&) {}

void UI_HomeTab_Contents_Home::SetStory_ByGenre(int, const std::string&, const std::string&,
                                                const std::vector<BookMainStructure>&) {}

void UI_HomeTab_Contents_Home::SetBookList(int, const std::string&, const std::string&,
                                           const std::vector<BookMainStructure>&) {}

void UI_HomeTab_Contents_Home::OnClickSimpleGuide() {}

void UI_HomeTab_Contents_Home::ListenForTheBottom() {}

void UI_HomeTab_Contents_Home::OnScrollValueChanged(platform::Vector2) {}

platform::Routine UI_HomeTab_Contents_Home::LoadBatch() { co_return; }

}  // namespace UI
