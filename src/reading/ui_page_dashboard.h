#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "net/messages/mypage_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class InfinityScrollView;
class UI_Contents_MainMenuBar_Dashboard;
class UI_ContentsUnit_Research;
class UI_ContentsUnit_Character;

// The creator's dashboard: the research and character blocks and the heading of the writer's books lead the list;
// the books follow two to a row, 30 a page. A book opens its own dashboard. A failed page is asked again at the
// next end of the list; a refused first page leaves the list closed.
class UI_Page_Dashboard : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Dashboard";
  static constexpr int32_t kPageSize = 30;
  // The research block, the character block and the heading.
  static constexpr int kLeadingCells = 3;

  UI_Contents_MainMenuBar_Dashboard* topBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  UI_ContentsUnit_Research* contentsResearch = nullptr;
  UI_ContentsUnit_Character* contentsCharacter = nullptr;
  platform::GameObject* objStoryListTitle = nullptr;
  platform::Text* txtStoryListTitle = nullptr;
  platform::GameObject* objStoryEmpty = nullptr;
  platform::Text* txtStoryEmpty = nullptr;

  Pager pager{{.pageSize = kPageSize}};

  void InitAfterCreation(IGameUI* ui) override;
  void ScrollToTop() override {}
  // The first page of the writer's books.
  void SetData(const std::vector<BookStructure>& books);
  void OnReachEndOfScroll();
  void OnClickBookUnit(const BookStructure& book);

  int32_t curPage() const { return pager.CurPage(); }
  bool isEndOfData() const { return pager.IsEndOfData(); }
  bool isSetData() const { return pager.IsSetData(); }
  bool isCommunicating() const { return pager.IsCommunicating(); }

  // Pairs of books in their order, the second of an odd last pair empty.
  static std::vector<CellRow> PairRows(const std::vector<BookStructure>& books);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine NextPage(Pager::Ticket ticket);
  void OnAddUnit(platform::GameObject& cell);
};

}  // namespace UI
