/*
 * Runs one row cell through a plain, a deleted and an empty book, then through two rows without a
 * book. Each pass fills the cell, taps both buttons in the scene and compares what the callbacks
 * received with what was put in.
 */
#include "kit/reading/ui_contents_unit_my_novel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "kit/reading/my_info_cell_data.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace UI {
namespace {

using platform::GameObject;

TEST(MyNovelRowTest, ShowsTheOwnBookAndReportsViewAndEditWithItsCover) {
  platform::Runtime runtime(std::make_unique<platform::ManualClock>());
  GameObject* canvas = GameObject::Create("Canvas", &runtime.scene().root());
  canvas->transform().sizeDelta = {1080, 1920};
  canvas->transform().anchoredPosition = {540, 960};
  auto* row = canvas->Adopt(UI_ContentsUnit_My_Novel::BuildTemplate())->GetComponent<UI_ContentsUnit_My_Novel>();
  runtime.Tick();
  // The template leaves this mark active, so the check also shows that Awake has run by now.
  EXPECT_FALSE(row->objDeleted->activeSelf());
  std::vector<int> views;
  std::vector<std::tuple<int, std::string, std::string>> edits;
  row->onClickNovelView = [&](int32_t key) { views.push_back(key); };
  row->onClickModify = [&](int32_t key, const std::string& name, const std::string& cover) {
    edits.emplace_back(key, name, cover);
  };
  struct Case {
    const char* name;
    int status;
    const char* world;
    const char* book;
    const char* cover;
  };
  // Raised before each use, so the cases get 6101, 6102 and 6103. A different key each time shows
  // that a refill replaces the stored one.
  int key = 6100;
  // The deleted book stands in the middle on purpose of order: the case after it must turn the
  // mark off again. Empty strings must still reach the edit callback, as only a zero key blocks a
  // tap.
  for (Case c : {Case{"a book", 1, "별빛 월드", "새벽 세 시의 편의점 🌙", "book/6101/cover.png"},
                 Case{"a deleted book", 3, "별빛 월드", "지운 책", "book/6102/cover.png"},
                 Case{"empty fields", 0, "", "", ""}}) {
    SCOPED_TRACE(c.name);
    views.clear();
    edits.clear();
    auto data = std::make_shared<MyInfoCellData>();
    data->bookData = BookStructure{};
    data->bookData->book_key = ++key;
    data->bookData->title = c.world;
    data->bookData->book_nm = c.book;
    data->bookData->illust_img_url = c.cover;
    data->bookData->book_status = c.status;
    row->OnUpdateScroll(0, data, nullptr);
    EXPECT_EQ(row->textWorld->text, c.world);
    EXPECT_EQ(row->textBook->text, c.book);
    EXPECT_EQ(row->objDeleted->activeSelf(), c.status == 3);
    EXPECT_EQ(runtime.scene().Tap(&row->btnModify->gameObject()), platform::TapResult::Clicked);
    EXPECT_EQ(runtime.scene().Tap(&row->btnNovelView->gameObject()), platform::TapResult::Clicked);
    EXPECT_EQ(views, std::vector<int>{key});
    EXPECT_EQ(edits, (std::vector<std::tuple<int, std::string, std::string>>{{key, c.book, c.cover}}));
  }
  // A row without a book is only logged; the row keeps the book it showed.
  row->OnUpdateScroll(9, std::make_shared<MyInfoCellData>(), nullptr);
  // A null row takes the same path as a row without a book, so the key is still 6103, from the
  // last case.
  row->OnUpdateScroll(9, nullptr, nullptr);
  EXPECT_EQ(row->BookKey(), key);
}

}  // namespace
}  // namespace UI
