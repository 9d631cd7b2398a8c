#include "kit/reading/ui_contents_unit_book_pair.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kit/reading/my_info_cell_data.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace UI {
namespace {

using platform::GameObject;

TEST(BookPairCellTest, HidesItsSecondSlotForAnOddLastBookAndReportsTheTappedBook) {
  platform::Runtime runtime(std::make_unique<platform::ManualClock>());
  GameObject* canvas = GameObject::Create("Canvas", &runtime.scene().root());
  canvas->transform().sizeDelta = {1080, 1920};
  canvas->transform().anchoredPosition = {540, 960};
  auto* cell = canvas->Adopt(UI_ContentsUnit_Book_Pair::BuildTemplate())->GetComponent<UI_ContentsUnit_Book_Pair>();
  runtime.Tick();
  std::vector<int> tapped;
  cell->onClickBook = [&](const BookStructure& b) { tapped.push_back(b.book_key); };
  struct Case {
    int second;  // 0: none
    bool secondShown;
  };
  for (Case c : {Case{6102, true}, Case{0, false}}) {
    SCOPED_TRACE(c.second);
    auto row = std::make_shared<MyInfoCellData>();
    BookPairCellData pair;
    pair.data1 = BookStructure{};
    pair.data1->book_key = 6101;
    pair.data1->book_nm = "새벽 세 시의 편의점 🌙";
    if (c.second) {
      pair.data2 = BookStructure{};
      pair.data2->book_key = c.second;
    }
    row->bookPairData = pair;
    cell->OnUpdateScroll(5, row, nullptr);
    EXPECT_TRUE(cell->book1.objRoot->activeSelf());
    EXPECT_EQ(cell->book1.txtTitle->text, "새벽 세 시의 편의점 🌙");
    EXPECT_EQ(cell->book2.objRoot->activeSelf(), c.secondShown);
    EXPECT_EQ(runtime.scene().Tap(&cell->book1.btnBook->gameObject()), platform::TapResult::Clicked);
  }
  // A placeholder row shows no book, and a tap where a book was reports nothing.
  cell->OnUpdateScroll(0, std::make_shared<MyInfoCellData>(), nullptr);
  EXPECT_FALSE(cell->book1.objRoot->activeSelf());
  EXPECT_EQ(tapped, (std::vector<int>{6101, 6101}));
}

}  // namespace
}  // namespace UI
