#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "net/messages/mypage_messages.h"
#include "platform/image/texture.h"
#include "platform/runtime/routine.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class InfinityScrollView;
class UI_Contents_MainMenuBar;

// The novels of one world or of one genre, two to a row, 30 a page. The end of the list asks for the next page
// until an empty one comes; a failed page is asked again at the next end. A world's list offers its members to
// create a novel there.
class UI_Page_Novel_List : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Novel_List";
  static constexpr int32_t kPageSize = 30;
  // The room the create button takes below the list.
  static constexpr float kCreateInset = 80;

  // From the template.
  UI_Contents_MainMenuBar* uiTopBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* textEmpty = nullptr;
  platform::RawImage* imgWorldBg = nullptr;
  platform::AspectRatioFitter* ratioFitter = nullptr;
  platform::Button* btnCreate = nullptr;
  platform::Text* textCreateStoryBtn = nullptr;

  // Set by the state: a book's tap and the create button's.
  std::function<void(const BookStructure&)> onClickBook;
  std::function<void()> onClickCreateStory;

  // Only an empty page ends the list.
  Pager pager{{.pageSize = kPageSize, .end = Pager::eEnd::EmptyPage}};

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(const std::vector<BookStructure>& books, int32_t worldKey, const std::string& topBarTitle,
               bool isShowCreateBtn, std::shared_ptr<platform::Texture> worldBg);
  void SetData_ForGenreList(const std::vector<BookStructure>& books, int32_t tag_genre_key,
                            const std::string& topBarTitle);
  void OnReachEndOfNovelScroll();
  void OnReachEndOfNovelScroll_ForGenreList();
  void ScrollToTop() override;

  bool IsGenre() const { return isGenre; }
  int32_t WorldKey() const { return worldKey; }
  int32_t TagGenreKey() const { return tag_genre_key; }
  int32_t CurNovelPage() const { return pager.CurPage(); }
  bool IsSetData() const { return pager.IsSetData(); }
  bool IsEndOfNovelData() const { return pager.IsEndOfData(); }
  bool IsCommunicating() const { return pager.IsCommunicating(); }

  // The books two at a time in their order; the second of an odd last pair is empty.
  static std::vector<CellRow> PairRows(const std::vector<BookStructure>& books);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void SetRows(const std::vector<BookStructure>& books);
  void SetBottomInset(float inset);
  platform::Routine NextPage(Pager::Ticket ticket, bool genre);
  void OnAddScrollUnit(platform::GameObject& cell);

  int32_t worldKey = 0;
  int32_t tag_genre_key = 0;
  bool isGenre = false;
};

}  // namespace UI
