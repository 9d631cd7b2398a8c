/*
 * Checks the small book row's display and its tap, and also the editor's pick card, which takes
 * the same kind of book record. The fixture boots a signed-in sample user, builds one row under
 * the canvas and collects the reported keys in a list. The table tests refill that one row case
 * after case, so they also catch marks or colours left over from the previous book.
 */
#include "home/feed/explore/ui_contents_unit_book_list_small.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "home/feed/explore/ui_contents_unit_main_editorspick.h"
#include "platform/scene/game_object.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_ContentsUnit_Book_List_Small;
using UI::UI_ContentsUnit_Main_Editorspick;

// Covers the list form of a book, the one with an original_type; passing 1 makes it the service's
// own.
BookMainStructure MainBook(int key, std::string nick, int original_type = 0) {
  BookMainStructure b;
  b.book_key = key;
  b.book_nm = "달빛 이야기";
  b.book_summary = "한 줄 소개";
  b.title = "별빛 왕국";
  b.nick_nm = std::move(nick);
  b.lv = 4;
  b.read_cnt = 12345;
  b.original_type = original_type;
  return b;
}

// Leaves the adult and block types at their defaults, so a case sets only the field it is about.
BookStructure Book(int key, std::string nick) {
  BookStructure b;
  b.book_key = key;
  b.book_nm = "달빛 이야기";
  b.book_summary = "한 줄 소개";
  b.nick_nm = std::move(nick);
  b.lv = 4;
  return b;
}

class BookListSmallTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    // A signed-in user is needed because one case compares the book's writer with the reader's own
    // nickname.
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    row = UI_ContentsUnit_Book_List_Small::BuildUnder(gm().UICanvas(), "Row");
    row->InitAfterCreation(&gm());
    row->onClick = [this](int key) { opened.push_back(key); };
    host().RunFrames(1);
  }
  bool AdultPopupShown() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    const bool shown = popup && popup->gameObject().activeInHierarchy();
    // Hides the popup after looking, so that it can't count as shown in the next case.
    if (popup) popup->Hide();
    return shown;
  }

  UI_ContentsUnit_Book_List_Small* row = nullptr;
  std::vector<int> opened;
};

TEST_F(BookListSmallTest, TheRowShowsItsBookItsWriterAndItsMarks) {
  struct Case {
    const char* name;
    std::function<void(UI_ContentsUnit_Book_List_Small*)> fill;
    std::string writer;
    float writerAlpha;
    bool grade, serviceMark, adult;
  };
  // The order matters: the book after the blocked writer must return to full alpha, and the list
  // book after the service's own must get its grade icon back.
  const Case cases[] = {
      {"a book", [](auto* r) { r->SetData(Book(1, "작가A")); }, "작가A", 1, true, false, false},
      {"a blocked writer",
       [](auto* r) {
         BookStructure b = Book(2, "작가B");
         b.user_block_type = 1;
         r->SetData(b);
       },
       TxtMgr::Get("Blocked_Nickname"), 0.3f, true, false, false},
      {"an adult book",
       [](auto* r) {
         BookStructure b = Book(3, "작가C");
         // Uses 2 rather than 1 to show that the mark depends on a positive type, not on one
         // value.
         b.adult_type = 2;
         r->SetData(b);
       },
       "작가C", 1, true, false, true},
      {"the service's own book", [](auto* r) { r->SetData(MainBook(4, "루멘", 1)); }, "루멘", 1, false, true, false},
      {"a list book", [](auto* r) { r->SetData(MainBook(5, "작가E", 0)); }, "작가E", 1, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.fill(row);
    EXPECT_EQ(row->txtTitle->text, "달빛 이야기");
    EXPECT_EQ(row->txtSummary->text, "한 줄 소개");
    EXPECT_EQ(row->txtWriter->text, c.writer);
    EXPECT_FLOAT_EQ(row->txtWriter->color.a, c.writerAlpha);
    EXPECT_EQ(row->imgGrade->gameObject().activeSelf(), c.grade);
    EXPECT_EQ(row->objFmIcon->activeSelf(), c.serviceMark);
    EXPECT_EQ(row->objAdult->activeSelf(), c.adult);
  }
}

TEST_F(BookListSmallTest, AnAdultBookOfSomebodyElseAsksFirstAndTheReadersOwnOpens) {
  struct Case {
    const char* name;
    int adult_type;
    std::string nick;
    bool opens;
    bool popup;
  };
  const Case cases[] = {
      {"an ordinary book", 0, "작가A", true, false},
      {"an adult book of somebody else", 1, "작가A", false, true},
      {"the reader's own adult book", 1, kSampleNickname, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Keys from the previous case would otherwise remain in the list and break the comparison.
    opened.clear();
    BookStructure b = Book(70, c.nick);
    b.adult_type = c.adult_type;
    row->SetData(b);
    row->btnMain->OnPointerClick();
    // A refused tap must leave the list empty, and a permitted one must report key 70 exactly
    // once.
    EXPECT_EQ(opened, c.opens ? std::vector<int>{70} : std::vector<int>{});
    EXPECT_EQ(AdultPopupShown(), c.popup);
  }
}

TEST_F(BookListSmallTest, TheEditorsPickCardShowsItsBookAndReportsATap) {
  auto* card = gm().UICanvas()
                   ->Adopt(UI_ContentsUnit_Main_Editorspick::BuildTemplate())
                   ->GetComponent<UI_ContentsUnit_Main_Editorspick>();
  card->Init(&gm());
  // Starts empty, so a tap that was never reported can't be mistaken for key 0.
  std::optional<int> tapped;
  card->onClick = [&tapped](int key) { tapped = key; };
  host().RunFrames(1);
  // Read before SetData, while no cover has been asked for and the loading tint is still there.
  EXPECT_EQ(card->imgBookCover->color, Common::Globals::IMG_LOADING_COLOR);
  card->SetData(MainBook(91, "작가F"));
  EXPECT_EQ(card->txtViewCount->text, "12345") << "plain decimal";
  EXPECT_EQ(card->txtWorld->text, "별빛 왕국");
  EXPECT_EQ(card->txtTitle->text, "달빛 이야기");
  EXPECT_EQ(card->txtWriter->text, "작가F");
  EXPECT_EQ(card->txtDescription->text, "한 줄 소개");
  // Guards the name lookup below, which would dereference a null sprite.
  ASSERT_NE(card->imgLevel->sprite, nullptr);
  // Compares sprite names with the game's own answer for level 4, the level MainBook gives.
  EXPECT_EQ(card->imgLevel->sprite->name, gm().GetUserGradeSprite(4)->name);
  card->btnMain->OnPointerClick();
  EXPECT_EQ(tapped, 91);
}

}  // namespace
