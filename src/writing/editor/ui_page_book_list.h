#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/views/ui_base.h"
#include "kit/writing/book_scroll_data.h"
#include "net/messages/mypage_messages.h"
#include "platform/rx/subject.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class InfinityScrollView;
class UI_Contents_MainMenuBar;
class UI_Contents_Writing_Bar;

// The books to write a chapter in: a back bar with the title, a guide line and the recycling list of book cells.
// A tap on a cell sends its row into the pick stream; the end of the list asks the state for the next page.
class UI_Page_Book_List : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Book_List";
  using PickStream = platform::Subject<std::shared_ptr<BookScrollData>>;
  // The rows a page held when the list's place after a page was worked out; a page now holds 30.
  static constexpr int kPositionPageRows = 20;

  // From the template.
  UI_Contents_MainMenuBar* uiBar = nullptr;
  InfinityScrollView* vScroll = nullptr;
  platform::Text* txtGuide = nullptr;
  UI_Contents_Writing_Bar* uiStepBar = nullptr;

  std::vector<CellRow> cells;
  // Cells made so far; names them in order.
  int unitIdx = 0;

  void InitAfterCreation(IGameUI* iGameUI) override;
  UI_Page_Book_List* Init(const std::string& title, std::function<void()> onBack, std::function<void()> onPaging);
  // The first page: every row replaced, the list at its top.
  void Set(const std::vector<BookStructure>& books);
  // A later page appended; the list moves to where page currentPage's rows were reckoned to start.
  void AddData(const std::vector<BookStructure>& books, int currentPage);
  void Unset();
  std::shared_ptr<PickStream> OnClickAsObservable();
  void Dispose(bool disposing) override;
  // Logged as not implemented: nothing scrolls this page to its top.
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  void OnAddItem(platform::GameObject& cell);
  void Pick(const std::shared_ptr<BookScrollData>& row);
  void ScrollToNormalizedPosition(float vertical);

  std::function<void()> onPaging_;
  std::shared_ptr<PickStream> subject;
};

}  // namespace UI
