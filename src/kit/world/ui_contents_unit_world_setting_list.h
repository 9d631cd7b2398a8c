#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "kit/world/e_world_detail_category.h"
#include "net/messages/studio_messages.h"
#include "platform/rx/subject.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ZRInputField;

namespace UI {

class InfinityScrollView;
class UI_ContentsUnit_World_CategoryDetail_Simple_V2;

// A choice of world-building entries, shared by reference between a picker and all its lists.
using WorldEntryList = std::vector<std::shared_ptr<StudioWorldBuildingData>>;
using WorldEntryListPtr = std::shared_ptr<WorldEntryList>;
// The picker's confirm channel; the list keeps it for its owner.
using WorldChoiceSubject = std::shared_ptr<platform::Subject<bool>>;

// A paged, searchable list of one world category's entries (or of one book's links) whose rows add an entry to
// the shared choice or take it out. It asks the next page itself at the end of the list, one page at a time;
// a page that fails is asked again at the next end. After each tap it tells its owner whether the choice can be
// confirmed.
class UI_ContentsUnit_World_SettingList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_SettingList";

  // From the template; the empty text and the search parts are optional.
  platform::Text* txtEmpty = nullptr;
  InfinityScrollView* scrollView = nullptr;
  ZRInputField* inpSearch = nullptr;
  platform::Button* btnSearch = nullptr;

  int32_t worldKey = 0;
  int32_t world_list_key = 0;
  // At least 1 for a book's links; 0 for a world category.
  int32_t book_key = 0;
  eWorldDetailCategory category = eWorldDetailCategory::Custom;
  WorldEntryListPtr selected = std::make_shared<WorldEntryList>();
  WorldEntryListPtr original = std::make_shared<WorldEntryList>();
  bool allowMultiSelection = false;
  int32_t paginate = 0;
  std::string searchWord;
  WorldChoiceSubject subject;
  std::function<void(int32_t world_list_key, const std::string& text)> onSearch;
  std::function<void(bool canConfirm)> onClickUnit;

  InfinityScrollView* ScrollView() const { return scrollView; }
  eWorldDetailCategory Category() const { return category; }
  int32_t WorldListKey() const { return world_list_key; }
  const Pager& Paging() const { return pager; }

  void InitAfterCreation(IGameUI* iGameUI) override;
  void Initialize(WorldEntryListPtr selectedList, WorldEntryListPtr originalList, bool isMultiSelection);
  virtual void OnAddUnit(platform::GameObject& cell);
  virtual void OnClickUnit(UI_ContentsUnit_World_CategoryDetail_Simple_V2* cell);
  // Empties the list; nothing is asked until the next fill.
  virtual void Clear();
  // The first page of a world category. title is the category's own.
  virtual void JobSet(int32_t worldKey, int32_t world_list_key, eWorldDetailCategory category, const std::string& title,
                      const StudioWorldBuilding& page, int32_t paginate, WorldChoiceSubject subject);
  // The first page of a book's links of one kind.
  virtual void JobSet(int32_t book_key, eWorldDetailCategory category, const StudioWorldBuilding& page,
                      int32_t paginate, WorldChoiceSubject subject);
  // Asks the next page unless one is out, the last came, or the list holds no page.
  void OnReachEndOfScroll();
  // Whether the choice differs from the snapshot: an unsaved entry chosen, or a saved one dropped.
  bool HasDifference() const;
  void ScrollToTop() override {}
  void Dispose(bool disposing) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Puts the list's parts on root; subclasses add theirs around it.
  static void BuildParts(platform::GameObject& root, UI_ContentsUnit_World_SettingList& list, bool searchable);

 private:
  void Fill(const StudioWorldBuilding& page, bool isBookList);
  std::vector<CellRow> RowsOf(std::span<const StudioWorldBuildingData> entries, bool isBookList) const;
  void AddPage(const Pager::Ticket& ticket, int32_t err, const StudioWorldBuilding& page, bool isBookList);
  void CheckSearch(const std::string& text);
  void UnmarkAll();
  bool Holds(const WorldEntryList& list, int32_t world_list_detail_key) const;

  // The end comes from the pages' own numbers; only an empty page ends the list besides.
  Pager pager{{.pageSize = 0, .firstPage = 1, .end = Pager::eEnd::EmptyPage}};
};

}  // namespace UI
