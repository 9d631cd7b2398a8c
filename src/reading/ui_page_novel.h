#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/host/i_world.h"
#include "app/views/ui_base.h"
#include "net/messages/book_writing_messages.h"
#include "net/messages/reading_messages.h"
#include "net/messages/world_page_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "reading/chapter_page_cell_data.h"

class ImageAspectRatioFitter;

namespace platform {
class TweenScale;
class TweenAlpha;
}  // namespace platform

namespace UI {

class InfinityScrollView;
class ScrollTopChecker;
class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;
class UI_Contents_Modal_Menu;
class UI_Contents_NovelPage;
class UI_Contents_NovelPage2_1;
class UI_ContentsUnit_Novel_Chapter;

// A book's page: one list led by the book's header, its world card and either the chapter sort tabs or, for a book
// read on another site, the link to it (and a notice when no chapter is out), then the published chapters. It
// opens chapters (blocked ones only to their writer, paid ones once bought), the writer's and reader's menu, the
// full-size cover and the main screen's tabs.
class UI_Page_Novel : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Novel";
  // Coins a paid chapter costs.
  static constexpr int kChapterPrice = 5;
  static constexpr int kBottomTabCount = 4;
  // The row the sort tab bar takes.
  static constexpr int kTabBarRow = 2;
  static constexpr float kScrollSpeed = 100;

  // Menu rows: the writer's, and the one row anyone else has.
  static constexpr int kMenuEdit = 0;
  static constexpr int kMenuShare = 1;
  static constexpr int kMenuAchievement = 2;
  static constexpr int kMenuDelete = 3;
  static constexpr int kMenuReaderShare = 0;

  struct sBottomTab {
    platform::Button* btnTab = nullptr;
    platform::GameObject* objOn = nullptr;
    platform::Text* txtName = nullptr;
  };

  UI_Contents_MainMenuBar* topBar = nullptr;
  std::array<sBottomTab, kBottomTabCount> bottomBar{};
  ScrollTopChecker* topChecker = nullptr;
  UI_Contents_NovelPage* novelInfo = nullptr;
  UI_Contents_NovelPage2_1* worldInfo = nullptr;
  UI_Common_Tab_Bar* tabBarChapter = nullptr;
  platform::Text* txtChapterList = nullptr;
  InfinityScrollView* scrollView = nullptr;
  platform::GameObject* objBookCoverDetail = nullptr;
  platform::RawImage* imgBookCover = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Button* btnBookCover = nullptr;
  platform::TweenScale* tweenScale = nullptr;
  platform::TweenAlpha* tweenAlpha = nullptr;
  platform::GameObject* objLink = nullptr;
  platform::Button* btnLink = nullptr;
  platform::GameObject* objEmptyChapter = nullptr;
  UI_Contents_Modal_Menu* modalMenu = nullptr;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }
  UI_Contents_NovelPage* ConentsNovelPage() const { return novelInfo; }
  eListSortType SortType() const { return sortType_; }
  void SetSortType(eListSortType type) { sortType_ = type; }

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetBookData(const BookPage_Ack& data, const std::vector<GenreInfo>& tags);
  void SetChapterData(const std::vector<ChapterStructure>& datas, int minPaidChapterNo, bool isMyBook);
  void SetReadState(int chapterKey);
  void ForceSortChapter();
  void CompleteReload();
  void ScrollToTop() override;

  void OnClickChapterTab(int index, int prevIndex, std::function<void()> onFinish);
  void OnClickChapter(UI_ContentsUnit_Novel_Chapter& unit);
  void OnClickTab(int index, int callbackType);
  void OnClickModalMenu(int index);
  void OnClickShare();
  void OnClickDelete();
  void EditNovel();
  void OnClickGenre(int key, const std::string& genre);
  void OnClickBookCover(const std::shared_ptr<platform::Texture>& texture);
  void ShowBookCover(const std::string& url);
  void OnAddUnit(platform::GameObject& view);

  const BookPage_Ack& Data() const { return data_; }
  int BookKey() const { return bookKey_; }
  bool IsMyself() const { return isMyself_; }
  bool IsPaidBook() const { return isPaidBook_; }
  int ProcedeCellCount() const { return PROCEDE_CELL_COUNT; }
  int MinPaidChapterNo() const { return minPaidChapterNo_; }
  const std::vector<ChapterStructure>& ChapterList() const { return chapterList_; }
  const std::vector<std::shared_ptr<ChapterPageCellData>>& CellDatas() const { return cellDatas_; }
  // The bottom-bar tab shown selected; -1 when none is.
  int MarkedBottomTab() const;
  bool IsPayRequestOut() const { return payingChapterKey_ != 0; }
  // The chapter row now on screen that shows the chapter, or none.
  UI_ContentsUnit_Novel_Chapter* ShownUnit(int chapterKey) const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Opening {
    int chapterKey = 0;
    int chapterNo = 0;
    std::string title;
  };

  std::shared_ptr<ChapterPageCellData> LeadingRow(int sortKey) const;
  void ShowRows();
  void RegisterBlocks();
  void OpenChapter(const Opening& chapter);
  void AskPurchase(const Opening& chapter);
  void Purchase(const Opening& chapter);
  void OnPurchased(const Opening& chapter);
  void OpenLogin();
  void OnClickLink();
  void SetBottomTab(int index);
  // The main screen's tab, when the main screen is open below.
  void MarkMainTab();
  void HideBookCover();
  platform::Routine JobScrollToTabBar();
  platform::Routine JobDelete();

  IWorldUser* iUser_ = nullptr;
  IWorldStorage* iStorage_ = nullptr;
  BookPage_Ack data_;
  int bookKey_ = 0;
  std::string bookName_;
  std::string nickName_;
  std::vector<ChapterStructure> chapterList_;
  std::vector<GenreInfo> genreList_;
  int minPaidChapterNo_ = 0;
  bool isMyself_ = false;
  bool isPaidBook_ = false;
  int PROCEDE_CELL_COUNT = 3;
  std::vector<std::shared_ptr<ChapterPageCellData>> cellDatas_;
  int curTabIndex_ = -1;
  eListSortType sortType_ = eListSortType::Create;
  bool isProcessingTab_ = false;
  // The chapter whose purchase is out; 0 when none is.
  int payingChapterKey_ = 0;
  bool isDeleting_ = false;
  bool showLink_ = false;
  bool showEmpty_ = false;
  // Every chapter row view the list made, to find the ones on screen.
  std::vector<platform::ObjectRef> units_;
  // The full-size cover: the rented picture, and whether its loading cover is up.
  IWorldStorage::SpriteUnit coverUnit_;
  bool isCoverLoading_ = false;
  int coverRequest_ = 0;
};

}  // namespace UI
