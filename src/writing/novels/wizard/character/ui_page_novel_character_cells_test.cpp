#include "writing/novels/wizard/character/ui_page_novel_character_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lists/custom_scroll_rect.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"
#include "platform/runtime/task.h"
#include "testing/feature_fixture.h"
#include "testing/writer_chapter.h"
#include "writing/novels/wizard/character/ui_page_edit_novel_character.h"

// The character pages' cells come from the view pool one add after another, in call order, however late the pool
// answers each; a refill drops cells still on their way.
namespace {

using UI::UI_Page_EditNovel_Character;
using Unit = UI::UI_Page_NovelCharacterCells::Unit;

class NovelCharacterCellsTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::Guest);
    page_ = MountTemplate<UI_Page_EditNovel_Character>("UI_Page_EditNovel_Character");
    ASSERT_TRUE(page_);
    page_->InitAfterCreation(&gm());
    page_->gameObject().SetActive(true);
    // A pool that answers only when the test says, each cell after fewer frames than the one asked before it.
    page_->rentUnit = [this](platform::RectTransform* parent) {
      platform::TaskSource<Unit*> rented;
      asked_.push_back({rented, parent});
      ++outstanding_;
      maxOutstanding_ = std::max(maxOutstanding_, outstanding_);
      return rented.GetTask();
    };
  }
  void TearDown() override { server().Stop(); }

  // Answers every rent, the n-th after (kLatest - n) frames, until none is waiting.
  void AnswerInShrinkingTime() {
    int n = 0;
    for (int guard = 0; guard < 200 && (!asked_.empty() || page_->HasPendingUnits()); ++guard) {
      host().RunFrames(1);
      if (asked_.empty()) continue;
      host().RunFrames(std::max(0, kLatest - n++));
      Rent pending = asked_.front();
      asked_.erase(asked_.begin());
      --outstanding_;
      Unit* unit = nullptr;
      gm().PopUIAsync<Unit>(pending.parent, [&unit](Unit* popped) { unit = popped; });
      ASSERT_TRUE(RunUntil([&] { return unit != nullptr; }, "a cell from the real pool"));
      pending.source.SetResult(unit);
    }
    host().RunFrames(2);
  }

  std::vector<std::string> Shown() {
    std::vector<std::string> titles;
    for (Unit* unit : page_->units) titles.push_back(unit->Data() ? unit->Data()->title : std::string("?"));
    return titles;
  }
  StudioWorldBuildingData Entry(int32_t key, const std::string& title) {
    return testhost::SampleEntry(key, title, eWorldDetailCategory::Character, 3011);
  }

  struct Rent {
    platform::TaskSource<Unit*> source;
    platform::RectTransform* parent;
  };
  static constexpr int kLatest = 6;
  UI_Page_EditNovel_Character* page_ = nullptr;
  std::vector<Rent> asked_;
  int outstanding_ = 0;
  int maxOutstanding_ = 0;
};

TEST_F(NovelCharacterCellsTest, FiveAddsShowInCallOrderWhateverThePoolTakes) {
  const std::vector<std::string> titles{"은빛 기사 레아", "서점 주인 미로", "달의 사신", "별지기 소년 하루 ✨",
                                        "안개 마녀 세린"};
  for (size_t i = 0; i < titles.size(); ++i) page_->AddUnit(Entry(90001 + static_cast<int32_t>(i), titles[i]));
  EXPECT_EQ(page_->priorities.size(), titles.size());
  AnswerInShrinkingTime();
  EXPECT_EQ(Shown(), titles);
  EXPECT_EQ(maxOutstanding_, 1) << "each add waits for the one before it";
  EXPECT_TRUE(page_->priorities.empty());
  EXPECT_EQ(page_->priority, 0) << "the counter starts over once the queue is empty";
  // In the list's content, top to bottom, each with its remove button.
  for (size_t i = 0; i < page_->units.size(); ++i) {
    EXPECT_EQ(page_->units[i]->gameObject().transform().parent(), &page_->scrlRect->content()->transform());
    EXPECT_TRUE(page_->units[i]->BtnRemove()->gameObject().activeSelf());
  }
}

TEST_F(NovelCharacterCellsTest, ARefillDropsCellsStillOnTheirWay) {
  for (int i = 0; i < 4; ++i) page_->AddUnit(Entry(90001 + i, "오래된 인물 " + std::to_string(i)));
  host().RunFrames(2);
  page_->RemoveUnits();
  page_->AddUnit(Entry(90010, "새 인물"));
  AnswerInShrinkingTime();
  EXPECT_EQ(Shown(), std::vector<std::string>{"새 인물"});
  EXPECT_EQ(page_->priority, 0);

  page_->RemoveUnit(page_->units.front());
  EXPECT_TRUE(page_->units.empty());
}

}  // namespace
