// The widget kinds of a world home: what each shows from its catalogue row and what it writes to the page record.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/data_rows.h"
#include "core/tables/e_widget_action_type.h"
#include "core/tables/e_widget_type.h"
#include "core/texts/txt_mgr.h"
#include "core/utilities/utilities.h"
#include "net/messages/widget_page_save_data.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"
#include "world/home/ui_widget_daily.h"
#include "world/home/ui_widget_dday.h"
#include "world/home/ui_widget_icon2.h"
#include "world/home/ui_widget_image.h"
#include "world/home/ui_widget_text.h"
#include "world/home/ui_widget_visit.h"
#include "world/home/ui_widget_vote.h"

namespace {

// Fills only the fields these tests need. The three colours differ from one another, so a widget
// that takes the wrong one fails the comparison.
std::shared_ptr<WorldWidgetData> Row(int id, eWidgetType type, eWidgetActionType action) {
  auto row = std::make_shared<WorldWidgetData>();
  row->id = id;
  row->type = static_cast<int32_t>(type);
  row->action_type = static_cast<int32_t>(action);
  row->color_text_1 = {0.1f, 0.2f, 0.3f, 1};
  row->color_text_2 = {0.5f, 0.5f, 0.6f, 1};
  row->color_image_2 = {1, 0.35f, 0.48f, 1};
  return row;
}

class WidgetKindsTest : public ::testing::Test {
 protected:
  WidgetKindsTest() : runtime_(std::make_unique<platform::ManualClock>()) {}
  // Hangs a freshly built template in the live scene and returns its widget. The scene owns the
  // object from then on, so tests hold plain pointers. A class with a second template passes the
  // other builder.
  template <class W>
  W* Make(std::unique_ptr<platform::GameObject> (*build)() = &W::BuildTemplate) {
    return runtime_.scene().root().Adopt(build())->template GetComponent<W>();
  }
  // Has to outlive the widgets that Make returns, since they live under the root of its scene.
  platform::Runtime runtime_;
};

// The action type decides, not the kind: the three rows are icons alike, and just the Like action
// turns the group on.
TEST_F(WidgetKindsTest, OnlyTheLikeIconShowsTheLikeGroup) {
  struct Case {
    eWidgetActionType action;
    bool likeGroup;
  };
  const Case cases[] = {
      {eWidgetActionType::Like, true}, {eWidgetActionType::Talk, false}, {eWidgetActionType::CharacterList, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    auto* icon = Make<UI::UI_Widget_Icon2>();
    auto row = Row(4, eWidgetType::Icon, c.action);
    icon->SetData(row);
    EXPECT_EQ(icon->objLike->activeSelf(), c.likeGroup);
    // The plain count stays hidden for the like icon too, as likes have a label of their own.
    EXPECT_FALSE(icon->textCount->gameObject().activeSelf());
    EXPECT_EQ(icon->textLabel->color, row->color_text_1);
    if (c.likeGroup) {
      EXPECT_EQ(icon->textLikeCount->color, row->color_text_2);
      EXPECT_EQ(icon->imgLikeOn->color, row->color_image_2);
    }
  }
}

// The two like pictures exclude each other, so both are checked after each call.
TEST_F(WidgetKindsTest, LikeStateAndGroupedCount) {
  auto* icon = Make<UI::UI_Widget_Icon2>();
  icon->SetData(Row(4, eWidgetType::Icon, eWidgetActionType::Like));
  icon->SetLike(true, 1234567);
  EXPECT_TRUE(icon->imgLikeOn->gameObject().activeSelf());
  EXPECT_FALSE(icon->imgLikeOff->gameObject().activeSelf());
  // Seven digits need two separators, so a formatter that put in just one would be caught.
  EXPECT_EQ(icon->textLikeCount->text, "1,234,567");
  // Runs on the same widget to prove that the second call undoes the first; zero likes read as 0,
  // not as an empty label.
  icon->SetLike(false, 0);
  EXPECT_FALSE(icon->imgLikeOn->gameObject().activeSelf());
  EXPECT_TRUE(icon->imgLikeOff->gameObject().activeSelf());
  EXPECT_EQ(icon->textLikeCount->text, "0");
}

// The row's kind picks the title, while the count goes through the shared short form.
TEST_F(WidgetKindsTest, VisitorTitlesAndShortCounts) {
  struct Case {
    eWidgetType type;
    std::string title;
  };
  const Case cases[] = {{eWidgetType::Visit_Today, TxtMgr::Get("Visitor_Today")},
                        {eWidgetType::Visit_Total, TxtMgr::Get("Visitor_Total")}};
  for (const Case& c : cases) {
    auto* visit = Make<UI::UI_Widget_Visit>();
    visit->SetData(Row(14, c.type, eWidgetActionType::None));
    EXPECT_EQ(visit->textTitle->text, c.title);
    // The expected text comes from the helper itself, so this loop checks that the widget uses it,
    // not what it prints. The literal 999 further down pins one real output.
    for (int count : {0, 999, 1000, 123456}) {
      visit->SetCount(count);
      EXPECT_EQ(visit->textCount->text, Utilities::ToSuffixNumber(count));
    }
    visit->SetCount(999);
    EXPECT_EQ(visit->textCount->text, "999");
  }
  // A row of another kind keeps the template's title.
  auto* other = Make<UI::UI_Widget_Visit>();
  // Set by hand before the row arrives, so a title written by SetData would replace it and show up
  // below.
  other->textTitle->text = "template";
  other->SetData(Row(1, eWidgetType::Icon, eWidgetActionType::None));
  EXPECT_EQ(other->textTitle->text, "template");
}

// One class serves both templates, and the size in cells tells them apart. The large one must ask
// for pictures of up to 1536, the round one for 320.
TEST_F(WidgetKindsTest, PicturesOfWidgetsLargerThanTwoCellsAreRentedLarger) {
  auto* large = Make<UI::UI_Widget_Image>();
  auto* round = Make<UI::UI_Widget_Image>(&UI::UI_Widget_Image::BuildRoundTemplate);
  EXPECT_EQ(large->Size(), UI::UI_Widget_Image::kSize);
  EXPECT_EQ(round->Size(), UI::UI_Widget_Image::kRoundSize);
  EXPECT_EQ(large->PictureMaxSize(), 1536);
  EXPECT_EQ(round->PictureMaxSize(), 320);
}

// What counts is whether the stored path will be fetched, not whether something is stored. A path
// inside the world folder hides the marker; one that climbs out, a full web address, an empty text
// and a record without contents leave it shown.
TEST_F(WidgetKindsTest, AStoredPictureTakesTheEmptyMarkersPlaceOnlyWhenItIsFetched) {
  struct Case {
    std::vector<std::string> contents;
    bool markerShown;
  };
  const Case cases[] = {{{"world/101/a.png"}, false},
                        {{"../../etc/passwd"}, true},
                        {{"https://elsewhere.example/a.png"}, true},
                        {{""}, true},
                        {{}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents.empty() ? "no contents" : c.contents[0]);
    auto* image = Make<UI::UI_Widget_Image>();
    image->SetData(Row(17, eWidgetType::Image, eWidgetActionType::ShowImage));
    WidgetSaveData record;
    record.contents = c.contents;
    image->SetData(record);
    EXPECT_EQ(image->objEmpty->activeSelf(), c.markerShown);
    // A path that is not fetched is still reported as stored, and a record without contents reads
    // as an empty text.
    EXPECT_EQ(image->ImageUrl(), c.contents.empty() ? "" : c.contents[0]);
  }
}

// What every kind writes, read back into a fresh widget and written again, comes out byte for byte.
TEST_F(WidgetKindsTest, EachKindWritesBackWhatItRead) {
  struct Case {
    const char* name;
    // A factory rather than a widget, because each case needs two: one to write and a fresh one to
    // read back.
    std::function<UI::AbstractWidget*()> make;
    eWidgetType type;
    std::vector<std::string> contents;
    std::vector<int32_t> options;
    // What the kind writes for that record (the icon and attendance kinds store nothing).
    bool keepsArrays;
  };
  // The texts mix Korean, quotes, a backslash, a line break and an emoji, so escaping and
  // multi-byte characters both pass through the writer and the reader.
  const Case cases[] = {
      {"text",
       [this] { return Make<UI::UI_Widget_Text>(); },
       eWidgetType::Text,
       {"한글 \"따옴표\" \\ 줄\n바꿈 😀", "FFFFFFFF"},
       {514, 0},
       true},
      {"text, empty",
       [this] { return Make<UI::UI_Widget_Text>(); },
       eWidgetType::Text,
       {"", "FF0000FF"},
       {513, 1},
       true},
      {"image", [this] { return Make<UI::UI_Widget_Image>(); }, eWidgetType::Image, {"world/101/사진 1.png"}, {}, true},
      {"image, not uploaded", [this] { return Make<UI::UI_Widget_Image>(); }, eWidgetType::Image, {""}, {}, true},
      {"image, a path never fetched",
       [this] { return Make<UI::UI_Widget_Image>(); },
       eWidgetType::Image,
       {"https://elsewhere.example/x.png"},
       {},
       true},
      {"d-day", [this] { return Make<UI::UI_Widget_Dday>(); }, eWidgetType::D_Day, {"개강 🎓", "2027-03-02"}, {1}, true},
      {"vote", [this] { return Make<UI::UI_Widget_Vote>(); }, eWidgetType::Vote, {}, {101, 7}, true},
      {"visitors", [this] { return Make<UI::UI_Widget_Visit>(); }, eWidgetType::Visit_Today, {}, {}, false},
      {"attendance", [this] { return Make<UI::UI_Widget_Daily>(); }, eWidgetType::Daily, {}, {}, false},
      {"icon", [this] { return Make<UI::UI_Widget_Icon2>(); }, eWidgetType::Icon, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WidgetSaveData stored;
    // Matches the id of the row given below, because a saved record takes its table id from the
    // row and not from the record that was loaded.
    stored.tableId = 17;
    stored.position.x = 1;
    stored.position.y = 2;
    stored.contents = c.contents;
    stored.options = c.options;
    UI::AbstractWidget* first = c.make();
    first->SetData(Row(17, c.type, eWidgetActionType::None));
    first->SetData(stored);
    // The base does not take the place from a loaded record, so it is set by hand; saving reads it
    // from the widget.
    first->SetPostionInZone(1, 2);
    WidgetPageSaveData page;
    page.widgets.push_back(first->ToWidgetSaveData());
    const std::string written = page.Write();
    if (c.keepsArrays) {
      EXPECT_EQ(page.widgets[0].contents, c.contents);
      EXPECT_EQ(page.widgets[0].options, c.options);
    } else {
      EXPECT_TRUE(page.widgets[0].contents.empty());
      EXPECT_TRUE(page.widgets[0].options.empty());
    }

    // Asserts, because the lines after them index the first widget of the parsed page. A failure
    // ends the whole test, so later cases do not run.
    auto read = WidgetPageSaveData::Read(written);
    ASSERT_TRUE(read.ok()) << read.error();
    ASSERT_EQ(read->widgets.size(), 1u);
    // A fresh widget, so that nothing left in the first one can hide a value the text failed to
    // carry.
    UI::AbstractWidget* second = c.make();
    second->SetData(Row(17, c.type, eWidgetActionType::None));
    second->SetData(read->widgets[0]);
    second->SetPostionInZone(read->widgets[0].position.x, read->widgets[0].position.y);
    WidgetPageSaveData again;
    again.widgets.push_back(second->ToWidgetSaveData());
    // Comparing text instead of fields also catches a change in order, escaping or number format.
    EXPECT_EQ(again.Write(), written);
  }
}

}  // namespace
