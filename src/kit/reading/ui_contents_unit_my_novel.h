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

// A My-tab row of one of the reader's own books: cover, world and book name, deleted mark; one button opens the
// book, the other edits it.
class UI_ContentsUnit_My_Novel : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_My_Novel";
  static constexpr float kWidth = 1000;
  static constexpr float kHeight = 200;
  static constexpr int kCoverMaxSize = 256;

  platform::RawImage* imgThumbnail = nullptr;
  platform::Text* textWorld = nullptr;
  platform::Text* textBook = nullptr;
  platform::Button* btnNovelView = nullptr;
  platform::Button* btnModify = nullptr;
  platform::GameObject* objDeleted = nullptr;
  // The book_key of the row's book; nothing while unset or for a row without a book.
  std::function<void(int32_t)> onClickNovelView;
  std::function<void(int32_t bookKey, const std::string& bookName, const std::string& coverUrl)> onClickModify;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  // The list took the row back: its cover goes at once.
  void ReturnCell() override { cover_.Return(imgThumbnail); }
  void ScrollToTop() override {}

  int32_t BookKey() const { return bookKey_; }
  bool HoldsCover() const { return cover_.Holds(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  WebPicture cover_;
  int32_t bookKey_ = 0;
  std::string bookName_;
  std::string bookCoverUrl_;
};

}  // namespace UI
