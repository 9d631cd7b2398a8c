/*
 * Checks the category grid through its template: tag titles, tile reuse and sizes, colours and
 * taps, and the renting of pictures. Fills are repeated on one module within a test, since much of
 * what is checked is what a fill leaves behind for the next. Heights of the root and layout
 * element are read only after frames have run, because the module sets them a frame late.
 */
#include "home/feed/explore/ui_contents_hm_category.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/pools/object_pool_mgr.h"
#include "home/feed/explore/ui_contents_unit_hm_category.h"
#include "home/tags/state_world_tag_search.h"
#include "platform/image/image_encoder.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace {

using UI::UI_Contents_HM_Category;
using UI::UI_ContentsUnit_HM_Category;

// Titles count from 1, so Records(2) gives "분류 1" and "분류 2".
std::vector<HomeModuleCategoryStucture> Records(int count) {
  std::vector<HomeModuleCategoryStucture> records(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    records[static_cast<size_t>(i)].title = "분류 " + std::to_string(i + 1);
    records[static_cast<size_t>(i)].color = "3366cc";
  }
  return records;
}

class HmCategoryTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    module = MountTemplate<UI_Contents_HM_Category>("Categories");
    module->Initialize(&gm());
    host().RunFrames(1);
  }
  // Goes by each tile's own active flag, so tiles kept but hidden after a shorter fill are left
  // out.
  std::vector<std::string> ShownTitles() const {
    std::vector<std::string> titles;
    for (UI_ContentsUnit_HM_Category* tile : module->units)
      if (tile->gameObject().activeSelf()) titles.push_back(tile->textTitle->text);
    return titles;
  }

  // How many holders rent the picture; none while it has never been asked for.
  std::optional<int> Renters(const std::string& picture) {
    return testhost::PictureRentersIfAsked(Common::Globals::ImageUrl() + picture,
                                           UI_ContentsUnit_HM_Category::kMaxImageSize);
  }
  // Answers the picture's address with a real 8 by 8 PNG. The address is built from the image URL
  // in force at the time of the call, so that URL has to be set first.
  void Serve(const std::string& picture) {
    platform::Texture t;
    t.width = t.height = 8;
    t.format = platform::Texture::Format::RGB24;
    // Three bytes for each pixel, as RGB24 needs: 192 in all.
    t.pixels.assign(8 * 8 * 3, 60);
    host().content().Answer(Common::Globals::ImageUrl() + picture, 200, *platform::EncodeToPNG(t));
  }

  UI_Contents_HM_Category* module = nullptr;
};

TEST_F(HmCategoryTest, ATitleNamingTagsPutsAHashBeforeEveryTileTitle) {
  struct Case {
    const char* title;
    bool isTag;
  };
  // "Vintage" counts because the letters "tag" occur inside it, while "태 그" fails because the
  // space splits the word.
  const Case cases[] = {
      {"인기 태그", true},  {"#태그모음", true}, {"Hot Tags", true}, {"TAG", true}, {"Vintage", true},
      {"인기 장르", false}, {"태 그", false},    {"Story", false},   {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The title goes first: the fill reads isTag, so the reverse order would show the previous
    // case's setting.
    module->SetTitle(c.title);
    module->SetData(Records(2));
    EXPECT_EQ(module->textTitle->text, c.title);
    EXPECT_EQ(module->isTag, c.isTag);
    const std::vector<std::string> expected =
        c.isTag ? std::vector<std::string>{"# 분류 1", "# 분류 2"} : std::vector<std::string>{"분류 1", "분류 2"};
    EXPECT_EQ(ShownTitles(), expected);
  }
}

TEST_F(HmCategoryTest, TilesAreCopiedForExtraRecordsAndHiddenWhenFewerCome) {
  // The template brings one tile, the starting point for the tile counts below.
  ASSERT_EQ(module->units.size(), 1u);
  module->SetTitle("분류");
  struct Step {
    int records;
    size_t tiles;
    float gridHeight;  // rows of tiles: each 240 high, 20 apart
  };
  // The steps build on each other: 6 adds five tiles, 2 hides four of them, 9 brings those back
  // and adds three, and 0 hides all nine. Nine tiles take three rows, 3 * 260 - 20 = 760.
  const Step steps[] = {{6, 6, 500}, {2, 6, 240}, {9, 9, 760}, {0, 9, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.records);
    module->SetData(Records(s.records));
    EXPECT_TRUE(module->IsActive);
    EXPECT_EQ(module->units.size(), s.tiles) << "tiles are kept between fills";
    EXPECT_EQ(ShownTitles().size(), static_cast<size_t>(s.records));
    for (UI_ContentsUnit_HM_Category* tile : module->units)
      EXPECT_EQ(tile->gameObject().transform().parent(), module->rtfGrid) << "every tile lives in the grid";
    EXPECT_FLOAT_EQ(module->rtfGrid->sizeDelta.y, s.gridHeight);
    host().RunFrames(2);
    // The 100 is the title band of 90 and the margin of 10, which remain even when the grid is 0
    // high.
    EXPECT_FLOAT_EQ(module->rtfRoot->sizeDelta.y, s.gridHeight + 100) << "after the frame: the grid plus 100";
    EXPECT_FLOAT_EQ(module->layout->preferredHeight, s.gridHeight + 100);
  }
}

TEST_F(HmCategoryTest, ATileShowsItsColourAndATapRunsItsActionWithItsTitle) {
  std::vector<HomeModuleCategoryStucture> records = Records(3);
  records[0].color = "ff0000";
  records[1].color = "not a colour";
  records[2].color = "";
  records[2].hometablist_type = static_cast<int>(eHomeModuleActionType::Tag);
  records[2].path_key = 41;
  records[2].title = "판타지";
  // This makes the module a tag module, so the tile's shown title gets a hash while the action
  // must still receive the bare one.
  module->SetTitle("태그");
  module->SetData(records);
  EXPECT_EQ(module->units[0]->imageBg->color, (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(module->units[1]->imageBg->color, platform::Color::White()) << "an unreadable colour shows a plain tile";
  EXPECT_EQ(module->units[2]->imageBg->color, platform::Color::White());

  module->units[2]->btnAction->OnPointerClick();
  ASSERT_TRUE(WaitForState("StateWorldTagSearch"));
  auto* state = Current<GameState::StateWorldTagSearch>();
  // The screen has read its parameter by the time it is current.
  auto* param = dynamic_cast<const TagSearchStateParam*>(state->CachedStateParam().get());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->tag, "판타지") << "the tile's own title, without the hash";
  EXPECT_EQ(param->tagKey, 41);
}

}  // namespace

namespace {

TEST_F(HmCategoryTest, EachTileHoldsOnlyItsOwnPictureAndGivesItBack) {
  // Has to stand before the Serve calls, which build their addresses from it. Being scoped, it
  // lasts until the test ends.
  const testhost::ScopedImageUrl imageUrl("http://img.test/");
  for (const char* picture : {"a.png", "b.png", "c.png"}) Serve(picture);
  std::vector<HomeModuleCategoryStucture> records = Records(2);
  records[0].img_url = "a.png";
  records[1].img_url = "b.png";
  module->SetData(records);
  host().RunFrames(3);
  EXPECT_EQ(Renters("a.png"), 1);
  EXPECT_EQ(Renters("b.png"), 1);
  EXPECT_TRUE(module->units[1]->HoldsImage()) << "the copied tile rents its own";

  // Only the first record changes. The second tile is refilled with the same picture, and its
  // count must stay at 1, neither doubled nor dropped.
  records[0].img_url = "c.png";
  module->SetData(records);
  host().RunFrames(3);
  // Zero differs from an empty optional here: the picture was asked for once, and nobody holds it
  // now.
  EXPECT_EQ(Renters("a.png"), 0) << "a refill gives the last picture back";
  EXPECT_EQ(Renters("b.png"), 1);
  EXPECT_EQ(Renters("c.png"), 1);

  // Destroys the whole module, so both tiles go with it; the frames after it let the destruction
  // take effect before the counts are read.
  platform::GameObject::Destroy(&module->gameObject());
  host().RunFrames(2);
  EXPECT_EQ(Renters("b.png"), 0) << "gone tiles give theirs back";
  EXPECT_EQ(Renters("c.png"), 0);
}

}  // namespace
