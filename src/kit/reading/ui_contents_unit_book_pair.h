#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/mypage_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// A list row of two books side by side, from a row's book pair; the second slot hides for an odd last book.
class UI_ContentsUnit_Book_Pair : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Book_Pair";
  static constexpr float kWidth = 1000;
  static constexpr float kHeight = 420;

  // One book of the pair.
  struct sBookSlot {
    platform::GameObject* objRoot = nullptr;
    platform::Button* btnBook = nullptr;
    platform::Text* txtTitle = nullptr;
    platform::Text* txtWriter = nullptr;
  };
  sBookSlot book1;
  sBookSlot book2;
  // The tapped book; nothing while unset.
  std::function<void(const BookStructure&)> onClickBook;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void Show(sBookSlot& slot, const std::optional<BookStructure>& book);
  void OnClick(const std::optional<BookStructure>& book);

  std::optional<BookStructure> data1_;
  std::optional<BookStructure> data2_;
};

}  // namespace UI
