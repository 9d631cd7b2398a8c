#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "kit/reading/ui_contents_unit_book_vertical.h"
#include "net/messages/mypage_messages.h"
#include "platform/scene/game_object.h"

namespace UI {

// A list row of two upright book cards side by side, from a book pair row (or the pair of a My-tab row); the right
// card hides for an odd last book. A tap reports the book once the adult-content check lets it through.
class UI_ContentsUnit_Book_Pair : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Book_Pair";
  static constexpr float kWidth = 1000;
  static constexpr float kHeight = 420;

  UI_ContentsUnit_Book_Vertical* bookLeft = nullptr;
  UI_ContentsUnit_Book_Vertical* bookRight = nullptr;
  // The tapped book; nothing while unset.
  std::function<void(const BookStructure&)> onClickBook;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;
  void ScrollToTop() override {}

  const std::optional<BookStructure>& DataLeft() const { return dataLeft_; }
  const std::optional<BookStructure>& DataRight() const { return dataRight_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnClick(const std::optional<BookStructure>& book);

  std::optional<BookStructure> dataLeft_;
  std::optional<BookStructure> dataRight_;
};

}  // namespace UI
