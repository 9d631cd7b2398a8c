#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "home/abstract_ui_home_tab_contents.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class InfinityScrollView;
class UI_ContentsUnit_TitleWithGenre;

// The Story sub-tab: the books of one genre in rows of three, under two header cells that its modules become:
// the entry to the story recommendation and the title with the genre chips. The list pages on at its end with
// the page size its first page was asked with, so no book shows twice. The chips always name the genre shown:
// a genre tapped while a request is out is asked when it ends, and a change that fails selects the shown genre
// again.
class UI_HomeTab_Contents_Story : public AbstractUIHomeTabContents {
 public:
  static constexpr std::string_view kTypeName = "UI_HomeTab_Contents_Story";
  static constexpr int kHomeCategoryKey = 6;
  static constexpr int DATA_COUNT_PER_PAGE = 18;
  static constexpr int INNER_UNIT_COUNT = 3;
  static constexpr float kScrollTopSpeed = 100;

  InfinityScrollView* scrollView = nullptr;
  platform::Button* btnTop = nullptr;
  platform::GameObject* objPersonalize = nullptr;
  platform::Text* txtTitle_Personalize = nullptr;
  platform::Text* txtContents_Personalize = nullptr;
  platform::Button* btnAction_Personalize = nullptr;
  platform::Text* txtActionBtn_Personalize = nullptr;
  UI_ContentsUnit_TitleWithGenre* unitTitleWithGenre = nullptr;

  int hometab_key_Personalize = 0;
  int hometab_key_Story = 0;
  // The selected genre: the rows show it, or are about to.
  int genre_key = 0;
  int curPage = 1;
  bool isEndOfData = false;
  bool isReqStoryList = false;

  void Initialize(IGame* iGame, UI_Main_Contents_Home* mainContentsHome) override;
  void ScrollToTop() override;
  void Clear() override;
  void SetRecommendStory(int hometab_key, const std::string& title) override;
  void SetStory_ByGenre(int hometab_key, const std::string& title, const std::string& desc,
                        const std::vector<BookMainStructure>& datas) override;

  void OnClickGenre(int genre_key);
  void OnClickStoryUnit(int book_key);
  void OnReachEndOfScroll();
  void OnClickRecommendStory();

  // The genre of the books shown, and the page size their first page was asked with.
  int ShownGenre() const { return shownGenre_; }
  int PageSize() const { return pageSize_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_HomeTab_Contents_Story* BuildUnder(platform::GameObject* parent, std::string name);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnAddUnit(platform::GameObject& cell);
  // The first page of the shown genre, asked with pageSize books.
  void SetData(const std::vector<BookMainStructure>& datas, int pageSize);
  void ReqStoryList();
  // After a list request: a failed change selects the shown genre again; a genre tapped meanwhile is asked.
  void AfterRequest(bool changeFailed, int asked);
  void ShowCover();
  void HideCover();

  // A clear drops the book lists asked before it.
  int listEpoch_ = 0;
  int shownGenre_ = 0;
  int pageSize_ = DATA_COUNT_PER_PAGE;
  bool coverShown_ = false;
  // The host behind iUI: a tab destroyed with the whole host leaves its cover to it.
  platform::OwnerRef host_;
  int bookRequests_ = 0;
};

}  // namespace UI
