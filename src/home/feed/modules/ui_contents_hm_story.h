#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "home/abstract_home_module.h"
#include "home/ui_contents_unit_tag.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

struct BookMainStructure;
struct StoryList_Ack;
class IWorldData;

namespace UI {

// A strip of book covers in rows of nine, paged on as its last row comes into view, optionally under a row of
// genre chips that switch the strip to another genre. The chips always name the genre of the books shown: a
// genre tapped while a request is out is asked once that request ends, and a change that fails selects the
// shown genre's chip again. A book tap opens the book's page.
class UI_Contents_HM_Story : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_HM_Story";
  static constexpr int DATA_COUNT_PER_PAGE = 27;
  static constexpr int kRowBooks = 9;
  static constexpr int kChipSlotCount = 8;

  platform::Text* txtTitle = nullptr;
  platform::Text* txtDesc = nullptr;
  platform::GameObject* objGenre = nullptr;
  std::vector<UI_ContentsUnit_Tag*> unitGenre;
  InfinityScrollView* scrollView = nullptr;

  int hometab_key = 0;
  // The selected genre; the strip shows it, or is about to.
  int genre_key = 0;
  bool isShowGenre = false;
  int curPage = 1;
  bool isEndOfData = false;
  bool isReqStoryList = false;

  // Builds the genre chips again and selects the first genre.
  void Initialize(IGame* iGame) override;
  void Clear() override;
  void SetTitle(const std::string& title, const std::string& desc);
  // The first page: the strip starts again with these books.
  void SetData(int hometab_key, const std::vector<BookMainStructure>& datas, bool isShowGenre);

  // The genre of the books the strip shows.
  int ShownGenre() const { return shownGenre_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnClickGenre(int genre_key);
  void ReqStoryList();
  void OnReachEndOfScroll();
  void OnClickStoryUnit(int book_key);
  // After a list request: a failed change selects the shown genre again; a genre tapped meanwhile is asked.
  void AfterRequest(bool changeFailed, int asked);
  void ShowFirstPage(const std::vector<BookMainStructure>& datas);
  void ShowCover();
  void HideCover();

  IWorldData* iData = nullptr;
  int shownGenre_ = 0;
  bool coverShown_ = false;
  int bookRequests_ = 0;
};

}  // namespace UI
