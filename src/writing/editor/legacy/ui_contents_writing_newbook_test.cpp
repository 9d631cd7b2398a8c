// The early new-book form panels: counters, the completeness of each part against the user's new-book draft, the
// pooled tag units, and a missing draft.
#include "writing/editor/legacy/ui_contents_writing_newbook.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/auto_position_input_field.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/book_insert.h"
#include "app/pools/object_pool_mgr.h"
#include "app/pools/view_object_pool.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/input/native_input_field.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "writing/editor/legacy/ui_contents_writing_new_hashtag.h"
#include "writing/editor/legacy/ui_contents_writing_new_hashtag_unit.h"
#include "writing/editor/legacy/ui_contents_writing_new_introduce.h"
#include "writing/editor/legacy/ui_page_writing_new_book.h"

namespace {

using UI::UI_Contents_Writing_New_Hashtag;
using UI::UI_Contents_Writing_New_Hashtag_Unit;
using UI::UI_Contents_Writing_New_Introduce;
using UI::UI_Contents_Writing_NewBook;

// The sizes matter to the cover test: 30 by 40 gives the aspect ratio 30 / 40 = 0.75 it expects.
// RGB24 takes three bytes a pixel, so the buffer holds 30 * 40 * 3 = 3600 bytes, and a change of
// size must change both.
std::shared_ptr<platform::Texture> Picture() {
  auto t = std::make_shared<platform::Texture>();
  t->width = 30;
  t->height = 40;
  t->format = platform::Texture::Format::RGB24;
  t->pixels.assign(30 * 40 * 3, 80);
  return t;
}

// Fills just the key and the name; the other fields keep the defaults of GenreInfo.
GenreInfo Genre(int key, const char* name) {
  GenreInfo g;
  g.tag_genre_key = key;
  g.genre_nm = name;
  return g;
}

// Mounts single parts of the form without their page. What the parts share is the new-book draft
// held by world(), so a test sets up a state by replacing that draft and then makes the part check
// again.
class NewBookFormTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Start(); }
  // Takes out whatever draft the test left, so that none stays with the user service after it.
  void TearDown() override { world().SetBookInsert(nullptr); }

  template <class T>
  T* Mount() {
    // The view is looked up by its kTypeName and gets its game UI before the test sees it, so a
    // type mounted here needs both that name and InitAfterCreation.
    T* view = MountTemplate<T>(std::string(T::kTypeName));
    view->InitAfterCreation(&gm());
    return view;
  }
  // Replaces the whole draft rather than changing the present one. A world key of 0 stands for a
  // book with no world chosen yet, and leaving out the tags gives a draft with none chosen.
  std::shared_ptr<BookInsert> Draft(int worldKey, std::vector<GenreInfo> tags = {}) {
    auto draft = std::make_shared<BookInsert>();
    draft->req.world_key = worldKey;
    draft->data = std::move(tags);
    world().SetBookInsert(draft);
    return draft;
  }
};

// The counters count UTF-16 units, not characters or bytes: a Hangul syllable is one unit, while a
// cat emoji lies outside the basic plane and takes two, so two cats count 4. The limits shown are
// 15 for the title, 36 for the introduction and 200 for the summary.
TEST_F(NewBookFormTest, CountersShowTheLengthInSixteenBitUnitsAgainstTheLimit) {
  auto* form = Mount<UI_Contents_Writing_NewBook>();
  auto* intro = Mount<UI_Contents_Writing_New_Introduce>();
  struct Case {
    const char* name;
    const char* text;
    int units;
  } const cases[] = {
      {"three letters", "abc", 3},
      {"empty", "", 0},
      {"Hangul", "안개숲", 3},
      {"emoji take two units each", "🐈🐈", 4},
      {"past the limit: the counter does not stop the input", "열여섯글자를넘기는아주긴제목입니다요", 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The title goes through Type, so its counter must follow the input by itself. The
    // introduction's counters are called directly below, which tests their counting alone.
    form->inpTitle->Type(c.text);
    // The limit is only displayed: the title of 18 units stays whole and the counter reads 18
    // against 15.
    EXPECT_EQ(form->inpTitle->text(), c.text);
    EXPECT_EQ(form->txtCount->text, TxtMgr::Get("WorldInfo_MemberCount", c.units, 15));
    intro->SetIntroTopLength(c.text);
    intro->SetIntroBottomLength(c.text);
    EXPECT_EQ(intro->txtIntroTop->text, TxtMgr::Get("WorldInfo_MemberCount", c.units, 36));
    EXPECT_EQ(intro->txtIntroBottom->text, TxtMgr::Get("WorldInfo_MemberCount", c.units, 200));
  }
}

// Each row but the last takes away one of the three conditions, so a check that forgot one of them
// would fail on its own row.
TEST_F(NewBookFormTest, TheFirstPartIsReadyWithAWorldATitleAndACover) {
  auto* form = Mount<UI_Contents_Writing_NewBook>();
  EXPECT_FALSE(form->IsReady()) << "Next starts disabled";
  EXPECT_TRUE(form->goNextOff->activeSelf());
  struct Case {
    const char* name;
    bool draft;
    int worldKey;
    const char* title;
    bool cover;
    bool ready;
  } const cases[] = {
      {"no draft at all", false, 7, "안개 숲", true, false},
      {"no world yet, with a title and a cover", true, 0, "안개 숲", true, false},
      {"no title", true, 7, "", true, false},
      {"no cover", true, 7, "안개 숲", false, false},
      {"all three", true, 7, "안개 숲 🌲", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One form serves all rows, so the draft and the cover are reset first; otherwise a cover set
    // by an earlier row would still count in the row without one.
    world().SetBookInsert(nullptr);
    if (c.draft) Draft(c.worldKey);
    form->imgCover->texture = nullptr;
    if (c.cover) form->Set(Picture());
    // Typing comes last, with the draft and the cover already in place, because the next line
    // expects the typing itself to run the check.
    form->inpTitle->Type(c.title);
    EXPECT_EQ(form->IsReady(), c.ready) << "typing checks";
    // An explicit check must agree with the one made by typing, and the dimmed look must be the
    // exact opposite of being ready.
    form->Verify();
    EXPECT_EQ(form->IsReady(), c.ready);
    EXPECT_EQ(form->goNextOff->activeSelf(), !c.ready);
  }
}

TEST_F(NewBookFormTest, ACoverIsShownAtItsFramesHeightAndNoTextureChangesNothing) {
  auto* form = Mount<UI_Contents_Writing_NewBook>();
  // A null texture on a fresh form must neither show the picture object nor give it a texture.
  form->Set(nullptr);
  EXPECT_FALSE(form->imgCover->gameObject().activeSelf());
  EXPECT_EQ(form->imgCover->texture, nullptr);
  std::shared_ptr<platform::Texture> picture = Picture();
  form->Set(picture);
  EXPECT_TRUE(form->imgCover->gameObject().activeSelf());
  EXPECT_EQ(form->imgCover->texture, picture);
  ASSERT_TRUE(form->ratioFitter);
  // The height leads and the width follows from the ratio: at 0.75, a cover 40 high is 30 wide.
  // The height itself is that of the frame rtMyCover, checked below.
  EXPECT_EQ(form->ratioFitter->aspectMode(), platform::AspectRatioFitter::AspectMode::HeightControlsWidth);
  EXPECT_FLOAT_EQ(form->ratioFitter->aspectRatio(), 0.75f);
  EXPECT_FLOAT_EQ(form->imgCover->transform().sizeDelta.y, form->rtMyCover->rect().height);

  form->SetWorldTitle("달빛 서고");
  EXPECT_EQ(form->txtChoiceWorld->text, "달빛 서고");
  EXPECT_EQ(form->txtChoiceWorld->color, (platform::Color{0, 0, 0, 1}));
  // ColorSet starts out white with a multiplier of 1 and a fade of 0.1, so these values can only
  // come from SetWorldTitle.
  EXPECT_EQ(form->choiceWorldColors.normalColor, (platform::Color{0, 0, 0, 1}));
  EXPECT_EQ(form->choiceWorldColors.pressedColor, (platform::Color{0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(form->choiceWorldColors.colorMultiplier, 0);
  EXPECT_FLOAT_EQ(form->choiceWorldColors.fadeDuration, 0);
}

TEST_F(NewBookFormTest, TheTagPartRentsAUnitATagAndIsReadyWithAChosenTag) {
  auto* tags = Mount<UI_Contents_Writing_New_Hashtag>();
  tags->Set({});
  // Units may arrive some frames after Set, so an immediate look would pass even if one had been
  // rented.
  host().RunFrames(3);
  EXPECT_TRUE(tags->Units.empty()) << "no tags, nothing rented";

  tags->Set({Genre(3, "판타지"), Genre(5, "로맨스 💘"), Genre(9, "미스터리")});
  // The units do not have to be there when Set returns, so the test waits for the third before it
  // indexes the list.
  ASSERT_TRUE(RunUntil([&] { return tags->Units.size() == 3; }, "three units"));
  // The units keep the order of the genres: index 1 holds the second genre, key 5.
  EXPECT_EQ(tags->Units[1]->Data.tag_genre_key, 5);
  EXPECT_EQ(tags->Units[1]->txtTag->text, TxtMgr::Get("Tag_Title", "로맨스 💘"));
  EXPECT_EQ(tags->Units[0]->gameObject().parent(), tags->contents);

  UI_Contents_Writing_New_Hashtag_Unit* unit = tags->Units[0];
  EXPECT_FALSE(unit->IsChoice());
  unit->Activate();
  EXPECT_TRUE(unit->IsChoice());
  EXPECT_EQ(unit->txtTagOn->text, unit->txtTag->text);
  unit->Deactivate();
  EXPECT_FALSE(unit->IsChoice());

  struct Case {
    const char* name;
    bool draft;
    std::vector<GenreInfo> chosen;
    bool ready;
  } const cases[] = {
      {"no draft", false, {}, false},
      {"nothing chosen", true, {}, false},
      {"one chosen", true, {Genre(3, "판타지")}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world().SetBookInsert(nullptr);
    // The tags are put straight into the draft and no unit is switched on, so readiness here
    // follows the draft and not the look of the units.
    if (c.draft) Draft(7, c.chosen);
    tags->Verify();
    EXPECT_EQ(tags->IsReady(), c.ready);
  }
}

TEST_F(NewBookFormTest, StartUpMakesTenTagUnitsInAdvance) {
  world().DestroyAll();
  std::shared_ptr<const bool> done = host().StartOnHost(world().CreatePoolAll(nullptr));
  // The start-up work runs as a routine over frames; the flag turns true at its end, and the pool
  // is counted only then.
  ASSERT_TRUE(RunUntil([&] { return *done; }, "the start-up pools"));
  auto* pool =
      ZRPool::ObjectPoolMgr::Instance()->FindViewPool(std::string(UI_Contents_Writing_New_Hashtag_Unit::kTypeName));
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->Count(), 10);
}

TEST_F(NewBookFormTest, UnitsThatArriveAfterTheTagPartWentGoBackToThePool) {
  auto* tags = Mount<UI_Contents_Writing_New_Hashtag>();
  tags->Set({Genre(3, "판타지"), Genre(5, "로맨스")});
  // The part is destroyed in the same frame as Set, before the test runs a frame in which rented
  // units could arrive.
  platform::GameObject::Destroy(&tags->gameObject());
  host().RunFrames(5);
  // An empty result means that no tag unit is still out of its pool, though its renter is gone.
  EXPECT_TRUE(gm().AnyPoppedUiOn<UI_Contents_Writing_New_Hashtag_Unit>().empty());
}

TEST_F(NewBookFormTest, TheIntroductionPartIsReadyWithBothTexts) {
  auto* intro = Mount<UI_Contents_Writing_New_Introduce>();
  EXPECT_FALSE(intro->IsReady());
  struct Case {
    const char* name;
    const char* intro;
    const char* summary;
    bool ready;
  } const cases[] = {
      {"neither", "", "", false},
      {"no summary", "한 줄 소개", "", false},
      {"no introduction", "", "줄거리", false},
      {"both", "한 줄 소개 ✨", "줄거리", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both texts are overwritten in each row, so nothing carries over. Verify is called before the
    // look at IsReady, so the result does not hang on which of the two inputs triggers a check.
    intro->inpSummary->SetText(c.summary);
    intro->inpIntro->Type(c.intro);
    intro->Verify();
    EXPECT_EQ(intro->IsReady(), c.ready);
  }
}

TEST_F(NewBookFormTest, ThePageSetsItsBarAndScrollingDoesNothing) {
  auto* page = gm().ShowUI<UI::UI_Page_Writing_NewBook>();
  ASSERT_TRUE(page);
  int backs = 0;
  // Init returns the page itself, which lets a caller chain it to ShowUI. The back action given
  // here must end up on the bar, where the test calls it directly.
  EXPECT_EQ(page->Init("새 작품", [&] { ++backs; }), page);
  EXPECT_EQ(page->UiBar()->txtTitle->text, "새 작품");
  ASSERT_TRUE(page->UiBar()->onClickBack);
  page->UiBar()->onClickBack();
  EXPECT_EQ(backs, 1);
  ASSERT_TRUE(page->UiContents());
  EXPECT_FALSE(page->UiContents()->IsReady());
  page->ScrollToTop();
  page->UiContents()->ScrollToTop();
  EXPECT_TRUE(page->gameObject().activeSelf());
}

}  // namespace
