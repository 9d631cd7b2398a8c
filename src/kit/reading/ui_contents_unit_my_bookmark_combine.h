#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

namespace UI {

class MyInfoCellData;

// A row of the bookmark list: a book row, which unfolds and folds its chapter bookmarks, or one chapter-bookmark
// row under it. The cell takes the name of the row it shows ("Book_<book_key>", "Bookmark_<bookmark_key>") so that
// a path can reach a row wherever the list put its cell.
class UI_ContentsUnit_My_Bookmark_Combine : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_My_Bookmark_Combine";
  static constexpr float kWidth = 1000;
  static constexpr float kBookHeight = 220;
  static constexpr float kBookmarkHeight = 140;

  // The book row.
  platform::GameObject* objBook = nullptr;
  platform::Button* btnBook = nullptr;
  platform::Button* btnThumbnail = nullptr;
  platform::Text* txtBookName = nullptr;
  platform::Text* txtWriter = nullptr;
  platform::GameObject* objFoldOn = nullptr;
  platform::GameObject* objFoldOff = nullptr;
  platform::RawImage* imgThumbnail = nullptr;
  platform::Text* textWorldTitle = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* textSummary = nullptr;
  platform::GameObject* objAdult = nullptr;
  // The chapter-bookmark row.
  platform::GameObject* objBookmark = nullptr;
  platform::Button* btnChapter = nullptr;
  platform::Text* txtChapterTitle = nullptr;
  platform::Text* textChapterNo = nullptr;
  platform::Text* txtDate = nullptr;
  platform::Button* btnDelete = nullptr;

  // Book row: (bookKey, bookName, isShowChapter), the fold state the tap asks for.
  std::function<void(int32_t, const std::string&, bool)> onClickBook;
  // Bookmark row: (bookmarkKey, bookKey).
  std::function<void(int32_t, int32_t)> onClickBookmark;
  // Bookmark row: (chapterKey, bookName, bookKey).
  std::function<void(int32_t, const std::string&, int32_t)> onClickChapter;
  // Book row: bookKey.
  std::function<void(int32_t)> onClickThumbnail;

  static constexpr int kCoverMaxSize = 256;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;
  bool HoldsCover() const { return cover_.Holds(); }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClickBook();
  void OnClickDelete();
  void OnClickChapter();
  void OnClickThumbnail();

  std::shared_ptr<MyInfoCellData> row_;
  WebPicture cover_;
};

}  // namespace UI
