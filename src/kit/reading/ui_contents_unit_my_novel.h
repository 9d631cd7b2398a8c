#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// A list row of one of the reader's books; its button opens the book.
class UI_ContentsUnit_My_Novel : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_My_Novel";
  static constexpr float kWidth = 1000;
  static constexpr float kHeight = 200;

  platform::Text* txtTitle = nullptr;
  platform::Text* txtWriter = nullptr;
  platform::Button* btnNovelView = nullptr;
  // The book_key of the row's book; nothing while unset or for a row without a book.
  std::function<void(int32_t)> onClickNovelView;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override { bookKey_ = 0; }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  int32_t bookKey_ = 0;
};

}  // namespace UI
