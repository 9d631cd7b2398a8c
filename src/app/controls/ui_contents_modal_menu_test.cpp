/*
 * Exercises the sliding menu on a test host, from filling rows to closing. The fixture adopts a
 * four-row template into a page, counts onHide calls in hides_ and records tapped row indexes in
 * taps_. Tests fill rows, show or hide the menu, let the slides run out with Settle, and then look
 * at active flags and counters. Screen changes are imitated by publishing StateChangedMessage on
 * the default broker, the one the menu subscribes to.
 */
#include "app/controls/ui_contents_modal_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/states/state_messages.h"
#include "platform/rx/message_broker.h"
#include "testing/test_host.h"

namespace UI {
namespace {

using Icon = UI_ContentsUnit_Modal_Menu::eType;
using platform::GameObject;

// Fewer than the template's default of six, so index 5, valid by default, is out of range here.
constexpr int kRows = 4;

class ModalMenuTest : public ::testing::Test {
 protected:
  ModalMenuTest() {
    GameObject* page = GameObject::Create("Page", &host_.runtime().scene().root());
    page->transform().sizeDelta = {1080, 1920};
    page->transform().anchoredPosition = {540, 960};
    menu_ = page->Adopt(UI_Contents_Modal_Menu::BuildTemplate(kRows))->GetComponent<UI_Contents_Modal_Menu>();
    menu_->Init(&host_.host());
    menu_->onHide = [this] { ++hides_; };
  }
  bool RowShown(int i) const { return menu_->units[i]->gameObject().activeSelf(); }
  int Bottom() const { return menu_->verticalLayoutGroup->padding.bottom; }
  void Fill(int i, const std::string& title = "수정") {
    // Records the index the row passes to its callback rather than the captured i, so taps_ shows
    // what the row itself reports.
    menu_->SetData(i, Icon::icon_edit, title, [this](int index) { taps_.push_back(index); });
  }
  // Long enough for either slide to end.
  void Settle() { host_.RunFor(1); }

  testhost::TestHost host_;
  UI_Contents_Modal_Menu* menu_ = nullptr;
  int hides_ = 0;
  std::vector<int> taps_;
};

TEST_F(ModalMenuTest, BottomInsetIsWiderForASingleRow) {
  ASSERT_EQ(menu_->units.size(), static_cast<size_t>(kRows));
  Fill(0);
  EXPECT_EQ(Bottom(), 85);
  Fill(1);
  EXPECT_EQ(Bottom(), 35);
  EXPECT_EQ(menu_->MaxIndex(), 1);
  // Row 0 is filled again while maxIndex stays 1, so the inset must not jump back to 85.
  Fill(0);
  EXPECT_EQ(Bottom(), 35) << "the highest row filled since the reset counts";
  menu_->ResetIndex();
  Fill(0);
  EXPECT_EQ(Bottom(), 85);
}

TEST_F(ModalMenuTest, CallsOutsideTheRowsAreRefusedAndLogged) {
  Fill(0);
  Fill(1);
  // The first three calls name rows that do not exist. The last two name existing rows, 2 and 3,
  // that lie above the current maxIndex of 1.
  struct Case {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"fill beyond the rows", [this] { Fill(5); }},
      {"fill at the row count", [this] { Fill(kRows); }},
      {"fill a negative row", [this] { Fill(-1); }},
      {"refill above the highest row", [this] { menu_->SetData(2, Icon::icon_warn, "신고"); }},
      {"marker above the highest row", [this] { menu_->SetNew(3, true); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Cleared for each case, so an error logged by the previous call cannot satisfy the check.
    host_.log().Clear();
    k.call();
    EXPECT_TRUE(host_.log().ContainsError("UI_Contents_Modal - invalid data!"));
    // A refused call must leave no trace: the highest index, the inset and the unused rows stay as
    // the two fills left them.
    EXPECT_EQ(menu_->MaxIndex(), 1);
    EXPECT_EQ(Bottom(), 35);
    EXPECT_FALSE(RowShown(2));
    EXPECT_FALSE(RowShown(3));
  }
}

TEST_F(ModalMenuTest, RowsTakeTheirIconTitleAndMarkerAndReportTheirIndex) {
  Fill(0, "수정");
  menu_->SetData(1, Icon::icon_alarm, "알림", [this](int index) { taps_.push_back(index); });
  UI_ContentsUnit_Modal_Menu* edit = menu_->units[0];
  UI_ContentsUnit_Modal_Menu* alarm = menu_->units[1];
  ASSERT_TRUE(edit->imgIcon->sprite);
  EXPECT_EQ(edit->imgIcon->sprite->name, "icon_edit");
  EXPECT_FLOAT_EQ(edit->imgIcon->transform().sizeDelta.y, 18);
  EXPECT_EQ(alarm->imgIcon->sprite->name, "icon_alarm");
  EXPECT_FLOAT_EQ(alarm->imgIcon->transform().sizeDelta.x, 18);
  // The alarm icon is taller than the edit icon, 21 against 18, which lets the refill below show
  // that the size follows the icon.
  EXPECT_FLOAT_EQ(alarm->imgIcon->transform().sizeDelta.y, 21);
  EXPECT_EQ(alarm->txtTitle->text, "알림");

  // A refill keeps the row's callback.
  menu_->SetData(1, Icon::icon_delete_modal, "삭제");
  EXPECT_EQ(alarm->imgIcon->sprite->name, "icon_delete_modal");
  // Back from 21 to 18: the refill has to resize the icon as well as swap its sprite.
  EXPECT_FLOAT_EQ(alarm->imgIcon->transform().sizeDelta.y, 18);
  menu_->SetNew(1, true);
  EXPECT_TRUE(alarm->objNew->activeSelf());
  menu_->SetNew(1, false);
  EXPECT_FALSE(alarm->objNew->activeSelf());

  menu_->Show();
  Settle();
  // Tapping row 1 before row 0 gives {1, 0}, so each row must report its own index, and row 1 must
  // still hold the callback from before its refill.
  host_.Tap(&alarm->gameObject());
  host_.Tap(&edit->gameObject());
  EXPECT_EQ(taps_, (std::vector<int>{1, 0}));
  EXPECT_TRUE(menu_->gameObject().activeSelf()) << "a row tap leaves closing to the page";
  EXPECT_EQ(hides_, 0);
}

TEST_F(ModalMenuTest, ShowAfterResetHidesTheRowsAboveTheFirst) {
  Fill(0, "수정");
  Fill(1);
  Fill(2);
  // Moves the index alone. Rows 1 and 2 stay active until Show hides them, and row 0 keeps its
  // title without being filled again.
  menu_->ResetIndex();
  menu_->Show();
  EXPECT_TRUE(RowShown(0));
  EXPECT_EQ(menu_->units[0]->txtTitle->text, "수정");
  EXPECT_FALSE(RowShown(1));
  EXPECT_FALSE(RowShown(2));
  EXPECT_TRUE(menu_->IsPlayForward());
}

TEST_F(ModalMenuTest, HideSlidesOutThenRaisesOnHideAndDeactivates) {
  Fill(0);
  EXPECT_FALSE(menu_->gameObject().activeSelf()) << "the menu starts hidden";
  menu_->Show();
  EXPECT_TRUE(menu_->gameObject().activeSelf());
  Settle();
  EXPECT_FLOAT_EQ(menu_->tweenMenuPos->factor(), 1);
  EXPECT_FLOAT_EQ(menu_->tweenBgAlpha->factor(), 1);
  EXPECT_EQ(hides_, 0) << "the end of the forward slide raises nothing";

  // The backdrop closes the menu.
  host_.Tap(&menu_->btnClose->gameObject());
  EXPECT_FALSE(menu_->IsPlayForward());
  // Closing has begun but the reverse slide has not ended, so the object is still active and
  // onHide is yet to come.
  EXPECT_TRUE(menu_->gameObject().activeSelf());
  Settle();
  EXPECT_EQ(hides_, 1);
  EXPECT_FALSE(menu_->gameObject().activeSelf());

  // Shown again while hiding: it stays.
  menu_->Show();
  Settle();
  menu_->Hide();
  // Two frames leave the slide out unfinished. Show then turns the direction round, so the next
  // finish counts as an opening and hides_ stays at the 1 from the first closing.
  host_.RunFrames(2);
  menu_->Show();
  Settle();
  EXPECT_EQ(hides_, 1);
  EXPECT_TRUE(menu_->gameObject().activeSelf());
}

TEST_F(ModalMenuTest, AScreenChangeClosesAnOpenMenuOnly) {
  Fill(0);
  menu_->Show();
  Settle();
  platform::MessageBroker::Default().Publish(StateChangedMessage{EGameState::Main});
  Settle();
  EXPECT_EQ(hides_, 1);
  EXPECT_FALSE(menu_->gameObject().activeSelf());

  // The second message finds the menu already inactive; the count must stay at 1, and the Show
  // that follows must still open the menu.
  platform::MessageBroker::Default().Publish(StateChangedMessage{EGameState::Main});
  Settle();
  EXPECT_EQ(hides_, 1) << "a closed menu raises nothing";
  menu_->Show();
  Settle();
  EXPECT_TRUE(menu_->gameObject().activeSelf());
}

TEST_F(ModalMenuTest, AGoneMenuHearsNoScreenChange) {
  Fill(0);
  menu_->Show();
  Settle();
  // menu_ must not be used from here on. The check relies on hides_, which belongs to the fixture
  // and outlives the menu.
  GameObject::Destroy(&menu_->gameObject());
  host_.RunFrames(1);
  platform::MessageBroker::Default().Publish(StateChangedMessage{EGameState::Main});
  Settle();
  EXPECT_EQ(hides_, 0);
}

}  // namespace
}  // namespace UI
