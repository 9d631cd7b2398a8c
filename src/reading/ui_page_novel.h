#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/book_writing_messages.h"
#include "net/messages/reading_messages.h"
#include "net/messages/world_page_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_NovelPage;

// A book's page. For now it holds the book's page reply and offers its writer the settings.
class UI_Page_Novel : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Novel";

  platform::Button* btnEditNovel = nullptr;

  void SetData(const BookPage_Ack& data) { data_ = data; }
  // What the book screen hands the page: the book with its three genre slots, the chapters, read marks and the
  // end of a pull-to-refresh. The list that shows them comes with the page's rows.
  void SetBookData(const BookPage_Ack& data, const std::vector<GenreInfo>& /*tags*/) { data_ = data; }
  void SetChapterData(const std::vector<ChapterStructure>& /*datas*/, int /*minPaidChapterNo*/, bool /*isMyBook*/) {}
  void SetReadState(int /*chapterKey*/) {}
  void ForceSortChapter() {}
  void CompleteReload() {}
  UI_Contents_MainMenuBar* TopBar() const { return nullptr; }
  UI_Contents_NovelPage* ConentsNovelPage() const { return nullptr; }
  eListSortType SortType() const { return sortType_; }
  void SetSortType(eListSortType type) { sortType_ = type; }
  // The settings of the book, gathered and opened by the settings' own route.
  void EditNovel();

  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  BookPage_Ack data_;
  eListSortType sortType_ = eListSortType::Create;
};

}  // namespace UI
