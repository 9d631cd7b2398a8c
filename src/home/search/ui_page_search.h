#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/views/ui_base.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/shop_messages.h"
#include "net/messages/world_list_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/math.h"

class ZRInputField;
class IWorldUser;
class IGameApplication;

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace GameState {
class StateSearch;
}

namespace UI {

class InfinityScrollView;
class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;
class UI_ContentsUnit_Recommend_Tag;
class UI_Popup_TagList;

// The search page: a text input with its button, four tabs (World, Book, Writer, Tag) over one list each and,
// until the first search, the recommended tags. A tab change only moves lists on and off the screen; each list
// asks its next page by itself at its end, one list at a time, for the text its rows were found with.
class UI_Page_Search : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Search";
  enum class eSearchTab { World = 0, Book = 1, Writer = 2, Tag = 3, Max = 4 };
  static constexpr int kTabCount = static_cast<int>(eSearchTab::Max);
  static constexpr int kRecommendTagCells = 8;
  // Where a list waits while another tab is shown.
  static constexpr platform::Vector2 kHiddenListPos{5000, 5000};
  static constexpr float kScrollToTopSpeed = 100;
  static constexpr float kTagPopupSlideSeconds = 0.25f;
  static constexpr int kCountPlusAbove = 999;

  // From the template.
  UI_Contents_MainMenuBar* objMainMenuBar = nullptr;
  ZRInputField* inputSearchText = nullptr;
  platform::Button* btnSearch = nullptr;
  UI_Common_Tab_Bar* objTabBar = nullptr;
  std::array<InfinityScrollView*, kTabCount> scrolls{};
  std::array<platform::GameObject*, kTabCount> objEmpty{};
  std::array<platform::Text*, kTabCount> txtEmpty{};
  std::array<platform::GameObject*, kTabCount> objAdBanners{};
  platform::GameObject* objAdBanner = nullptr;
  platform::GameObject* objTagListRoot = nullptr;
  std::vector<UI_ContentsUnit_Recommend_Tag*> tagLists;
  platform::Text* txtTagTitle = nullptr;

  // Kept at run time.
  std::array<platform::Vector2, kTabCount> orgPos{};
  bool isNetworking = false;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void InitSearch();
  void InitTab();
  void ScrollToTop() override;
  platform::Routine OnEndPopState();
  // The state whose searches this page starts.
  void SetOwnerState(std::weak_ptr<GameState::StateSearch> state);

  void SetAllScroll(GameState::StateSearch& currentState, const WorldViewListStructure& worldDatas,
                    const BookMainInfoStructure& bookDatas, const AuthorInfoListStructure& writerDatas,
                    const TagInfoListStructure_V1& tagDatas);
  void SetWorldScroll(const std::vector<WorldViewStructure>& datas);
  void SetBookScroll(const std::vector<BookMainStructure>& datas);
  void SetWriterScroll(const std::vector<AuthorInfoStructure>& datas);
  void SetTagScroll(const std::vector<TagInfoStructure_V1>& datas);
  void AddWorldScroll(const std::vector<WorldViewStructure>& datas);
  void AddBookScroll(const std::vector<BookMainStructure>& datas);
  void AddWriterScroll(const std::vector<AuthorInfoStructure>& datas);
  void AddTagScroll(const std::vector<TagInfoStructure_V1>& datas);
  void ClearOnEndItem(eSearchTab tab);
  void SetWorldTagRecommand(GameState::StateSearch& currentState, const std::vector<WorldTagRecommendStructure>& tags);
  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish);
  void OnPause();
  void OnResume();
  using Base::Dispose;
  void Dispose() override;

  // What the search button does: a search of the input's text unless it is blank.
  void OnClickSearch();
  // The text whose results the lists show; their next pages are asked for it.
  const std::string& SearchedText() const { return searchedText; }
  bool HasResults() const { return !currentState.expired(); }
  UI_Popup_TagList* TagListPopup() const;
  int RowCount(eSearchTab tab) const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  InfinityScrollView* Scroll(eSearchTab tab) const { return scrolls[static_cast<size_t>(tab)]; }
  bool ShowsAds() const;
  void LogTab(eSearchTab tab);
  // The page's own routine around one search, keeping the state alive while it runs.
  platform::Routine JobSearch(std::shared_ptr<GameState::StateSearch> state, std::string text);
  // Empties list tab and shows rows (a leading ad row first when ads are on) or its no-result block.
  void FillList(eSearchTab tab, std::vector<CellRow> rows);
  void AppendList(eSearchTab tab, std::vector<CellRow> rows);
  void BindEndOfList(eSearchTab tab);
  void OnEndOfList(eSearchTab tab);
  void OnPageFailed(eSearchTab tab, int page);
  void OnClickRecommendTag(const WorldTagRecommendStructure& tag);
  void OnClickWorld(int worldKey);
  void OnClickBook(int bookKey);
  void OnClickWriter(const std::string& nickName);
  void OnClickTag(int tagKey, const std::string& tag);
  platform::Routine JobOpenBook(int bookKey);
  platform::Routine JobOpenTag(int tagKey, std::string tag);

  IWorldUser* iUser = nullptr;
  IGameApplication* iApplication = nullptr;
  std::weak_ptr<GameState::StateSearch> ownerState;
  std::weak_ptr<GameState::StateSearch> currentState;
  platform::ObjectRef tagListPopup;
  std::string searchedText;
};

}  // namespace UI
