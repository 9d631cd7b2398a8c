// The widget kinds of a world home: what each shows from its catalogue row and what it writes to the page record.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/data_rows.h"
#include "content/tables/e_widget_action_type.h"
#include "content/tables/e_widget_type.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/widget_page_save_data.h"
#include "platform/image/texture.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"
#include "platform/text/date_format.h"
#include "services/utilities/utilities.h"
#include "world/home/widgets/ui_widget_daily.h"
#include "world/home/widgets/ui_widget_dday.h"
#include "world/home/widgets/ui_widget_icon2.h"
#include "world/home/widgets/ui_widget_image.h"
#include "world/home/widgets/ui_widget_text.h"
#include "world/home/widgets/ui_widget_visit.h"
#include "world/home/widgets/ui_widget_vote.h"
#include "world/home/widgets/widget_text_style.h"

namespace {

// Builds a catalogue row with colours set twice: as values, which the tests compare with what a
// view shows, and as texts, which decide whether the row's colour applies at all. A test that
// needs the template's colours left alone uses BlankColourRow instead.
std::shared_ptr<WorldWidgetData> Row(int id, eWidgetType type, eWidgetActionType action) {
  auto row = std::make_shared<WorldWidgetData>();
  row->id = id;
  row->type = static_cast<int32_t>(type);
  row->action_type = static_cast<int32_t>(action);
  row->color_text_1 = {0.1f, 0.2f, 0.3f, 1};
  row->color_text_2 = {0.5f, 0.5f, 0.6f, 1};
  row->color_image_2 = {1, 0.35f, 0.48f, 1};
  row->text_color_1 = "#1A334D";
  row->text_color_2 = "#80808F";
  row->image_color_2 = "#FF597A";
  return row;
}

// A catalogue row whose colour texts are all blank: every view keeps its template's colours.
std::shared_ptr<WorldWidgetData> BlankColourRow(int id, eWidgetType type, eWidgetActionType action) {
  auto row = std::make_shared<WorldWidgetData>();
  row->id = id;
  row->type = static_cast<int32_t>(type);
  row->action_type = static_cast<int32_t>(action);
  // A single space rather than nothing, so the tests also cover a colour text that has characters
  // but no value.
  row->text_color_1 = " ";
  return row;
}

// Builds one choice record of a vote. A userKey other than 0 marks the choice as one the user
// voted for, which makes UI_Widget_Vote::SetData(list) return true; with the default 0 it returns
// false.
WorldVoteItemStructure Choice(int key, const std::string& content, int count, int userKey = 0) {
  WorldVoteItemStructure item;
  item.world_vote_list_key = key;
  item.content = content;
  item.vote_cnt = count;
  item.user_key = userKey;
  return item;
}

// googletest builds a new fixture for each test, so each starts with its own runtime, scene and
// manual clock, and widgets made by one test are not seen by the next.
class WidgetKindsTest : public ::testing::Test {
 protected:
  WidgetKindsTest() : runtime_(std::make_unique<platform::ManualClock>()) {}
  // Builds a widget from its template and hands the object to the scene root, which owns it from
  // then on. The returned pointer is therefore only borrowed and must not be deleted or used after
  // the runtime is gone. Pass another builder for a kind with a second template, as the round
  // image does.
  template <class W>
  W* Make(std::unique_ptr<platform::GameObject> (*build)() = &W::BuildTemplate) {
    return runtime_.scene().root().Adopt(build())->template GetComponent<W>();
  }
  // The phone's clock reads this local date and time from now on.
  void SetNow(platform::text::LocalDateTime now) {
    // The date is captured by value, so the source stays valid after SetNow returns and gives the
    // same moment until the next call.
    runtime_.SetDateSource([now] { return now; });
  }
  platform::Runtime runtime_;
};

// The row's action type, not its widget type, decides whether an icon shows its like group: all
// three rows here are of type Icon and differ only in the action.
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
    // The plain count stays hidden even for the like icon, because likes are shown in
    // textLikeCount.
    EXPECT_FALSE(icon->textCount->gameObject().activeSelf());
    EXPECT_EQ(icon->textLabel->color, row->color_text_1);
    // The second text colour and the second image colour belong to the like group, so they are
    // compared only where that group is shown.
    if (c.likeGroup) {
      EXPECT_EQ(icon->textLikeCount->color, row->color_text_2);
      EXPECT_EQ(icon->imgLikeOn->color, row->color_image_2);
    }
  }
}

// SetLike swaps two images, so exactly one of on and off is active after either call. The count is
// grouped in threes, 1234567 giving "1,234,567", and a count of zero is written as "0" rather than
// left blank.
TEST_F(WidgetKindsTest, LikeStateAndGroupedCount) {
  auto* icon = Make<UI::UI_Widget_Icon2>();
  icon->SetData(Row(4, eWidgetType::Icon, eWidgetActionType::Like));
  icon->SetLike(true, 1234567);
  EXPECT_TRUE(icon->imgLikeOn->gameObject().activeSelf());
  EXPECT_FALSE(icon->imgLikeOff->gameObject().activeSelf());
  EXPECT_EQ(icon->textLikeCount->text, "1,234,567");
  icon->SetLike(false, 0);
  EXPECT_FALSE(icon->imgLikeOn->gameObject().activeSelf());
  EXPECT_TRUE(icon->imgLikeOff->gameObject().activeSelf());
  EXPECT_EQ(icon->textLikeCount->text, "0");
}

// Through the base, each kind answers only for what it keeps; every other kind takes no part.
TEST_F(WidgetKindsTest, EachKindAnswersThroughTheBaseOnlyForWhatItKeeps) {
  // One line per kind. The widget is made through a function because each kind is a different
  // class, while the loop holds it only as AbstractWidget and so exercises the virtual calls.
  struct Case {
    const char* name;
    std::function<UI::AbstractWidget*()> make;
    eWidgetType type;
    bool textStyle;
    bool imageUrl;
    bool voteDatas;
    // Whether a new preview of the kind may be placed as it is.
    bool completeWhenNew;
  };
  // Text, visitors, attendance and icon need no input and can be placed at once. Image, d-day and
  // vote start incomplete, since they wait for a picture, a title, or a title with choices.
  const Case cases[] = {
      {"text", [this] { return Make<UI::UI_Widget_Text>(); }, eWidgetType::Text, true, false, false, true},
      {"image", [this] { return Make<UI::UI_Widget_Image>(); }, eWidgetType::Image, false, true, false, false},
      {"d-day", [this] { return Make<UI::UI_Widget_Dday>(); }, eWidgetType::D_Day, false, false, false, false},
      {"vote", [this] { return Make<UI::UI_Widget_Vote>(); }, eWidgetType::Vote, false, false, true, false},
      {"visitors", [this] { return Make<UI::UI_Widget_Visit>(); }, eWidgetType::Visit_Today, false, false, false, true},
      {"attendance", [this] { return Make<UI::UI_Widget_Daily>(); }, eWidgetType::Daily, false, false, false, true},
      {"icon", [this] { return Make<UI::UI_Widget_Icon2>(); }, eWidgetType::Icon, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI::AbstractWidget* widget = c.make();
    widget->SetData(Row(17, c.type, eWidgetActionType::None));
    // A kind that keeps no such value answers with an empty optional, or with a null pointer for
    // the vote records, so callers have to test the answer before using it.
    EXPECT_EQ(widget->TextStyle().has_value(), c.textStyle);
    EXPECT_EQ(widget->DetailImageUrl().has_value(), c.imageUrl);
    EXPECT_EQ(widget->VoteDatas() != nullptr, c.voteDatas);
    EXPECT_EQ(widget->HasAllInputValue(), c.completeWhenNew);
    // Attendance is left out here because its answer depends on whether the user has attended;
    // both states are checked further down.
    if (c.type != eWidgetType::Daily) {
      EXPECT_FALSE(widget->OnClickAttendance());
    }
    // Counts and likes sent to every widget of a page change no other kind.
    widget->SetVisitorCounts(1, 2);
    widget->SetLike(true, 3);
  }

  // A visitor counter shows the count its row names.
  auto* today = Make<UI::UI_Widget_Visit>();
  // Both counters receive the same pair of numbers. The row's type picks one of them: Visit_Today
  // takes the first, 12, and Visit_Total takes the second, 34567.
  today->SetData(Row(8, eWidgetType::Visit_Today, eWidgetActionType::None));
  auto* total = Make<UI::UI_Widget_Visit>();
  total->SetData(Row(9, eWidgetType::Visit_Total, eWidgetActionType::None));
  for (UI::AbstractWidget* visit : {static_cast<UI::AbstractWidget*>(today), static_cast<UI::AbstractWidget*>(total)})
    visit->SetVisitorCounts(12, 34567);
  // The expected text comes from the same formatter the widget is compared against, so a change in
  // the suffix style does not break this check; only mixing up the two counts does.
  EXPECT_EQ(today->textCount->text, Utilities::ToSuffixNumber(12));
  EXPECT_EQ(total->textCount->text, Utilities::ToSuffixNumber(34567));

  // Attendance: a tap on a widget that has attended asks for the list; before that it only attends.
  auto* daily = Make<UI::UI_Widget_Daily>();
  daily->SetData(Row(7, eWidgetType::Daily, eWidgetActionType::Attendance));
  // The tap itself does not switch the widget to attended: the answer becomes true only after
  // SetIsAttend(true).
  EXPECT_FALSE(daily->OnClickAttendance());
  daily->SetIsAttend(true);
  EXPECT_TRUE(daily->OnClickAttendance());

  // What the user entered completes a preview: a d-day title that is more than blanks, a picture.
  auto* dday = Make<UI::UI_Widget_Dday>();
  // No row and no date are given to this preview, so the title alone decides whether it is
  // complete. A space and a tab count as blank.
  dday->SetTitle(" \t");
  EXPECT_FALSE(dday->HasAllInputValue());
  dday->SetTitle("개강");
  EXPECT_TRUE(dday->HasAllInputValue());
  auto* image = Make<UI::UI_Widget_Image>();
  // A texture object without any content is enough: the preview is complete once it holds a
  // picture, whatever that picture contains.
  image->SetImage(std::make_shared<platform::Texture>());
  EXPECT_TRUE(image->HasAllInputValue());
}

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
    // 999 and 1000 lie on either side of the first thousand, where a shortened form may begin; 0
    // and 123456 cover the empty counter and a larger one.
    for (int count : {0, 999, 1000, 123456}) {
      visit->SetCount(count);
      EXPECT_EQ(visit->textCount->text, Utilities::ToSuffixNumber(count));
    }
    // Pins one literal result, since the loop above would still pass if the formatter and the
    // widget were wrong in the same way. Below a thousand the number is shown in full.
    visit->SetCount(999);
    EXPECT_EQ(visit->textCount->text, "999");
  }
  // A row of another kind keeps the template's title.
  auto* other = Make<UI::UI_Widget_Visit>();
  // Marks the title before SetData, so the check can tell a title that was left alone from one
  // that was overwritten.
  other->textTitle->text = "template";
  other->SetData(Row(1, eWidgetType::Icon, eWidgetActionType::None));
  EXPECT_EQ(other->textTitle->text, "template");
}

// The template alone sets the size: neither widget gets a row or record here. The picture limit
// follows that size, 1536 for the default template and 320 for the round one, so a small widget
// does not ask for a large picture.
TEST_F(WidgetKindsTest, PicturesOfWidgetsLargerThanTwoCellsAreRentedLarger) {
  auto* large = Make<UI::UI_Widget_Image>();
  auto* round = Make<UI::UI_Widget_Image>(&UI::UI_Widget_Image::BuildRoundTemplate);
  EXPECT_EQ(large->Size(), UI::UI_Widget_Image::kSize);
  EXPECT_EQ(round->Size(), UI::UI_Widget_Image::kRoundSize);
  EXPECT_EQ(large->PictureMaxSize(), 1536);
  EXPECT_EQ(round->PictureMaxSize(), 320);
}

TEST_F(WidgetKindsTest, AStoredPathIsKeptAndTheEmptyMarkerStaysUntilAPictureArrives) {
  struct Case {
    std::vector<std::string> contents;
    bool markerShown;
  };
  // Nothing arrives here (no storage): a picture that does replaces the marker, as the image widget's test shows.
  const Case cases[] = {{{"world/101/a.png"}, true},
                        {{"../../etc/passwd"}, true},
                        {{"https://elsewhere.example/a.png"}, true},
                        {{""}, true},
                        {{}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents.empty() ? "no contents" : c.contents[0]);
    auto* image = Make<UI::UI_Widget_Image>();
    // The row goes in first and the record second, the same order in which
    // UI_Widget_Page::AddWidget loads a stored widget.
    image->SetData(Row(17, eWidgetType::Image, eWidgetActionType::ShowImage));
    WidgetSaveData record;
    record.contents = c.contents;
    image->SetData(record);
    EXPECT_EQ(image->objEmpty->activeSelf(), c.markerShown);
    // The path is returned exactly as stored, including paths that are not plain relative ones, so
    // saving the page again does not lose or rewrite them. A record without contents gives an
    // empty path.
    EXPECT_EQ(image->ImageUrl(), c.contents.empty() ? "" : c.contents[0]);
  }
}

// What every kind writes, read back into a fresh widget and written again, comes out byte for byte.
TEST_F(WidgetKindsTest, EachKindWritesBackWhatItRead) {
  // One stored record per line. What the arrays hold depends on the kind: text keeps its text and
  // colour, then alignment and font style; d-day keeps its title and date, then the include-today
  // flag; vote keeps its world key and vote key in the options and nothing in the contents.
  struct Case {
    const char* name;
    std::function<UI::AbstractWidget*()> make;
    eWidgetType type;
    std::vector<std::string> contents;
    std::vector<int32_t> options;
    // What the kind writes for that record (the icon and attendance kinds store nothing).
    bool keepsArrays;
  };
  // The texts mix Hangul, quotes, a backslash, a line break and an emoji, because these are the
  // characters that escaping or a wrong encoding would damage on the way through the written form.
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
    stored.tableId = 17;
    stored.position.x = 1;
    stored.position.y = 2;
    stored.contents = c.contents;
    stored.options = c.options;
    UI::AbstractWidget* first = c.make();
    first->SetData(Row(17, c.type, eWidgetActionType::None));
    first->SetData(stored);
    // The position is passed on separately from the record, as the page does when it loads a
    // widget, so that ToWidgetSaveData can write 1 and 2 back.
    first->SetPostionInZone(1, 2);
    WidgetPageSaveData page;
    page.widgets.push_back(first->ToWidgetSaveData());
    const std::string written = page.Write();
    // The arrays are compared with the input before the round trip. Without this, a kind that
    // dropped its data on both writes would still produce two equal strings.
    if (c.keepsArrays) {
      EXPECT_EQ(page.widgets[0].contents, c.contents);
      EXPECT_EQ(page.widgets[0].options, c.options);
    } else {
      EXPECT_TRUE(page.widgets[0].contents.empty());
      EXPECT_TRUE(page.widgets[0].options.empty());
    }

    auto read = WidgetPageSaveData::Read(written);
    // Stops the test here on a failed read, because the lines below use the result's value and its
    // first widget.
    ASSERT_TRUE(read.ok()) << read.error();
    ASSERT_EQ(read->widgets.size(), 1u);
    UI::AbstractWidget* second = c.make();
    second->SetData(Row(17, c.type, eWidgetActionType::None));
    second->SetData(read->widgets[0]);
    second->SetPostionInZone(read->widgets[0].position.x, read->widgets[0].position.y);
    WidgetPageSaveData again;
    again.widgets.push_back(second->ToWidgetSaveData());
    // Comparing the whole written text covers every field of the page at once, including the table
    // id and the position, not only the two arrays.
    EXPECT_EQ(again.Write(), written);
  }
}

// The counter compares calendar dates and ignores the hour. Counting today adds one to today and
// to past dates but leaves future dates alone: on 1 March 2027, 26 February is three days back and
// gives "D+3", or "D+4" when counted, while 2 March gives "D-1" both ways.
TEST_F(WidgetKindsTest, DdayCountsWholeCalendarDays) {
  struct Case {
    const char* why;
    platform::text::LocalDateTime now;
    const char* date;
    bool includeToday;
    std::string counter;
  };
  const platform::text::LocalDateTime noon{2027, 3, 1, 12, 30, 15, 0};
  // One millisecond before midnight. Tomorrow is still a full "D-1" here, where a count based on
  // elapsed time would round it down to zero.
  const platform::text::LocalDateTime lastMinute{2027, 3, 1, 23, 59, 59, 999};
  const platform::text::LocalDateTime firstMinute{2027, 3, 1, 0, 0, 0, 0};
  // The last case spans 29 February 2028, so a year on is 366 days and not 365. The cases for 26
  // and 28 February cross a month end in the other direction.
  const Case cases[] = {
      {"today", noon, "2027-03-01", false, "D-0"},
      {"today, counted", noon, "2027-03-01", true, "D+1"},
      {"yesterday", noon, "2027-02-28", false, "D+1"},
      {"yesterday, counted", noon, "2027-02-28", true, "D+2"},
      {"tomorrow", noon, "2027-03-02", false, "D-1"},
      {"tomorrow, counted", noon, "2027-03-02", true, "D-1"},
      {"three days ago", noon, "2027-02-26", false, "D+3"},
      {"three days ago, counted", noon, "2027-02-26", true, "D+4"},
      {"tomorrow at the last minute", lastMinute, "2027-03-02", false, "D-1"},
      {"today at the last minute", lastMinute, "2027-03-01", false, "D-0"},
      {"today at midnight", firstMinute, "2027-03-01", true, "D+1"},
      {"a year on", noon, "2028-03-01", false, "D-366"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The clock is set before SetDate because the counter is read straight after that call, with
    // no frame run in between.
    SetNow(c.now);
    auto* dday = Make<UI::UI_Widget_Dday>();
    dday->SetData(Row(12, eWidgetType::D_Day, eWidgetActionType::None));
    dday->SetDate(c.date, c.includeToday);
    EXPECT_EQ(dday->txtCounter->text, c.counter);
    EXPECT_FALSE(dday->txtEmptyDate->gameObject().activeSelf());
    // The kept date is the date as set, whatever the hour it was set at.
    EXPECT_EQ(dday->DateText(), c.date);
    const WidgetSaveData written = dday->ToWidgetSaveData();
    // Guards the index below: a d-day writes exactly two contents entries, the title and then the
    // date.
    ASSERT_EQ(written.contents.size(), 2u);
    EXPECT_EQ(written.contents[1], c.date);
    // The flag is stored as a single option, 1 for counting today and 0 for not counting it.
    EXPECT_EQ(written.options, std::vector<int32_t>{c.includeToday ? 1 : 0});
  }
}

// Follows one widget through empty, titled, partly loaded and reset states. The steps build on
// each other: the title set here is what the short record has to leave in place.
TEST_F(WidgetKindsTest, DdayMarksAnEmptyTitleAndAnEmptyDate) {
  SetNow({2027, 3, 1, 9, 0, 0, 0});
  auto* dday = Make<UI::UI_Widget_Dday>();
  dday->SetData(Row(12, eWidgetType::D_Day, eWidgetActionType::None));
  EXPECT_EQ(dday->txtEmptyTitle->text, TxtMgr::Get("DdayWidget_Title"));
  EXPECT_TRUE(dday->txtEmptyTitle->gameObject().activeSelf());
  dday->SetTitle("개강 🎓");
  EXPECT_FALSE(dday->txtEmptyTitle->gameObject().activeSelf());
  // An empty date is accepted: it shows the marker and clears the counter instead of counting from
  // some default day.
  dday->SetDate("", false);
  EXPECT_TRUE(dday->txtEmptyDate->gameObject().activeSelf());
  EXPECT_EQ(dday->txtCounter->text, "");
  // A record with too few entries applies nothing.
  WidgetSaveData shortRecord;
  // A d-day record needs both a title and a date. With only one entry even the title is skipped,
  // although the single option would be enough on its own.
  shortRecord.contents = {"제목만"};
  shortRecord.options = {1};
  dday->SetData(shortRecord);
  EXPECT_EQ(dday->Title(), "개강 🎓");
  // A record with a title but no options keeps its title only.
  WidgetSaveData noOptions;
  noOptions.contents = {"새 제목", "2027-03-05"};
  dday->SetData(noOptions);
  EXPECT_EQ(dday->Title(), "새 제목");
  // The date from this record is not applied, because the flag that belongs with it is missing;
  // the counter stays empty from the earlier SetDate.
  EXPECT_EQ(dday->txtCounter->text, "");
  dday->SetToDefault();
  EXPECT_EQ(dday->Title(), "");
  EXPECT_TRUE(dday->txtEmptyDate->gameObject().activeSelf());
  // After a reset the widget still holds today's date, 2027-03-01 by the set clock, while the
  // marker shows that the user has not chosen one. A filled DateText therefore does not mean that
  // a date is on display.
  EXPECT_EQ(dday->DateText(), "2027-03-01");
}

TEST_F(WidgetKindsTest, DdayCopiesGoThroughTheCachesAndTheShownValues) {
  SetNow({2027, 3, 1, 23, 59, 30, 0});
  auto* editorCopy = Make<UI::UI_Widget_Dday>();
  editorCopy->SetData(Row(12, eWidgetType::D_Day, eWidgetActionType::None));
  editorCopy->SetTitle("종강 🎉");
  editorCopy->SetDate("2027-03-02", true);
  // Fills the cache that the SetCachedInfo call below takes its values from, so it has to come
  // after the last edit.
  editorCopy->MakeCaching();
  auto* other = Make<UI::UI_Widget_Dday>();
  other->SetData(Row(12, eWidgetType::D_Day, eWidgetActionType::None));
  other->SetCachedInfo(*editorCopy);
  auto* placed = Make<UI::UI_Widget_Dday>();
  placed->SetData(Row(12, eWidgetType::D_Day, eWidgetActionType::None));
  // The second way to copy, used for the placed widget: SetInfos takes the editor copy directly.
  // Both ways must end with the same title, date, flag and counter.
  placed->SetInfos(*editorCopy);
  for (UI::UI_Widget_Dday* copy : {other, placed}) {
    EXPECT_EQ(copy->Title(), "종강 🎉");
    EXPECT_EQ(copy->DateText(), "2027-03-02");
    EXPECT_TRUE(copy->IsIncludeToday());
    // 2 March is tomorrow, so the count stays "D-1" although today is counted, and the thirty
    // seconds left before midnight make no difference.
    EXPECT_EQ(copy->txtCounter->text, "D-1");
  }
}

TEST_F(WidgetKindsTest, TextShowsItsPlaceholderOverBlankTextAndWritesItAsTyped) {
  struct Case {
    std::string text;
    bool placeholder;
  };
  // U+3000 is the full-width space of East Asian text. It counts as blank too, so the check has to
  // go beyond the ASCII spaces. Spaces around a real character do not bring the placeholder back.
  const Case cases[] = {{"", true},     {"   ", true},     {"\u3000", true},
                        {"\n\t", true}, {"안녕 👋", false}, {" 가 ", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto* text = Make<UI::UI_Widget_Text>();
    text->SetData(Row(9, eWidgetType::Text, eWidgetActionType::ShowText));
    EXPECT_EQ(text->txtPlaceholder->text, TxtMgr::Get("TextWidget_placeholder"));
    text->SetText(c.text);
    EXPECT_EQ(text->txtPlaceholder->gameObject().activeSelf(), c.placeholder);
    // The text is written without trimming: " 가 " keeps both of its spaces, and a text of blanks
    // is stored as those blanks although the placeholder is shown.
    EXPECT_EQ(text->ToWidgetSaveData().contents.at(0), c.text);
  }
}

// Two ways of copying a text widget differ on purpose. SetCachedInfo carries over only the text
// and takes the rest from the new widget's row and defaults, while SetDataForModify takes the
// text, colour, alignment and font style.
TEST_F(WidgetKindsTest, ATextStyleChangeKeepsTheTextAndResetsColourAlignmentAndStyle) {
  auto row = Row(9, eWidgetType::Text, eWidgetActionType::ShowText);
  auto* before = Make<UI::UI_Widget_Text>();
  before->SetData(row);
  WidgetSaveData stored;
  stored.contents = {"보라색 글 💜", "7F3FBFFF"};
  // The options hold the alignment first and the font style second. Both differ from the defaults
  // of 514 and 0, so a reset is visible.
  stored.options = {516, 1};
  before->SetData(stored);
  EXPECT_EQ(UI::UI_Widget_Text::ColorToHex(before->Color()), "7F3FBFFF");
  EXPECT_EQ(before->Alignment(), 516);
  EXPECT_EQ(before->FontStyles(), 1);
  before->MakeCaching();

  auto* otherStyle = Make<UI::UI_Widget_Text>();
  otherStyle->SetData(row);
  otherStyle->SetCachedInfo(*before);
  EXPECT_EQ(otherStyle->Text(), "보라색 글 💜");
  EXPECT_EQ(otherStyle->Color(), row->color_text_1);
  EXPECT_EQ(otherStyle->Alignment(), UI::UI_Widget_Text::kAlignCenter);
  EXPECT_EQ(otherStyle->FontStyles(), UI::UI_Widget_Text::kStyleNormal);

  // A copy for changing takes everything.
  auto* modify = Make<UI::UI_Widget_Text>();
  // This widget never gets a row of its own. SetDataForModify has to bring the row along as well,
  // or the reset below could not return to the row's colour.
  modify->SetDataForModify(*before);
  EXPECT_EQ(modify->ToWidgetSaveData().contents, stored.contents);
  EXPECT_EQ(modify->ToWidgetSaveData().options, stored.options);

  modify->SetToDefault();
  EXPECT_EQ(modify->Text(), "");
  EXPECT_EQ(modify->Color(), row->color_text_1);
  // The numbers are spelled out because they are what ends up in stored pages; changing the
  // constants would change how saved text widgets look.
  EXPECT_EQ(modify->ToWidgetSaveData().options, (std::vector<int32_t>{514, 0}));
}

// Contents and options are judged separately, and each array needs both of its entries. Within the
// contents, a colour that cannot be read falls back to the row's colour while the text is still
// used.
TEST_F(WidgetKindsTest, ATextRecordAppliesOnlyWhatReads) {
  struct Case {
    const char* why;
    std::vector<std::string> contents;
    std::vector<int32_t> options;
    std::string text;
    std::string colour;
    std::vector<int32_t> writtenOptions;
  };
  // The fallback colour is worked out from the row with the widget's own conversion, so the test
  // does not depend on how a colour part such as 0.1 is rounded to hex.
  const std::string rowColour =
      UI::UI_Widget_Text::ColorToHex(Row(9, eWidgetType::Text, eWidgetActionType::None)->color_text_1);
  // With one contents entry the text is dropped but the alignment 516 still applies; with one
  // option the 516 is dropped and 514 and 0 are written. A colour is eight hex digits without a
  // leading "#". Opaque white is kept as a chosen colour and is not taken for an unset one.
  const Case cases[] = {
      {"whole", {"글", "FF0000FF"}, {513, 1}, "글", "FF0000FF", {513, 1}},
      {"colour that does not parse", {"글", "빨강"}, {513, 1}, "글", rowColour, {513, 1}},
      {"colour with a #", {"글", "#00FF00FF"}, {}, "글", rowColour, {514, 0}},
      {"contents too short", {"글"}, {516, 0}, "", rowColour, {516, 0}},
      {"options too short", {"글", "0000FFFF"}, {516}, "글", "0000FFFF", {514, 0}},
      {"opaque white", {"", "FFFFFFFF"}, {514, 0}, "", "FFFFFFFF", {514, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    auto* text = Make<UI::UI_Widget_Text>();
    text->SetData(Row(9, eWidgetType::Text, eWidgetActionType::ShowText));
    WidgetSaveData record;
    record.contents = c.contents;
    record.options = c.options;
    text->SetData(record);
    const WidgetSaveData written = text->ToWidgetSaveData();
    EXPECT_EQ(written.contents, (std::vector<std::string>{c.text, c.colour}));
    EXPECT_EQ(written.options, c.writtenOptions);
  }
}

TEST_F(WidgetKindsTest, ARowColourAppliesOnlyWhenItsTextHasAValue) {
  // Differs from every colour in Row, so a row colour applied by mistake would be noticed.
  const platform::Color templateColour{0.25f, 0.5f, 0.75f, 1};
  auto* text = Make<UI::UI_Widget_Text>();
  // The colour is put in place before SetData, since SetData is the step that might overwrite it.
  // The other kinds below follow the same order.
  text->txtMain->color = templateColour;
  text->SetData(BlankColourRow(9, eWidgetType::Text, eWidgetActionType::ShowText));
  EXPECT_EQ(text->txtMain->color, templateColour);

  auto* visit = Make<UI::UI_Widget_Visit>();
  visit->textTitle->color = templateColour;
  visit->imgBg->color = templateColour;
  visit->SetData(BlankColourRow(14, eWidgetType::Visit_Today, eWidgetActionType::None));
  EXPECT_EQ(visit->textTitle->color, templateColour);
  EXPECT_EQ(visit->imgBg->color, templateColour);

  auto* icon = Make<UI::UI_Widget_Icon2>();
  icon->textLabel->color = templateColour;
  icon->imgLikeOn->color = templateColour;
  icon->SetData(BlankColourRow(4, eWidgetType::Icon, eWidgetActionType::Like));
  EXPECT_EQ(icon->textLabel->color, templateColour);
  EXPECT_EQ(icon->imgLikeOn->color, templateColour);

  auto* vote = Make<UI::UI_Widget_Vote>();
  vote->txtTitle->color = templateColour;
  vote->VoteItems()[0].imgFill->color = templateColour;
  vote->SetData(BlankColourRow(11, eWidgetType::Vote, eWidgetActionType::VoteUserList));
  EXPECT_EQ(vote->txtTitle->color, templateColour);
  EXPECT_EQ(vote->VoteItems()[0].imgFill->color, templateColour);

  auto* dday = Make<UI::UI_Widget_Dday>();
  dday->txtCounter->color = templateColour;
  dday->SetData(BlankColourRow(12, eWidgetType::D_Day, eWidgetActionType::None));
  EXPECT_EQ(dday->txtCounter->color, templateColour);

  // With values the row's colours apply.
  auto row = Row(11, eWidgetType::Vote, eWidgetActionType::VoteUserList);
  // The vote widget that kept its template colours now gets a second row. A row may be replaced on
  // a live widget, and the new row's colours then take effect.
  vote->SetData(row);
  EXPECT_EQ(vote->txtTitle->color, row->color_text_1);
  EXPECT_EQ(vote->VoteItems()[0].txtPercent->color, row->color_text_2);
  EXPECT_EQ(vote->VoteItems()[0].imgFill->color, row->color_image_2);
}

// Collects the percent texts in row order, one entry for each row of the template, so an unused
// row shows up as an empty string and is not left out.
std::vector<std::string> Percentages(const UI::UI_Widget_Vote& vote) {
  std::vector<std::string> shown;
  for (const UI::UI_Widget_Vote::VoteItem& item : vote.VoteItems()) shown.push_back(item.txtPercent->text);
  return shown;
}

// Each share is rounded by itself, so the shown numbers need not add up to 100: counts of 3, 3 and
// 2 are 37.5, 37.5 and 25 percent and show 38, 38 and 25. With 1 and 7 the shares are 12.5 and
// 87.5, and the even neighbours are 12 and 88.
TEST_F(WidgetKindsTest, VoteSharesRoundHalvesToTheEvenPercent) {
  struct Case {
    std::vector<int> counts;
    std::vector<std::string> shown;
  };
  // The line of zeros covers a vote nobody has answered: the total is 0, and the shares must come
  // out as "0%" instead of dividing by it.
  const Case cases[] = {
      {{1, 1, 2}, {"25%", "25%", "50%"}}, {{1, 7}, {"12%", "88%", ""}},       {{0, 0, 0}, {"0%", "0%", "0%"}},
      {{1, 2, 0}, {"33%", "67%", "0%"}},  {{3, 3, 2}, {"38%", "38%", "25%"}},
  };
  for (const Case& c : cases) {
    auto* vote = Make<UI::UI_Widget_Vote>();
    vote->SetData(Row(11, eWidgetType::Vote, eWidgetActionType::VoteUserList));
    std::vector<WorldVoteItemStructure> list;
    for (size_t i = 0; i < c.counts.size(); ++i)
      list.push_back(Choice(31 + static_cast<int>(i), "항목 " + std::to_string(i), c.counts[i]));
    // False because none of the choices carries a user key. The call also fills in the shares,
    // without needing SetState first.
    EXPECT_FALSE(vote->SetData(list));
    EXPECT_EQ(Percentages(*vote), c.shown);
    // The rows' own counts give the same shares.
    vote->RefreshProgress();
    std::vector<std::string> refreshed = c.shown;
    // A row without a choice is blank after SetData, but RefreshProgress gives every row a share,
    // so the third row of the 1 and 7 case turns from "" into "0%".
    for (size_t i = c.counts.size(); i < refreshed.size(); ++i) refreshed[i] = "0%";
    EXPECT_EQ(Percentages(*vote), refreshed);
  }
}

// The template has three rows, while a vote may hold more or fewer records. Extra records stay in
// Datas and in the total, and spare rows are blanked.
TEST_F(WidgetKindsTest, MoreOrFewerChoicesThanRows) {
  auto* vote = Make<UI::UI_Widget_Vote>();
  vote->SetData(Row(11, eWidgetType::Vote, eWidgetActionType::VoteUserList));
  ASSERT_EQ(vote->VoteItems().size(), 3u);
  // A fourth record has no row but counts towards the total; the user's vote on it counts too.
  const bool voted =
      vote->SetData({Choice(1, "가", 1), Choice(2, "나", 1), Choice(3, "다", 1), Choice(4, "라", 1, 77)});
  EXPECT_TRUE(voted);
  // Each row shows one vote out of four. Leaving the fourth record out of the total would give 33%
  // instead.
  EXPECT_EQ(Percentages(*vote), (std::vector<std::string>{"25%", "25%", "25%"}));
  EXPECT_EQ(vote->Datas().size(), 4u);
  // The returned value is true while IsVoted stays false here, so a caller has to pass the result
  // on, as SetState does with its isVoted argument.
  EXPECT_FALSE(vote->IsVoted());

  auto* fewer = Make<UI::UI_Widget_Vote>();
  fewer->SetData(Row(11, eWidgetType::Vote, eWidgetActionType::VoteUserList));
  EXPECT_FALSE(fewer->SetData({Choice(1, "하나", 3)}));
  EXPECT_EQ(fewer->VoteItems()[0].txtTitle->text, "하나");
  EXPECT_EQ(fewer->VoteItems()[1].txtTitle->text, "");
  EXPECT_TRUE(fewer->VoteItems()[1].txtTitlePlaceholder->gameObject().activeSelf());
  EXPECT_EQ(Percentages(*fewer), (std::vector<std::string>{"100%", "", ""}));
}

// Results appear once the user has voted or the vote has ended. The end button needs an owner, an
// open vote and no end time; the end time shows only while the vote is open. Among these cases the
// vote buttons disappear only for the owner of an ended vote.
TEST_F(WidgetKindsTest, VoteDisplayStates) {
  using Option = UI::UI_Widget_Vote::eOption;
  struct Case {
    const char* why;
    int32_t option;
    bool isOwner;
    bool isExpired;
    bool isVoted;
    bool endButton;
    bool endTime;
    bool results;
    bool voteButtons;
  };
  const int32_t endTime = static_cast<int32_t>(Option::EndTime);
  const Case cases[] = {
      {"owner, open, no end time", 0, true, false, false, true, false, false, true},
      {"owner, open, with end time", endTime, true, false, false, false, true, false, true},
      {"member, open", 0, false, false, false, false, false, false, true},
      {"member, voted", endTime, false, false, true, false, true, true, true},
      {"member, ended", endTime, false, true, false, false, false, true, true},
      {"owner, ended", 0, true, true, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    auto* vote = Make<UI::UI_Widget_Vote>();
    vote->SetData(Row(11, eWidgetType::Vote, eWidgetActionType::VoteUserList));
    vote->SetOptionValue(c.option);
    vote->SetData({Choice(1, "가", 1, c.isVoted ? 5 : 0), Choice(2, "나", 3), Choice(3, "다", 0)});
    // SetState comes last because it decides what stays visible: SetData has already filled in the
    // shares, and SetState clears them again when results are not to be shown.
    vote->SetState(c.isOwner, c.isExpired, c.isVoted);
    EXPECT_EQ(vote->btnEnd->gameObject().activeSelf(), c.endButton);
    EXPECT_EQ(vote->txtEndTime->gameObject().activeSelf(), c.endTime);
    EXPECT_EQ(vote->txtExpired->gameObject().activeSelf(), c.isExpired);
    EXPECT_EQ(vote->VoteItems()[0].objVoted->activeSelf(), c.isVoted);
    // The second choice has 3 of 4 votes, hence "75%" and a slider at 0.75. Without results the
    // text is empty and the slider is back at 0, so the running score is not given away.
    EXPECT_EQ(vote->VoteItems()[1].txtPercent->text, c.results ? "75%" : "");
    EXPECT_FLOAT_EQ(vote->VoteItems()[1].slider->value(), c.results ? 0.75f : 0.f);
    EXPECT_EQ(vote->VoteItems()[1].btnVote->gameObject().activeSelf(), c.voteButtons);
    const float width = vote->VoteItems()[0].txtTitle->transform().sizeDelta.x;
    // The title's width has three cases: the default without results, one limit with results, and
    // another for a row that also shows its voted mark.
    const float expected = !c.results ? vote->ItemTextDefaultWidth()
                                      : (c.isVoted ? vote->ItemTextMaxWidthWithIcon() : vote->ItemTextMaxWidth());
    EXPECT_FLOAT_EQ(width, expected);
  }
}

// Options are bits in one number: EndTime is 1 and MultipleVote is 2, so a type of 3 means both. A
// property that is empty or is not JSON gives 0, and a number written as text, such as "2", is
// still read.
TEST_F(WidgetKindsTest, VoteOptionsReadFromThePropertyAndExpiryFromTheEndTime) {
  struct Case {
    const char* property;
    int32_t option;
  };
  const Case cases[] = {{R"({"type":0,"data":""})", 0},
                        {R"({"type":1,"multiple":false})", 1},
                        {R"({"type":3,"data":""})", 3},
                        {"", 0},
                        {"투표", 0},
                        {R"({"type":"2"})", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    EXPECT_EQ(UI::UI_Widget_Vote::OptionOfProperty(c.property), c.option);
  }
  SetNow({2027, 3, 1, 12, 0, 0, 0});
  auto* vote = Make<UI::UI_Widget_Vote>();
  // A vote without an end time does not expire.
  EXPECT_FALSE(vote->IsExpired());
  vote->SetEndTime({2027, 3, 1, 12, 0, 0, 0});
  // The end moment itself counts as expired: the clock and the end time are both 12:00:00. An end
  // one minute later is still open.
  EXPECT_TRUE(vote->IsExpired());
  vote->SetEndTime({2027, 3, 1, 12, 1, 0, 0});
  EXPECT_FALSE(vote->IsExpired());
  vote->SetOption(UI::UI_Widget_Vote::eOption::MultipleVote, true);
  vote->SetOption(UI::UI_Widget_Vote::eOption::EndTime, true);
  EXPECT_EQ(vote->Option(), 3);
  // Clearing one option leaves the other alone: 3 without EndTime is 2.
  vote->SetOption(UI::UI_Widget_Vote::eOption::EndTime, false);
  EXPECT_EQ(vote->Option(), 2);
}

// The editor types into whichever field has the focus, so SetFocusType has to come before
// SetText_ByFocusType. A vote is complete only when its title and all three choices hold more than
// blanks.
TEST_F(WidgetKindsTest, VoteEditorTypingAndCopies) {
  auto* preview = Make<UI::UI_Widget_Vote>();
  preview->SetData(Row(11, eWidgetType::Vote, eWidgetActionType::VoteUserList));
  EXPECT_FALSE(preview->HasAllInputValue());
  preview->SetFocusType(UI::UI_Widget_Vote::eFocusType::Title, 0);
  preview->SetText_ByFocusType("점심 메뉴 🍱");
  const char* choices[] = {"김밥", "라면", "  "};
  for (int i = 0; i < 3; ++i) {
    preview->SetFocusType(UI::UI_Widget_Vote::eFocusType::VoteItem, i);
    preview->SetText_ByFocusType(choices[i]);
  }
  EXPECT_FALSE(preview->HasAllInputValue());
  // The focus is still on the third choice, left there by the loop, so this replaces the two
  // spaces and completes the vote.
  preview->SetText_ByFocusType("떡볶이");
  EXPECT_TRUE(preview->HasAllInputValue());
  EXPECT_FALSE(preview->txtTitlePlaceholder->gameObject().activeSelf());
  preview->SetOption(UI::UI_Widget_Vote::eOption::MultipleVote, true);
  preview->MakeCaching();

  auto* otherStyle = Make<UI::UI_Widget_Vote>();
  otherStyle->SetData(Row(11, eWidgetType::Vote, eWidgetActionType::VoteUserList));
  // Takes the title, the choices and the option from what MakeCaching stored, which is why the
  // option is set before that call.
  otherStyle->SetCachedInfo(*preview);
  EXPECT_EQ(otherStyle->TxtTitle()->text, "점심 메뉴 🍱");
  EXPECT_EQ(otherStyle->VoteItems()[2].txtTitle->text, "떡볶이");
  EXPECT_EQ(otherStyle->Option(), 2);

  // The editor's vote, made on the backend, goes to the placed widget with its keys.
  preview->SetWorldKey(101);
  preview->SetVoteKey(9);
  // Gives the rows the keys 900, 901 and 902, so the copy can be checked for keeping each key with
  // its own choice.
  for (int i = 0; i < 3; ++i) preview->GetVoteItem(i)->world_vote_list_key = 900 + i;
  auto* placed = Make<UI::UI_Widget_Vote>();
  placed->SetData(Row(11, eWidgetType::Vote, eWidgetActionType::VoteUserList));
  placed->SetInfos(*preview);
  EXPECT_EQ(placed->VoteKey(), 9);
  EXPECT_EQ(placed->ToWidgetSaveData().options, (std::vector<int32_t>{101, 9}));
  // The placed widget was never given a list of records; SetInfos builds them from the editor's
  // rows, with content and key together.
  ASSERT_EQ(placed->Datas().size(), 3u);
  EXPECT_EQ(placed->Datas()[1].content, "라면");
  EXPECT_EQ(placed->Datas()[1].world_vote_list_key, 901);
  EXPECT_EQ(placed->VoteItems()[2].world_vote_list_key, 902);
  // An index outside 0 to 2 gives null on either side, so callers can ask without checking the
  // range first.
  EXPECT_EQ(placed->GetVoteItem(3), nullptr);
  EXPECT_EQ(placed->GetVoteItem(-1), nullptr);
}

}  // namespace
