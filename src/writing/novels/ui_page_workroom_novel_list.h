#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "net/messages/mypage_messages.h"
#include "platform/image/texture.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class InfinityScrollView;
class UI_Contents_MainMenuBar;

// The user's own novels, in writing or all of them, 30 a page, each with its edit button. A short first page or
// an empty later one ends the list; a failed page is asked again, under its own number, at the next end.
class UI_Page_Workroom_Novel_List : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Workroom_Novel_List";
  static constexpr int32_t kPageSize = 30;

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* textEmpty = nullptr;

  // Set by the state: a book's tap and its edit button's (with the cover the cell shows, or none).
  std::function<void(int32_t bookKey)> onClickBook;
  std::function<void(int32_t bookKey, std::shared_ptr<platform::Texture> coverImage)> onClickEdit;

  Pager pager{{.pageSize = kPageSize, .end = Pager::eEnd::EmptyPage}};

  void InitAfterCreation(IGameUI* iGameUI) override;
  // A first page: the list starts again from it.
  void SetData(const std::vector<BookStructure>& datas, const std::string& topBarTitle, bool isWritingNovel);
  // A further page's books after those shown.
  void AddData(const std::vector<BookStructure>& datas);
  void ScrollToTop() override;
  void OnReachEndOfNovelScroll();

  // One page of the list named into books, as the server answers it; none when it did not come or was refused.
  static platform::Routine RequestPage(bool isWritingNovel, int32_t page,
                                       std::optional<std::vector<BookStructure>>& books);
  // The cells' records: each book as a list card marked as the workroom's.
  static std::vector<CellRow> RowsOf(const std::vector<BookStructure>& datas);

  bool IsWritingNovel() const { return isWritingNovel; }
  int32_t CurNovelPage() const { return pager.CurPage(); }
  bool IsSetData() const { return pager.IsSetData(); }
  bool IsEndOfNovelData() const { return pager.IsEndOfData(); }
  bool IsCommunicating() const { return pager.IsCommunicating(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine NextPage(Pager::Ticket ticket);
  void OnAddUnit(platform::GameObject& cell);

  bool isWritingNovel = false;
};

}  // namespace UI
