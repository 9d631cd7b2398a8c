/*
 * Drives the genre and hashtag panel in a bare runtime with a manual clock, checking row layout,
 * the marked genre, the texts handed on and the splitting of tags. The fixture builds a panel with
 * three tag inputs, and its Init starts the routine and ticks past the wait inside it. Calls to
 * the panel's callback are collected in heard_, so a test can compare their order and content at
 * once.
 */
#include "writing/editor/legacy/ui_contents_writing_new_set_hash_tag4.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/writing/ui_btn_hash_tag.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace UI {
namespace {

GenreInfo Genre(int key, const char* name) {
  GenreInfo g;
  g.tag_genre_key = key;
  g.genre_nm = name;
  return g;
}

// One call of the callback; the defaulted comparison lets whole lists be matched in a single
// check.
struct Heard {
  std::string mainTag;
  std::string tags;
  bool forward;
  friend bool operator==(const Heard&, const Heard&) = default;
};

class HashTagPanelTest : public ::testing::Test {
 protected:
  HashTagPanelTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    panel_ = UI_Contents_Writing_new_SetHashTag4::BuildUnder(&runtime_.scene().root(), 3);
  }
  void Init(std::vector<GenreInfo> genres, std::string main, std::string sub) {
    panel_->StartRoutine(panel_->Init(std::move(genres), std::move(main), std::move(sub),
                                      [this](const std::string& m, const std::string& t, bool f) {
                                        heard_.push_back({m, t, f});
                                      }));
    // Init pauses for a frame before it lays out rows, marks the genre and fills inputs, so the
    // results can be checked only after ticking.
    runtime_.Tick();
    runtime_.Tick();
  }
  std::vector<GenreInfo> Four() { return {Genre(1, "로맨스"), Genre(2, "판타지"), Genre(3, "SF"), Genre(4, "무협")}; }

  platform::Runtime runtime_;
  UI_Contents_Writing_new_SetHashTag4* panel_ = nullptr;
  std::vector<Heard> heard_;
};

TEST_F(HashTagPanelTest, ButtonsThatDoNotFitTheRowStartANewOneTenBelow) {
  // The fixed measurer: "#" 14 wide and each Hangul letter 28, "S" and "F" 14; the padding adds 24.
  Init(Four(), "", "");
  ASSERT_EQ(panel_->btnsGenre.size(), 4u);
  EXPECT_EQ(panel_->btnsGenre[0], panel_->btnHashTagEmnt) << "the first genre uses the template button";
  // Worked from the widths: "로맨스" is 14 + 3 * 28 + 24 = 122, and the second button starts at 122 +
  // 10 = 132. The third would start at 264 and overflow, so it returns to x 0, a row lower. The
  // fourth follows at 66 + 10 = 76.
  struct Place {
    float x, y, width;
  } const places[] = {{0, 0, 122}, {132, 0, 122}, {0, -74, 66}, {76, -74, 94}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const platform::RectTransform& rt = panel_->btnsGenre[i]->transform();
    // The buttons start under the Genres holder; the layout moves them to the panel itself.
    EXPECT_EQ(&panel_->btnsGenre[i]->gameObject().parent()->transform(), &panel_->transform());
    EXPECT_FLOAT_EQ(rt.sizeDelta.x, places[i].width);
    EXPECT_FLOAT_EQ(rt.anchoredPosition.x, places[i].x);
    EXPECT_FLOAT_EQ(rt.anchoredPosition.y, places[i].y);
    EXPECT_FALSE(panel_->btnsGenre[i]->IsOn());
  }
}

TEST_F(HashTagPanelTest, TheMainGenreChosenBeforeIsMarkedByItsName) {
  struct Case {
    const char* name;
    std::string main;
    int marked;  // -1: none
  } const cases[] = {{"a genre's name", "판타지", 1}, {"no name", "", -1}, {"a name no genre has", "추리", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Init appends to btnsGenre, so each case gets a fresh panel to keep the indexes 0 to 3
    // meaningful.
    platform::GameObject::Destroy(&panel_->gameObject());
    runtime_.Tick();
    panel_ = UI_Contents_Writing_new_SetHashTag4::BuildUnder(&runtime_.scene().root(), 3);
    Init(Four(), c.main, "");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(panel_->btnsGenre[static_cast<size_t>(i)]->IsOn(), i == c.marked) << i;
    // The label is written only when a button reports, so this shows that marking a genre goes
    // through the same path as a click.
    EXPECT_EQ(panel_->txtHashRequired->text, c.marked >= 0 ? c.main : "");
  }
}

TEST_F(HashTagPanelTest, OneMainGenreAtMostIsOnAndNextHandsItOnWithTheTags) {
  // The empty middle tag leaves the second input blank, and is gone again when the tags are joined
  // as "a,b".
  Init(Four(), "판타지", "a,,b");
  EXPECT_EQ(panel_->inputsHashTag[0]->text(), "a");
  EXPECT_EQ(panel_->inputsHashTag[1]->text(), "");
  EXPECT_EQ(panel_->inputsHashTag[2]->text(), "b");
  panel_->btnsGenre[0]->btn->OnPointerClick();
  EXPECT_TRUE(panel_->btnsGenre[0]->IsOn());
  EXPECT_FALSE(panel_->btnsGenre[1]->IsOn());
  EXPECT_EQ(panel_->txtHashRequired->text, "로맨스");
  panel_->btnNext->OnPointerClick();
  // A second click turns the chosen genre off, so the previous button hands on an empty main tag.
  panel_->btnsGenre[0]->btn->OnPointerClick();
  panel_->btnPrev->OnPointerClick();
  EXPECT_EQ(heard_, (std::vector<Heard>{{"로맨스", "a,b", true}, {"", "a,b", false}}));
}

TEST_F(HashTagPanelTest, TagsBeyondTheInputsAreDroppedAndNoGenresHideTheTemplate) {
  Init({}, "", "가,나,다,라");
  EXPECT_FALSE(panel_->btnHashTagEmnt->gameObject().activeSelf());
  EXPECT_TRUE(panel_->btnsGenre.empty());
  EXPECT_EQ(panel_->GetTagString(), "") << "without genres the job ends before the tags";

  platform::GameObject::Destroy(&panel_->gameObject());
  runtime_.Tick();
  panel_ = UI_Contents_Writing_new_SetHashTag4::BuildUnder(&runtime_.scene().root(), 3);
  // Four tags meet three inputs: the first three are kept in order and "라" is dropped.
  Init({Genre(1, "로맨스")}, "", "가,나,다,라");
  EXPECT_EQ(panel_->GetTagString(), "가,나,다");
}

}  // namespace
}  // namespace UI
