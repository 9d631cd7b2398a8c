/*
 * Plays scripted sequences of Pager calls from a table and compares the pages asked, the final
 * page number and the end flag with what each row expects. The runner keeps the last ticket Begin
 * gave, so that a later Accept or Fail step answers it, and drops it once answered. Two further
 * tests hold on to tickets themselves, because they answer one after its list was replaced and one
 * a second time.
 */
#include "app/lists/pager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace UI {
namespace {

constexpr int32_t kPageSize = 30;

// One step of a list's life: a first page, an end of the list, or the answer to the page last asked.
enum class eStep { FirstPage, End, Accept, Fail, Clear };

struct Step {
  eStep step;
  // Records of a first or accepted page.
  int count = 0;
};

struct Case {
  std::string name;
  Pager::Options options;
  std::vector<Step> steps;
  // The pages asked, in order.
  std::vector<int32_t> asked;
  // The state after the last step, which can differ from the last page asked: when page 2 fails,
  // asked is {2} but curPage is 1.
  int32_t curPage;
  bool isEndOfData;
};

// The values follow the member order of Options; firstPageSize, left out here, stays 0, so a first
// page is measured against pageSize.
const Pager::Options kShort{kPageSize, 1, Pager::eEnd::ShortPage};
const Pager::Options kEmpty{kPageSize, 1, Pager::eEnd::EmptyPage};
const Pager::Options kFromZero{kPageSize, 0, Pager::eEnd::ShortPage};
// A preview of five before pages of 30.
const Pager::Options kPreview{kPageSize, 0, Pager::eEnd::ShortPage, 5};

// FailedPageIsAskedAgain, traced: the full first page sets the number to 1, End moves it to 2,
// Fail takes it back to 1, and the next End asks 2 again, hence {2, 2}.
const std::vector<Case> kCases = {
    {"NothingBeforeTheFirstPage", kShort, {{eStep::End}}, {}, 1, false},
    {"FullFirstPageAsksTheSecond", kShort, {{eStep::FirstPage, 30}, {eStep::End}, {eStep::Accept, 30}}, {2}, 2, false},
    {"ShortFirstPageIsTheLast", kEmpty, {{eStep::FirstPage, 12}, {eStep::End}}, {}, 1, true},
    {"EmptyFirstPageIsTheLast", kShort, {{eStep::FirstPage, 0}, {eStep::End}}, {}, 1, true},
    {"TwoEndsSendOneRequest", kShort, {{eStep::FirstPage, 30}, {eStep::End}, {eStep::End}}, {2}, 2, false},
    {"FailedPageIsAskedAgain",
     kShort,
     {{eStep::FirstPage, 30}, {eStep::End}, {eStep::Fail}, {eStep::End}, {eStep::Accept, 30}},
     {2, 2},
     2,
     false},
    {"FailedPageMovesTheNumberBack", kShort, {{eStep::FirstPage, 30}, {eStep::End}, {eStep::Fail}}, {2}, 1, false},
    {"ShortLaterPageIsTheLast",
     kShort,
     {{eStep::FirstPage, 30}, {eStep::End}, {eStep::Accept, 5}, {eStep::End}},
     {2},
     2,
     true},
    {"ShortLaterPageLeavesPagingOpenWhenOnlyEmptyEnds",
     kEmpty,
     {{eStep::FirstPage, 30}, {eStep::End}, {eStep::Accept, 5}, {eStep::End}, {eStep::Accept, 0}, {eStep::End}},
     {2, 3},
     3,
     true},
    {"LastPageAsksNothing",
     kShort,
     {{eStep::FirstPage, 30}, {eStep::End}, {eStep::Accept, 0}, {eStep::End}, {eStep::End}},
     {2},
     2,
     true},
    {"FirstPageZeroAsksOne", kFromZero, {{eStep::FirstPage, 30}, {eStep::End}, {eStep::Accept, 30}}, {1}, 1, false},
    {"FullPreviewAsksTheFirstFullPage", kPreview, {{eStep::FirstPage, 5}, {eStep::End}}, {1}, 1, false},
    {"ShortPreviewIsTheLast", kPreview, {{eStep::FirstPage, 4}, {eStep::End}}, {}, 0, true},
    {"NewFirstPageStartsAgainAndReopens",
     kShort,
     {{eStep::FirstPage, 30}, {eStep::End}, {eStep::Accept, 0}, {eStep::FirstPage, 30}, {eStep::End}},
     {2, 2},
     2,
     false},
    {"ClearStopsPaging", kShort, {{eStep::FirstPage, 30}, {eStep::Clear}, {eStep::End}}, {}, 1, false},
};

TEST(PagerTest, Cases) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Pager pager(c.options);
    std::vector<int32_t> asked;
    std::optional<Pager::Ticket> out;
    for (const Step& s : c.steps) {
      switch (s.step) {
        case eStep::FirstPage:
          pager.SetFirstPage(s.count);
          break;
        case eStep::Clear:
          pager.Clear();
          break;
        case eStep::End:
          // A refused End leaves the earlier ticket in place, so a following answer still goes to
          // the page that is out.
          if (std::optional<Pager::Ticket> ticket = pager.Begin()) {
            asked.push_back(ticket->page);
            out = ticket;
          }
          break;
        case eStep::Accept:
          // Guards the dereference below; a failed ASSERT also leaves the whole test, so the rows
          // after this one don't run.
          ASSERT_TRUE(out) << "no page out to answer";
          pager.Accept(*out, s.count);
          out.reset();
          break;
        case eStep::Fail:
          ASSERT_TRUE(out) << "no page out to answer";
          pager.Fail(*out);
          out.reset();
          break;
      }
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(pager.CurPage(), c.curPage);
    EXPECT_EQ(pager.IsEndOfData(), c.isEndOfData);
  }
}

TEST(PagerTest, AnswerForAReplacedListChangesNothing) {
  struct Answer {
    std::string name;
    bool fails;
  };
  for (const Answer& a : std::vector<Answer>{{"Accepted", false}, {"Failed", true}}) {
    SCOPED_TRACE(a.name);
    Pager pager(kShort);
    pager.SetFirstPage(kPageSize);
    const std::optional<Pager::Ticket> stale = pager.Begin();
    ASSERT_TRUE(stale);
    // Both tickets are for page 2, as the number starts again at 1; only their list values, 1 and
    // 2, tell them apart.
    pager.SetFirstPage(kPageSize);
    const std::optional<Pager::Ticket> fresh = pager.Begin();
    ASSERT_TRUE(fresh);
    // Either answer would show if it counted: a count of 0 would end the paging, and a failure
    // would take the number back to 1.
    EXPECT_FALSE(a.fails ? pager.Fail(*stale) : pager.Accept(*stale, 0)) << "the answer is the old list's";
    EXPECT_EQ(pager.CurPage(), 2);
    EXPECT_TRUE(pager.IsCommunicating()) << "the new list's page is still out";
    EXPECT_FALSE(pager.IsEndOfData());
    EXPECT_FALSE(pager.Begin()) << "and still holds the list";
  }
}

TEST(PagerTest, AnswerTwiceCountsOnce) {
  Pager pager(kShort);
  pager.SetFirstPage(kPageSize);
  const std::optional<Pager::Ticket> ticket = pager.Begin();
  ASSERT_TRUE(ticket);
  EXPECT_TRUE(pager.Fail(*ticket));
  // The ticket's list is still the current one here; it is refused because the first Fail cleared
  // isCommunicating_.
  EXPECT_FALSE(pager.Fail(*ticket));
  EXPECT_EQ(pager.CurPage(), 1) << "one failure moves the number back once";
}

}  // namespace
}  // namespace UI
