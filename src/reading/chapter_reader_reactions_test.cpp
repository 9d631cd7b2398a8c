/*
 * Drives the reader actions against a fake viewer host and a test server, then checks the requests
 * that went out, the scripts run in the page, and the host's busy flag and freeze and restore
 * counts. A test opens a viewer, calls an action, plays the user's part on the popup or prompt it
 * raises, and waits for the action to end before looking at the results. A fault set for a path
 * replaces or holds the server's own reply. Tests that run several cases on one viewer clear what
 * the previous case recorded.
 */
#include "reading/chapter_reader_reactions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/popups/ui_popup_common_ab.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"
#include "net/reading_requests.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "reading/fake_chapter_viewer_host.h"
#include "reading/state_novel_comment.h"
#include "reading/ui_popup_popular_character.h"
#include "reading/ui_popup_survey.h"
#include "testing/feature_fixture.h"

namespace {

using reading_test::FakeViewerState;

// The first chapter of the sample book 1001, which every reader may open.
constexpr int kBook = 1001;
constexpr int kChapter = 5001;
constexpr const char* kLikeAdd = "/api/bookchapterlikeadd";
constexpr const char* kLikeDel = "/api/bookchapterlikedel";
constexpr const char* kMarkAdd = "/api/mybookmarkadd";
constexpr const char* kMarkDelete = "/api/mybookmarkdelete";
constexpr const char* kVote = "/api/vote";
constexpr const char* kCharacterVote = "/api/studio/characterlikeadd";

class ReaderReactionsTest : public reading_test::ViewerHostFixture<testhost::FeatureFixture> {
 protected:
  // The reactions keep a reference to host_, so the viewer is set up first, and a later Open
  // replaces the old object with a new one.
  void Open(Who who) {
    OpenViewer(who, kChapter, kBook);
    reactions_ = std::make_unique<ChapterReaderReactions>(host_);
  }
  std::unique_ptr<ChapterReaderReactions> reactions_;
};

TEST_F(ReaderReactionsTest, TwoQuickLikesSendOneRequestAndTheNextLikeTakesItBack) {
  Open(Who::SampleUser);
  reactions_->OnClickLike();
  // The first like is still waiting for its answer, so the busy flag makes this click do nothing
  // and one request is left in the record.
  reactions_->OnClickLike();
  ASSERT_TRUE(WaitIdle("the like"));
  EXPECT_EQ(RequestsTo(kLikeAdd).size(), 1u);
  ASSERT_EQ(host_.scripts.size(), 1u);
  // rfind with position 0 matches at the very start of the text, so this checks the mark in the
  // first argument and leaves the second open.
  EXPECT_EQ(host_.scripts[0].rfind("likeClicked_V2_Result(1, ", 0), 0u) << host_.scripts[0];
  EXPECT_EQ(host_.data.like_chk, 1);

  // The first like left like_chk at 1, and that mark sends this click to the delete path instead
  // of the add path.
  reactions_->OnClickLike();
  ASSERT_TRUE(WaitIdle("the unlike"));
  EXPECT_EQ(RequestsTo(kLikeDel).size(), 1u);
  ASSERT_EQ(host_.scripts.size(), 2u);
  EXPECT_EQ(host_.scripts[1].rfind("likeClicked_V2_Result(0, ", 0), 0u) << host_.scripts[1];
  EXPECT_EQ(host_.data.like_chk, 0);
}

// A guest's like goes out without a check of the app's own; the server's refusal changes nothing and the app
// goes on.
TEST_F(ReaderReactionsTest, AGuestsRefusedLikeChangesNothingAndKeepsTheViewer) {
  Open(Who::Guest);
  server().SetFault(kLikeAdd, testhost::Replying(R"({"result":{"err":1,"msg":"로그인이 필요합니다."}})"));
  reactions_->OnClickLike();
  ASSERT_TRUE(WaitIdle("the guest's like"));
  ASSERT_EQ(RequestsTo(kLikeAdd).size(), 1u);
  EXPECT_TRUE(host_.scripts.empty());
  EXPECT_EQ(host_.data.like_chk, 0);
  EXPECT_EQ(Current<FakeViewerState>(), host_.state.get());
  EXPECT_FALSE(host_.state->Disposed());
}

// A like answered after the reader moved to the next chapter belongs to a chapter no longer shown: the page that
// shows now is not told, and the chapter shown keeps its own mark.
TEST_F(ReaderReactionsTest, ALikeAnsweredAfterTheChapterChangedLeavesTheNewChapterAlone) {
  Open(Who::SampleUser);
  // Holding the answer makes the order certain: the like is out, then the chapter changes, then
  // the answer arrives.
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault(kLikeAdd, hold);
  reactions_->OnClickLike();
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kLikeAdd) == 1; }, "the like out"));
  host_.chapterKey = kChapter + 1;
  host_.data = ChapterURLStructure{};
  server().ReleaseHeld(kLikeAdd);
  ASSERT_TRUE(WaitIdle("the like's answer"));
  EXPECT_TRUE(host_.scripts.empty());
  EXPECT_EQ(host_.data.like_chk, 0);
}

TEST_F(ReaderReactionsTest, BookmarksAreSetAndDeletedAndADeleteWithoutOneSendsNothing) {
  Open(Who::SampleUser);
  struct Step {
    const char* name;
    std::vector<std::string> words;
    const char* path;   // the request it sends; null for none
    int bookmarkAfter;  // -1: the key the server gave
  };
  // The steps share one viewer and depend on their order: the second gets from the server the
  // bookmark key that the third needs for its delete.
  const Step steps[] = {
      {"delete without a bookmark", {"bookmark", "delete"}, nullptr, 0},
      {"set at a position", {"bookmark", "1234"}, kMarkAdd, -1},
      {"delete it", {"bookmark", "delete"}, kMarkDelete, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    ForgetRequests();
    // The property is put back by hand while a bookmark exists, so the delete step starts with a
    // text to clear and its check for an empty one means something.
    host_.data.bookmark_property = host_.data.bookmark_key > 0 ? R"({"pos_y":"1234"})" : "";
    reactions_->ProcessBookmark(s.words);
    ASSERT_TRUE(WaitIdle(s.name));
    EXPECT_FALSE(host_.running);
    if (!s.path) {
      EXPECT_TRUE(PathsInOrderBesideTheWorkroom().empty());
    } else {
      EXPECT_EQ(RequestsTo(s.path).size(), 1u);
    }
    if (s.bookmarkAfter == -1) {
      EXPECT_GT(host_.data.bookmark_key, 0);
      EXPECT_EQ(Field(kMarkAdd, "pos_y"), "1234");
    } else {
      EXPECT_EQ(host_.data.bookmark_key, s.bookmarkAfter);
      EXPECT_EQ(host_.data.bookmark_property, "");
    }
  }
}

TEST_F(ReaderReactionsTest, APollVoteUpdatesThePageOnlyWithBothOptions) {
  Open(Who::SampleUser);
  struct Case {
    const char* name;
    std::string vote;
    const char* reply;  // null: nothing is sent
    std::vector<std::string> scripts;
  };
  // The page's call takes the key and count of both options, so 901 with 3 and 902 with 5 give
  // voteupdate(901, 3, 902, 5), and a shorter list gives no call. The refused reply carries two
  // votes as well, which leaves the error code as the reason for silence. The text 9x is no whole
  // number, so the vote ends before a request.
  const Case cases[] = {
      {"two options",
       "902",
       R"({"result":{"err":0},"votes":[{"vote_list_key":901,"vote_cnt":3},{"vote_list_key":902,"vote_cnt":5}]})",
       {"voteupdate(901, 3, 902, 5)"}},
      {"one option", "902", R"({"result":{"err":0},"votes":[{"vote_list_key":901,"vote_cnt":3}]})", {}},
      {"none", "902", R"({"result":{"err":0},"votes":[]})", {}},
      {"refused", "902", R"({"result":{"err":3,"msg":"x"},"votes":[{"vote_list_key":1},{"vote_list_key":2}]})", {}},
      {"not a number", "9x", nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    host_.scripts.clear();
    if (c.reply) server().SetFault(kVote, testhost::Replying(c.reply));
    reactions_->OnClickVote(c.vote);
    ASSERT_TRUE(WaitIdle(c.name));
    EXPECT_EQ(RequestsTo(kVote).size(), c.reply ? 1u : 0u);
    if (c.reply) {
      EXPECT_EQ(Field(kVote, "vote_list_key"), c.vote);
    }
    EXPECT_EQ(host_.scripts, c.scripts);
    server().ClearFaults();
  }
}

TEST_F(ReaderReactionsTest, ACharacterVoteAsksFirstAndTellsThePageWhateverTheServerSaid) {
  Open(Who::SampleUser);
  StudioWorldBuildingData data;
  data.chapter_key = kChapter;
  data.chapter_plot_key = 77;
  data.title = "서점 주인";
  struct Case {
    const char* name;
    UI::ePopupResult answer;
    bool sent;
  };
  // No reply is planted here, so the Yes case gets the server's own answer; the page must be told
  // even when the server turns the character down.
  const Case cases[] = {
      {"no", UI::ePopupResult::No, false},
      {"yes, for a character not of this chapter", UI::ePopupResult::Yes, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    host_.scripts.clear();
    host_.frozen = host_.restored = 0;
    reactions_->ProcessCharacterVote(data);
    auto* popup = gm().GetUILoaded<UI::UI_Popup_PopularCharacter>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->title->text, TxtMgr::Get("Popup_Character_Rate"));
    EXPECT_EQ(popup->unit->textTitle->text, "서점 주인");
    EXPECT_EQ(host_.frozen, 1);
    (c.answer == UI::ePopupResult::Yes ? popup->btnYes : popup->btnNo)->onClick().OnNext();
    ASSERT_TRUE(WaitIdle(c.name));
    EXPECT_EQ(RequestsTo(kCharacterVote).size(), c.sent ? 1u : 0u);
    // A No ends without a script, a Yes is followed by OnVoteCharacter(). In both cases the page
    // must be restored exactly once.
    EXPECT_EQ(host_.scripts, c.sent ? std::vector<std::string>{"OnVoteCharacter()"} : std::vector<std::string>{});
    EXPECT_EQ(host_.restored, 1);
  }
}

TEST_F(ReaderReactionsTest, AGuestIsAskedToSignInBeforeASurveyOrACharacterVote) {
  Open(Who::Guest);
  struct Case {
    const char* name;
    UI::ePopupResult answer;
    bool signIn;
  };
  const Case cases[] = {{"no", UI::ePopupResult::No, false}, {"yes", UI::ePopupResult::Yes, true}};
  for (const Case& c : cases) {
    // Action 0 is the survey and 1 the character vote. Both must stop at the sign-in prompt, so
    // the counts and the empty vote data passed here play no part.
    for (int action = 0; action < 2; ++action) {
      SCOPED_TRACE(std::string(c.name) + (action == 0 ? " survey" : " character vote"));
      host_.loginPrompts.clear();
      host_.restored = 0;
      if (action == 0)
        reactions_->OnClickSurvey(0, 3);
      else
        reactions_->ProcessCharacterVote(StudioWorldBuildingData{});
      ASSERT_EQ(host_.loginPrompts.size(), 1u);
      // The prompt keeps the action under way: the busy flag is released by the answer, not by the
      // return of the call.
      EXPECT_TRUE(host_.running);
      host_.loginPrompts[0](c.answer);
      EXPECT_FALSE(host_.running);
      // After Yes the sign-in screen takes over and the page stays frozen, so the count remains 0;
      // after No the page comes back at once.
      EXPECT_EQ(host_.restored, c.signIn ? 0 : 1);
      if (c.signIn) {
        ASSERT_TRUE(WaitForState("StateLogin"));
        gm().PopStateAsync();
        ASSERT_TRUE(RunUntil([&] { return Current<FakeViewerState>() != nullptr && !gm().IsChanging(); }, "back"));
      }
    }
  }
}

TEST_F(ReaderReactionsTest, ASurveyAlreadyAnsweredSaysSoAndAnOpenOneShowsTheSurvey) {
  Open(Who::SampleUser);
  reactions_->OnClickSurvey(3, 3);
  auto* done = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->txtContents->text, TxtMgr::Get("Survey_Completed"));
  EXPECT_FALSE(gm().GetUILoaded<UI::UI_Popup_Survey>());
  done->btnConfirm->onClick().OnNext();
  EXPECT_FALSE(host_.running);
  EXPECT_EQ(host_.restored, 1);

  reactions_->OnClickSurvey(1, 3);
  auto* survey = gm().GetUILoaded<UI::UI_Popup_Survey>();
  ASSERT_NE(survey, nullptr);
  EXPECT_EQ(survey->chapterKey, kChapter);
  EXPECT_EQ(survey->surveyedTotal, 3);
  // A back key closes it with the one answer stored before: the page is not told the survey is complete.
  ASSERT_TRUE(RunUntil([&] { return !gm().IsLoadingBlockingTouch(); }, "the survey shown"));
  platform::Runtime::Instance().input().PressKey(platform::KeyCode::Escape);
  ASSERT_TRUE(RunUntil([&] { return !host_.running; }, "the survey closed"));
  EXPECT_EQ(host_.restored, 2);
  EXPECT_TRUE(host_.scripts.empty());
}

TEST_F(ReaderReactionsTest, ASurveyClosedWithEveryQuestionAnsweredTellsThePageInAQuotedText) {
  Open(Who::SampleUser);
  // The sample survey's options "20대", "여성" and "아침", one of each question.
  for (int option : {12, 21, 31}) {
    // The answers are stored by direct requests, so the survey finds all three questions answered
    // on the server without a tap in the popup.
    StudioCharacterSurveyAdd_Ack a = Call(&ReadingRequests::ReqStudioCharacterSurveyAdd, kChapter, option);
    ASSERT_EQ(a.result.err, 0);
  }
  // The count passed in is 2 of 3, lower than what the server holds, because 3 of 3 would bring
  // the notice instead of the survey. The popup then has to reach 3 by itself, and the test waits
  // for that before closing it.
  reactions_->OnClickSurvey(2, 3);
  auto* survey = gm().GetUILoaded<UI::UI_Popup_Survey>();
  ASSERT_NE(survey, nullptr);
  ASSERT_TRUE(RunUntil([&] { return !gm().IsLoadingBlockingTouch() && survey->curSurveyCount == 3; }, "the answers"));
  platform::Runtime::Instance().input().PressKey(platform::KeyCode::Escape);
  ASSERT_TRUE(RunUntil([&] { return !host_.running; }, "the survey closed"));
  // The text is a string argument in the page's call and so stands between single quotes. A survey
  // closed with one answer of three, as in the test before, brings no call.
  EXPECT_EQ(host_.scripts, std::vector<std::string>{"onSurvey('" + TxtMgr::Get("Survey_Completed_01") + "')"});
  EXPECT_EQ(host_.restored, 1);
}

TEST_F(ReaderReactionsTest, ABookLinkOpensThatBookAndAnUnreadableOneNothing) {
  Open(Who::SampleUser);
  // The key has to be a number as a whole: the leading 10 of 10x must not open book 10.
  reactions_->ProcessChangeChapter("10x");
  EXPECT_FALSE(host_.running);
  ASSERT_TRUE(WaitForQuietWire("nothing"));
  EXPECT_TRUE(RequestsTo("/api/bookpage").empty());

  reactions_->ProcessChangeChapter("1002");
  ASSERT_TRUE(WaitForState("StateNovel"));
  EXPECT_FALSE(host_.running);
  EXPECT_EQ(Field("/api/bookpage", "book_key"), "1002");
}

TEST_F(ReaderReactionsTest, AnEditOpensTheChapterInTheWritingFlowOnlyWhenTheServerHandsItOver) {
  struct Case {
    const char* name;
    const char* reply;
    bool opens;
  };
  const Case cases[] = {
      // Only the writer may open a chapter in the editor.
      {"refused", R"({"result":{"err":4,"msg":"x"}})", false},
      {"handed over",
       R"({"result":{"err":0},"page":{"chapter_key":5001,"book_key":1001,"world_key":0,"chapter_no":1,)"
       R"("chapter_title":"1화. 자정의 손님","content":"<p>본문</p>","writer_word":""}})",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(Who::SampleUser);
    server().SetFault("/api/bookchapterview", testhost::Replying(c.reply));
    reactions_->OnClickModify();
    ASSERT_TRUE(RunUntil([&] { return !host_.running; }, c.name));
    EXPECT_EQ(RequestsTo("/api/bookchapterview").size(), 1u);
    if (c.opens) {
      EXPECT_TRUE(WaitForState("StateBookChapterWorldBuilding"));
    } else {
      ASSERT_TRUE(WaitForQuietWire(c.name));
      EXPECT_EQ(Current<FakeViewerState>(), host_.state.get());
    }
    // The next case boots a client of its own.
    reactions_.reset();
    // A new fake drops the earlier viewer state and recorded calls; the reactions object that
    // refers to the host is let go before that.
    host_ = {};
  }
}

TEST_F(ReaderReactionsTest, CommentsAndReportOpenTheirScreensForTheChapter) {
  Open(Who::SampleUser);
  host_.data.chapter_title = "1화. 자정의 손님";
  reactions_->OnClickComment();
  ASSERT_TRUE(WaitForState("StateNovelComment"));
  // The parameter kept by the pushed state shows which book and chapter the screen was asked for,
  // without looking at its contents.
  const auto comments =
      std::dynamic_pointer_cast<NovelCommentStateParam>(Current<GameState::StateNovelComment>()->CachedStateParam());
  ASSERT_NE(comments, nullptr);
  EXPECT_EQ(comments->bookKey, kBook);
  EXPECT_EQ(comments->chapterKey, host_.chapterKey);
  gm().PopStateAsync();
  ASSERT_TRUE(RunUntil([&] { return Current<FakeViewerState>() != nullptr && !gm().IsChanging(); }, "back"));
  reactions_->OnClickReport();
  ASSERT_TRUE(WaitForState("StateReport"));
}

}  // namespace
