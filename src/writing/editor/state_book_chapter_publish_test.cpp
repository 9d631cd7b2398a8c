/*
 * Drives the real screen from both ends: a scripted web view plays the note page, and the loopback
 * backend answers, refuses or fails the requests. OpenPublish brings the screen to the point where
 * loading is done, Complete plays the page's side of publishing, and the tests then compare the
 * scripts the page got, the requests in order and the state reached. Tests that loop over cases
 * share one chapter parameter and one backend, so each round has to undo what the next must not
 * see. The silent-page tests open the screen directly, since OpenPublish would wait for a load
 * that does not finish.
 */
#include "writing/editor/state_book_chapter_publish.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/ui_popup_common_ab.h"
#include "backend/server/fault.h"
#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/scripted_web_view.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "testing/writer_chapter.h"
#include "writing/editor/ui_page_writing_publish.h"

// The chapter publish screen over the loopback backend, as the sample writer, with a scripted note page: the
// vote pre-fill, the checks of the page's entries, the requests in order, the notification of a first
// publication, the book's page reached, failures of the vote and of the publication, and pages that never answer.
namespace {

using GameState::StateBookChapterPublish;

// The title Chapter() looks up for the sample writer; the notification must carry the same text as
// book_nm.
constexpr const char* kBook = "여름 끝의 편지";
// Sent while the screen loads, so it is not among the publishing requests that PublishingPaths
// keeps.
constexpr const char* kGetVote = "/api/getvote";
constexpr const char* kVoteReg = "/api/votereg";
constexpr const char* kPublish = "/api/publish";
constexpr const char* kNoti = "/api/worldbuilding/sendnoti";

// A text as the page sends it: its UTF-8 bytes.
std::string Bytes(const std::string& text) {
  // "ab" becomes "[97,98]" and an empty text "[]".
  std::string out = "[";
  for (size_t i = 0; i < text.size(); ++i) {
    if (i) out += ",";
    // Without the cast a byte above 127 could print as a negative number; the first byte of "서"
    // must read 236, not -20.
    out += std::to_string(static_cast<unsigned char>(text[i]));
  }
  return out + "]";
}

// The note page's entries.
struct Note {
  // Off by default, so a plain Note publishes with a single request. The other fields are all
  // filled, which lets a case break just the one it is about.
  bool vote = false;
  std::string word = "다음 화도 기대해 주세요 🙏";
  std::string question = "누구를 믿을까?";
  std::string date = "2027-01-05";
  std::string time = "14:00";
  std::string color1 = "#FF6B6B";
  std::string color2 = "#4D96FF";
  std::string content1 = "서하";
  std::string content2 = "도윤";

  // Nine fields parted by semicolons. The writer's own texts travel as byte lists, so a semicolon
  // typed in one cannot split a field; the date, time and colours go as they are.
  std::string Message() const {
    return "infos::" + std::string(vote ? "true" : "false") + ";" + Bytes(word) + ";" + Bytes(question) + ";" + date +
           ";" + time + ";" + color1 + ";" + color2 + ";" + Bytes(content1) + ";" + Bytes(content2);
  }
};

// The votes go to the first option and the second keeps 0, so VoteReply(3) has to come out as a
// voteCnt of 3. Title and end time repeat in both options, and each colour sits in a JSON text
// inside the JSON, hence the escaped quotes.
std::string VoteReply(int votesCast) {
  return R"({"result":{"err":0,"msg":""},"votes":[)"
         R"({"title":"누구를 믿을까?","content":"서하","property":"{\"color\":\"#FF6B6B\"}","vote_cnt":)" +
         std::to_string(votesCast) +
         R"(,"end_dt":"2027-01-05 14:00:00"},)"
         R"({"title":"누구를 믿을까?","content":"도윤","property":"{\"color\":\"#4D96FF\"}","vote_cnt":0,)"
         R"("end_dt":"2027-01-05 14:00:00"}]})";
}

// A server error the request layer hands to the screen: its code is the status.
backend::Fault ServerError() { return backend::Fault{backend::Fault::Status, 500, R"({"message":"점검 중"})", 0, -1}; }

// Boots the app for each test with a web view factory of its own, so the recorded scripts belong
// to that test alone.
class PublishScreenTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    // Past the tutorial: its popup would hold back the page's commands.
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    // Has to be in place before a screen opens, because the note page takes its web view from this
    // factory.
    world().SetWebViewFactory(webViews);
    // The start-up screens that load the toast view are skipped.
    gm().LoadToastMessage();
    // Plays a healthy page: each "check()" is answered with "check". Without it the load would
    // fail after kPageAnswerSeconds.
    webViews->AnswerScripts("check()", {"check"});
  }
  void TearDown() override { server().Stop(); }

  // Loops reuse the pointer they get here, so a field changed for one case keeps its value until
  // the next case sets it.
  std::shared_ptr<BookChapterStateParam> Chapter() { return testhost::NextChapterOf(host(), kBook); }

  // Opens the screen and waits until the page has been told the vote status.
  bool OpenPublish(std::shared_ptr<BookChapterStateParam> param) {
    // Requests of earlier rounds are dropped, so the lists compared later hold only what this
    // opening caused.
    ForgetRequests();
    if (!Open("StateBookChapterPublish", std::move(param))) return false;
    // setVoteStatus is the last script OnLoad sends, so seeing it once means the prefill is
    // through. The cover falls when OnLoad returns, which needs the second wait.
    return RunUntil([&] { return Calls("setVoteStatus(").size() == 1; }, "the vote status told to the page") &&
           RunUntil([&] { return !gm().IsLoadingBlockingTouch(); }, "the cover down");
  }

  // Null once another state is current; tests that expect the writer to stay check for that before
  // using it.
  StateBookChapterPublish* Screen() { return Current<StateBookChapterPublish>(); }
  platform::ScriptedWebView* View() { return webViews->Last(); }

  // The scripts the page was given that begin with prefix, in order.
  std::vector<std::string> Calls(const std::string& prefix) {
    std::vector<std::string> out;
    // back() on an empty list is undefined, and a test may ask before any web view was made.
    if (webViews->records().empty()) return out;
    // Only the newest web view is read, so a reopened screen starts with no calls. The 11
    // characters cut off are "EvaluateJS " with its space, leaving the bare script.
    for (const std::string& call : webViews->records().back()->calls)
      if (call.rfind("EvaluateJS " + prefix, 0) == 0) out.push_back(call.substr(11));
    return out;
  }

  // The page answers "getInfos_V2()" with the note and sends "complete".
  void Complete(const Note& note) { Complete(note.Message()); }
  void Complete(const std::string& infos) {
    ASSERT_NE(View(), nullptr);
    // Counted before the command, because a second attempt on the same page already has an older
    // call that must not satisfy the wait.
    const size_t asked = Calls("getInfos_V2()").size();
    View()->PostMessage("cmd::complete");
    ASSERT_TRUE(RunUntil([&] { return Calls("getInfos_V2()").size() > asked; }, "the entries asked for"));
    // Posted only after the question was seen: JobNetwork clears isRead just before asking, so an
    // earlier answer would be lost.
    View()->PostMessage(infos);
  }

  // The publishing requests in the order they went out.
  std::vector<std::string> PublishingPaths() {
    // Other traffic of the app is filtered out, which allows an exact comparison of the list,
    // order included.
    std::vector<std::string> out;
    for (const std::string& path : PathsInOrder())
      if (path == kVoteReg || path == kPublish || path == kNoti) out.push_back(path);
    return out;
  }

  std::shared_ptr<platform::ScriptedWebViewFactory> webViews = std::make_shared<platform::ScriptedWebViewFactory>();
};

// ---- loading ------------------------------------------------------------------------------------------------

TEST_F(PublishScreenTest, OpensTheNotePageOfTheChapter) {
  auto param = Chapter();
  ASSERT_TRUE(param);
  // Must show up as publishing=1 in the address below.
  param->isPublished = true;
  ASSERT_TRUE(OpenPublish(param));
  ASSERT_EQ(Field(kGetVote, "chapter_key"), std::to_string(param->chapter_key));
  const std::vector<std::string>& calls = webViews->records().back()->calls;
  const size_t load = webViews->records().back()->IndexOf("LoadURL ");
  // Guards the index: a load that was not recorded would otherwise be read past the end of the
  // calls.
  ASSERT_LT(load, calls.size());
  EXPECT_NE(
      calls[load].find("/editor/note2?chapter_key=" + std::to_string(param->chapter_key) + "&publishing=1&device=2"),
      std::string::npos)
      << calls[load];
  EXPECT_FALSE(Calls("check()").empty());
  EXPECT_TRUE(Screen()->isLoaded);
}

TEST_F(PublishScreenTest, TheChaptersVoteFillsThePage) {
  // Each case pairs a getvote answer with the scripts and fields the prefill must produce from it.
  struct Case {
    const char* name;
    std::optional<std::string> reply;  // getvote's answer; the backend's own when none
    std::vector<std::string> setVote;
    const char* status;
    int voteCnt;
  } cases[] = {
      {"no vote", std::nullopt, {}, "setVoteStatus(0)", 0},
      // A whole hour keeps its minutes; only the seconds go.
      {"a vote nobody voted in",
       VoteReply(0),
       {"setVote('누구를 믿을까?', '2027-01-05', '14:00', '#FF6B6B', '#4D96FF', '서하', '도윤')"},
       "setVoteStatus(0)",
       0},
      {"a vote with votes cast",
       VoteReply(3),
       {"setVote('누구를 믿을까?', '2027-01-05', '14:00', '#FF6B6B', '#4D96FF', '서하', '도윤')"},
       "setVoteStatus(1)",
       3},
  };
  auto param = Chapter();
  ASSERT_TRUE(param);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.reply) server().SetFault(kGetVote, testhost::Replying(*c.reply));
    ASSERT_TRUE(OpenPublish(param));
    EXPECT_EQ(Calls("setVote("), c.setVote);
    EXPECT_EQ(Calls("setVoteStatus("), std::vector<std::string>{c.status});
    // A vote counts as registered exactly when the page was given one, whether or not somebody
    // voted.
    EXPECT_EQ(Screen()->isVoteRegistered, !c.setVote.empty());
    EXPECT_EQ(Screen()->voteCnt, c.voteCnt);
    // Takes the place of the case's canned answer, so the next opening does not inherit it.
    server().SetFault(kGetVote, backend::Fault{backend::Fault::Status, 200, "", 0, 0});
    // Called directly, so no leave question comes up between the cases; Settle then lets the
    // change of state finish before the next opening.
    Screen()->Previous();
    ASSERT_TRUE(Settle());
  }
}

// ---- publishing ---------------------------------------------------------------------------------------------

struct PublishCase {
  // One run of the parameterized test; either a toast with no requests, or no toast and the
  // requests in sending order.
  const char* name;
  Note note;
  int votesCast;        // votes the chapter's vote already has
  const char* missing;  // the text key of the toast, or nothing
  std::vector<std::string> requests;
};

// GoogleTest finds this by its name and prints it for a failing case, instead of the raw bytes of
// the struct.
void PrintTo(const PublishCase& c, std::ostream* out) { *out << c.name; }

// Takes a plain function pointer, so the lambdas passed in cannot capture. Each change starts from
// a fresh default Note, and no case sees another's edits.
Note With(void (*change)(Note&)) {
  Note note;
  change(note);
  return note;
}

class PublishChecksTest : public PublishScreenTest, public ::testing::WithParamInterface<PublishCase> {};

// A case ends in one of two ways: the toast with the writer still on the page, or the book's page
// after the requests.
TEST_P(PublishChecksTest, ChecksTheEntriesThenSendsInOrder) {
  const PublishCase& c = GetParam();
  auto param = Chapter();
  ASSERT_TRUE(param);
  // With 0 the backend gives its own answer, which holds no vote for this chapter.
  if (c.votesCast > 0) server().SetFault(kGetVote, testhost::Replying(VoteReply(c.votesCast)));
  ASSERT_TRUE(OpenPublish(param));
  Complete(c.note);
  if (c.missing) {
    const std::string toast = "openSaveToast('" + TxtMgr::Get(c.missing) + "')";
    ASSERT_TRUE(RunUntil([&] { return !Calls("openSaveToast(").empty(); }, "the page's toast"));
    EXPECT_EQ(Calls("openSaveToast("), std::vector<std::string>{toast});
    // A request sent by mistake could still be on its way when the toast appears, so the traffic
    // must die down before the list is compared.
    ASSERT_TRUE(WaitForQuietWire("nothing sent"));
  } else {
    ASSERT_TRUE(WaitForState("StateNovel"));
  }
  // Compares the order too: a whole vote must give the registration before the publication, never
  // the other way round.
  EXPECT_EQ(PublishingPaths(), c.requests);
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
  if (c.missing) {
    ASSERT_EQ(Screen(), Current<StateBookChapterPublish>());
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->uiPublish()->IsSetWebviewBackBuffer()) << "the page stays parked";
  }
  // The content checks run only for requests that went out; whether they should have is settled by
  // the list above.
  if (!RequestsTo(kPublish).empty()) {
    EXPECT_EQ(RequestsTo(kPublish)[0].Field("writer_word"), c.note.word);
  }
  if (!RequestsTo(kVoteReg).empty()) {
    const backend::RecordedRequest vote = RequestsTo(kVoteReg)[0];
    // The date and the time are joined and given seconds: "2027-01-05" and "14:00" become
    // "2027-01-05 14:00:00".
    EXPECT_EQ(vote.Field("end_dt"), c.note.date + " " + c.note.time + ":00");
    EXPECT_EQ(vote.Field("title"), c.note.question);
    EXPECT_EQ(vote.Field("content_1"), c.note.content1);
    EXPECT_EQ(vote.Field("content_2"), c.note.content2);
    EXPECT_EQ(vote.Field("color_1"), c.note.color1);
    EXPECT_EQ(vote.Field("color_2"), c.note.color2);
  }
}

// Most refusals break one field of an otherwise whole note, so the expected text can only come
// from that field. The cases without a toast cover the vote switch and votes already cast.
INSTANTIATE_TEST_SUITE_P(
    Entries, PublishChecksTest,
    ::testing::Values(
        PublishCase{"no vote", Note{}, 0, nullptr, {kPublish}},
        PublishCase{
            "vote switch off with its fields filled", With([](Note& n) { n.vote = false; }), 0, nullptr, {kPublish}},
        PublishCase{"a whole vote", With([](Note& n) { n.vote = true; }), 0, nullptr, {kVoteReg, kPublish}},
        PublishCase{"a vote with votes cast stays", With([](Note& n) { n.vote = true; }), 2, nullptr, {kPublish}},
        PublishCase{"empty writer's word", With([](Note& n) { n.word.clear(); }), 0, "Editor_Writer_Word", {}},
        PublishCase{"empty writer's word before the vote's",
                    With([](Note& n) {
                      // Breaks two fields at once to pin the order of the checks: the word is
                      // reported, the question is not.
                      n.word.clear();
                      n.vote = true;
                      n.question.clear();
                    }),
                    0,
                    "Editor_Writer_Word",
                    {}},
        PublishCase{"empty question",
                    With([](Note& n) {
                      // The switch has to be on, or the empty question would be ignored and the
                      // chapter published.
                      n.vote = true;
                      n.question.clear();
                    }),
                    0,
                    "Editor_Vote_Question",
                    {}},
        PublishCase{"an option's text empty",
                    With([](Note& n) {
                      // The second option's text and, in the next case, the first option's colour
                      // lead to the same toast, so both halves of an option are covered.
                      n.vote = true;
                      n.content2.clear();
                    }),
                    0,
                    "Editor_Vote_Distractor",
                    {}},
        PublishCase{"an option's colour empty",
                    With([](Note& n) {
                      n.vote = true;
                      n.color1.clear();
                    }),
                    0,
                    "Editor_Vote_Distractor",
                    {}},
        PublishCase{"no end time",
                    With([](Note& n) {
                      // An end needs both a time and a date. Here the time is missing and in the
                      // last case the date, and each must count as no end at all.
                      n.vote = true;
                      n.time.clear();
                    }),
                    0,
                    "Editor_Vote_Time",
                    {}},
        PublishCase{"no end date",
                    With([](Note& n) {
                      n.vote = true;
                      n.date.clear();
                    }),
                    0,
                    "Editor_Vote_Time",
                    {}}));

TEST_F(PublishScreenTest, AFirstPublicationTellsTheOwnersOfNewLinksOnly) {
  // Only the first case meets both conditions, not registered before and links to tell about; each
  // of the others fails one of them.
  struct Case {
    const char* name;
    bool isRegistered;
    std::vector<int32_t> keys;
    std::optional<std::string> sent;  // world_list_detail_key of "sendnoti", or none sent
  } cases[] = {
      {"first publication with new links", false, {31, 7, 12}, "31,7,12"},
      {"first publication without new links", false, {}, std::nullopt},
      {"published before", true, {31, 7}, std::nullopt},
  };
  auto param = Chapter();
  ASSERT_TRUE(param);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    param->isRegistered = c.isRegistered;
    *param->notiSent = c.keys;
    ASSERT_TRUE(OpenPublish(param));
    Complete(Note{});
    ASSERT_TRUE(WaitForState("StateNovel"));
    // The screen does not wait for the notification, so reaching the book's page does not yet show
    // whether it was sent.
    ASSERT_TRUE(WaitForQuietWire("the notification"));
    const std::vector<backend::RecordedRequest> noti = RequestsTo(kNoti);
    ASSERT_EQ(noti.size(), c.sent ? 1u : 0u);
    if (!c.sent) {
      // Keys that were not sent must stay in the list untouched.
      EXPECT_EQ(*param->notiSent, c.keys);
      continue;
    }
    EXPECT_EQ(PublishingPaths(), (std::vector<std::string>{kPublish, kNoti}));
    // The keys are joined in list order without sorting: 31, 7, 12 gives "31,7,12".
    EXPECT_EQ(noti[0].Field("world_list_detail_key"), *c.sent);
    EXPECT_EQ(noti[0].Field("chapter_key"), std::to_string(param->chapter_key));
    EXPECT_EQ(noti[0].Field("book_nm"), kBook);
    EXPECT_EQ(noti[0].Field("chapter_no"), std::to_string(param->chapter_no));
    EXPECT_EQ(noti[0].Field("no_fcm"), "0");
    // Emptied after sending, so the same owners are not told twice.
    EXPECT_TRUE(param->notiSent->empty());
  }
}

TEST_F(PublishScreenTest, PublishingLandsOnTheBooksPageAboveTheMainScreen) {
  auto param = Chapter();
  ASSERT_TRUE(param);
  for (const bool isPublished : {false, true}) {
    SCOPED_TRACE(isPublished ? "a published chapter changed" : "a new chapter");
    // Decides only the toast's text in this test; the path to the book's page is the same for both
    // values.
    param->isPublished = isPublished;
    ASSERT_TRUE(OpenPublish(param));
    Complete(Note{});
    const std::string toast = TxtMgr::Get(isPublished ? "Publish_Popup_Contents2" : "Publish_Popup_Contents1");
    ASSERT_TRUE(RunUntil([&] { return gm().pendingToasts() > 0; }, "the toast asked for"));
    // A level reached by the publication's experience may show first.
    const std::vector<std::string> toasts = testhost::ToastsShown(host(), 400);
    ASSERT_FALSE(toasts.empty());
    // The last toast is compared and not the first, because others may be shown before it.
    EXPECT_EQ(toasts.back(), toast);
    ASSERT_TRUE(WaitForState("StateNovel"));
    EXPECT_EQ(Field(kPublish, "book_key"), std::to_string(param->book_key));
    // The publish screen must be gone from the top, not merely covered for a moment while the
    // state changes.
    EXPECT_EQ(Current<StateBookChapterPublish>(), nullptr);
    EXPECT_FALSE(gm().IsLoadingBlockingTouch());
  }
}

// ---- failures -----------------------------------------------------------------------------------------------

TEST_F(PublishScreenTest, AFailedVoteOrPublicationKeepsTheWriterOnThePage) {
  // The cases cover both kinds of failure for both requests: a reply that carries an error code,
  // and a server error with no usable reply. A failed vote must leave the publication unsent.
  struct Case {
    const char* name;
    const char* path;
    backend::Fault fault;
    bool vote;
    std::string popup;
    std::vector<std::string> requests;
  } cases[] = {
      {"vote refused",
       kVoteReg,
       testhost::Replying(R"({"result":{"err":46,"msg":"바꿀 수 없습니다"}})"),
       true,
       "바꿀 수 없습니다 (V46)",
       {kVoteReg}},
      {"vote server failure", kVoteReg, ServerError(), true, TxtMgr::Get("Editor_Save_Failed", {"(V500)"}), {kVoteReg}},
      {"publication refused",
       kPublish,
       testhost::Replying(R"({"result":{"err":7,"msg":"거절"}})"),
       true,
       TxtMgr::Get("Editor_Save_Failed", {"(P7)"}),
       {kVoteReg, kPublish}},
      {"publication server failure",
       kPublish,
       ServerError(),
       false,
       TxtMgr::Get("Editor_Save_Failed", {"(P500)"}),
       {kPublish}},
  };
  auto param = Chapter();
  ASSERT_TRUE(param);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server().SetFault(c.path, c.fault);
    ASSERT_TRUE(OpenPublish(param));
    Note note;
    // Left off in the last case, so the publication fails without a vote request before it.
    note.vote = c.vote;
    Complete(note);
    ASSERT_TRUE(RunUntil([&] { return FindText(c.popup) != nullptr; }, "the popup " + c.popup))
        << testing::PrintToString(PublishingPaths()) << " popup " << gm().IsAnyPopupActive() << " state "
        << CurrentStateName();
    EXPECT_EQ(PublishingPaths(), c.requests);
    // The cover must be down while the popup is up, or the writer could not tap its buttons.
    EXPECT_FALSE(gm().IsLoadingBlockingTouch());
    ASSERT_NE(Screen(), nullptr) << "the writer stays";
    EXPECT_TRUE(Screen()->uiPublish()->IsSetWebviewBackBuffer()) << "the page stays parked under the popup";
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    ASSERT_TRUE(popup && popup->btnYes);
    // Yes is the Close button; No would open the support address.
    popup->btnYes->OnPointerClick();
    AdvanceSeconds(1);
    // Closing the popup is what brings the page back after a failed request.
    EXPECT_FALSE(Screen()->uiPublish()->IsSetWebviewBackBuffer());
    // Replaces the case's fault, so that it cannot reach into the next case.
    server().SetFault(c.path, backend::Fault{backend::Fault::Status, 500, "", 0, 0});
    Screen()->Previous();
    ASSERT_TRUE(Settle());
  }
}

// ---- pages that do not answer -------------------------------------------------------------------------------

TEST_F(PublishScreenTest, EntriesOfAnotherFieldCountAreIgnoredAndTheWaitEnds) {
  auto param = Chapter();
  ASSERT_TRUE(param);
  // Nine fields are expected. The first text has eight and the second, through its last semicolon,
  // ten.
  for (const char* infos : {"infos::false;[97];[];;;;;[]", "infos::false;[97];[];;;;;[];[];"}) {
    SCOPED_TRACE(infos);
    ASSERT_TRUE(OpenPublish(param));
    Complete(infos);
    // The cover shows that JobNetwork is still waiting: the rejected text neither ended nor failed
    // the publishing.
    ASSERT_TRUE(RunUntil([&] { return gm().IsLoadingBlockingTouch(); }, "the cover up"));
    ASSERT_NE(Screen(), nullptr) << CurrentStateName();
    EXPECT_FALSE(Screen()->isRead);
    // Eleven seconds in all, one past the limit of ten.
    AdvanceSeconds(StateBookChapterPublish::kPageAnswerSeconds + 1);
    EXPECT_FALSE(gm().IsLoadingBlockingTouch()) << "ready again";
    ASSERT_NE(Screen(), nullptr) << CurrentStateName();
    EXPECT_FALSE(Screen()->uiPublish()->IsSetWebviewBackBuffer());
    EXPECT_TRUE(PublishingPaths().empty());
    // A valid answer then publishes.
    Complete(Note{});
    // Also shows that the timed-out attempt released the latch, since a held one would refuse this
    // "complete".
    ASSERT_TRUE(WaitForState("StateNovel"));
  }
}

TEST_F(PublishScreenTest, ACheckBeforeTheFirstCallDoesNotCount) {
  auto param = Chapter();
  ASSERT_TRUE(param);
  // Holds the load open, which leaves room to post "check" before the screen has called "check()"
  // even once.
  webViews->finishLoads = false;
  // Pushed directly, because OpenPublish would wait for a load that the test itself has to finish.
  gm().PushStateAsync<StateBookChapterPublish>(param);
  ASSERT_TRUE(RunUntil([&] { return View() && View()->record().Count("LoadURL ") == 1; }, "the note page asked for"));
  // Sets isLoaded early; JobLoadCheck must clear it when it starts.
  View()->PostMessage("check");
  View()->FinishLoad();
  ASSERT_TRUE(RunUntil([&] { return !Calls("setVoteStatus(").empty(); }, "the vote status"));
  // Had the early answer counted, the loop would have ended before its first call and this list
  // would be empty.
  EXPECT_FALSE(Calls("check()").empty()) << "check() is called after the early answer";
}

}  // namespace

// ---- leaving ------------------------------------------------------------------------------------------------

namespace {

// Adds the answer to the leave question, which the back key and the page's two leave commands
// share.
class PublishLeaveTest : public PublishScreenTest {
 protected:
  // Yes or No on the leave question; false when it is not asked.
  bool Answer(bool yes) {
    if (!RunUntil([&] { return FindText(TxtMgr::Get("Editor_Writer_Word_Cancel")) != nullptr; }, "the question"))
      return false;
    EXPECT_TRUE(Screen()->uiPublish()->IsSetWebviewBackBuffer()) << "parked under the question";
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    // A missing popup or button gives false, so the caller's assertion fails instead of the test
    // crashing on a null pointer.
    if (!popup || !popup->btnYes || !popup->btnNo) return false;
    (yes ? popup->btnYes : popup->btnNo)->OnPointerClick();
    return Settle();
  }
};

TEST_F(PublishLeaveTest, EachWayOutAsksFirst) {
  struct Case {
    const char* name;
    const char* message;  // the page's command, or the back key when none
  } cases[] = {
      {"back key", nullptr},
      {"page's back", "cmd::back"},
      {"page's previous", "cmd::previous"},
  };
  // Used twice per case, so No and Yes are tried on the same opening and the question is shown to
  // come up again after a No.
  auto ask = [&](const Case& c) {
    if (c.message)
      View()->PostMessage(c.message);
    else
      host().PressBack();
  };
  auto param = Chapter();
  ASSERT_TRUE(param);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenPublish(param));
    ask(c);
    ASSERT_TRUE(Answer(false));
    ASSERT_NE(Screen(), nullptr) << "No stays";
    // No must undo the parking that was done before the question opened.
    EXPECT_FALSE(Screen()->uiPublish()->IsSetWebviewBackBuffer()) << "the page shows again";
    ask(c);
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(RunUntil([&] { return Current<StateBookChapterPublish>() == nullptr; }, "the screen left"));
    // Leaving must not publish or register anything on the way out.
    EXPECT_TRUE(PublishingPaths().empty());
  }
}

TEST_F(PublishLeaveTest, CommandsWaitForTheKeyboardToSettle) {
  auto param = Chapter();
  ASSERT_TRUE(param);
  ASSERT_TRUE(OpenPublish(param));
  // The scripted view reports an open keyboard; the frames after it let the screen's frame hook
  // take the height over.
  View()->keyboardHeight = 600;
  host().RunFrames(2);
  EXPECT_TRUE(Screen()->keyboard.isKeyboardShown);
  EXPECT_EQ(Screen()->keyboard.keyboardHeight, 600);
  // Both commands are posted while typing and both must be dropped: no question opens and the
  // entries are not asked for.
  View()->PostMessage("cmd::back");
  View()->PostMessage("cmd::complete");
  host().RunFrames(2);
  EXPECT_FALSE(gm().IsAnyPopupActive()) << "refused while typing";
  EXPECT_TRUE(Calls("getInfos_V2()").empty());
  host().PressBack();
  host().RunFrames(2);
  EXPECT_FALSE(gm().IsAnyPopupActive()) << "the back key refused while typing";

  View()->keyboardHeight = 0;
  host().RunFrames(2);
  // The height falls back to -1 at once, yet commands stay refused for the settle time, as the
  // next step shows.
  EXPECT_EQ(Screen()->keyboard.keyboardHeight, -1);
  View()->PostMessage("cmd::back");
  host().RunFrames(1);
  EXPECT_FALSE(gm().IsAnyPopupActive()) << "refused just after the keyboard closed";

  // Goes just past the settle time, so the same command that was refused above is now accepted.
  AdvanceSeconds(WebKeyboardWatch::kSettleSeconds + 0.1);
  EXPECT_FALSE(Screen()->keyboard.isKeyboardShown);
  View()->PostMessage("cmd::back");
  EXPECT_TRUE(Answer(false));
}

}  // namespace

namespace {

// A note page that never loads or never answers "check()" fails the screen's load: the screen below stays, the
// writer is told, and no cover is left up.
TEST_F(PublishScreenTest, ASilentNotePageFailsTheLoadAndTheScreenBelowStays) {
  // Each kind of silence runs once at normal speed and once with game time changed, to show that
  // the limits follow real time.
  struct Case {
    const char* name;
    bool loads;
    double waitSeconds;
    double timeScale;  // the waits are real time: game time at another speed changes nothing
  } cases[] = {
      {"never loads", false, StateBookChapterPublish::kPageLoadSeconds, 1},
      {"never answers check()", true, StateBookChapterPublish::kPageAnswerSeconds, 1},
      {"never loads, game time sixty times faster", false, StateBookChapterPublish::kPageLoadSeconds, 60},
      {"never answers check(), game time stopped", true, StateBookChapterPublish::kPageAnswerSeconds, 0},
  };
  auto param = Chapter();
  ASSERT_TRUE(param);
  // A failed ASSERT returns from the test at once; the destructor still puts the speed back, so
  // later tests are not run at 60 or 0.
  struct NormalTime {
    ~NormalTime() { platform::Runtime::Instance().SetTimeScale(1); }
  } restore;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Runtime::Instance().SetTimeScale(1);
    // A fresh factory with no scripted answers, so even a page that loads stays silent on
    // "check()".
    auto silent = std::make_shared<platform::ScriptedWebViewFactory>();
    silent->finishLoads = c.loads;
    world().SetWebViewFactory(silent);
    gm().PushStateAsync<StateBookChapterPublish>(param);
    ASSERT_TRUE(RunUntil([&] { return silent->Last() && silent->Last()->record().Count("LoadURL ") == 1; },
                         "the note page asked for"));
    // Changed only after the page was asked for, so that opening the screen itself runs at normal
    // speed.
    platform::Runtime::Instance().SetTimeScale(c.timeScale);
    // Stops a second short of the limit and then goes a second past it: 29 and 31 for the load, 9
    // and 11 for the answer.
    AdvanceSeconds(c.waitSeconds - 1);
    EXPECT_TRUE(gm().IsChanging()) << "still waiting";
    AdvanceSeconds(2);
    platform::Runtime::Instance().SetTimeScale(1);
    ASSERT_TRUE(Settle());
    // The failed load drops the new screen, and the one it was opened from is current again.
    EXPECT_EQ(CurrentStateName(), "StateMain");
    EXPECT_EQ(silent->Last(), nullptr) << "its web view is closed";
    const std::string popup = TxtMgr::Get("Editor_Save_Failed", {StateBookChapterPublish::kSilentPageCode});
    EXPECT_NE(FindText(popup), nullptr);
    EXPECT_FALSE(gm().OnLoading()) << "the cover is down";
    // Closes the popup, so the next case starts without one left over from this round.
    if (auto* shown = gm().GetUILoaded<UI::UI_Popup_Common_AB>(); shown && shown->btnYes)
      shown->btnYes->OnPointerClick();
    AdvanceSeconds(1);
  }
}

}  // namespace

namespace {

TEST_F(PublishScreenTest, ASecondCompleteWhilePublishingSendsNothingMore) {
  auto param = Chapter();
  ASSERT_TRUE(param);
  ASSERT_TRUE(OpenPublish(param));
  View()->PostMessage("cmd::complete");
  // Makes sure the first publishing is already waiting for its entries when the second "complete"
  // arrives.
  ASSERT_TRUE(RunUntil([&] { return Calls("getInfos_V2()").size() == 1; }, "the entries asked for"));
  View()->PostMessage("cmd::complete");
  host().RunFrames(2);
  // Still one call: the latch refused the second command, so it did not ask for the entries again.
  EXPECT_EQ(Calls("getInfos_V2()").size(), 1u);
  View()->PostMessage(Note{}.Message());
  ASSERT_TRUE(WaitForState("StateNovel"));
  // One answer must complete the first publishing and lead to a single request, with nothing
  // queued behind it.
  EXPECT_EQ(RequestsTo(kPublish).size(), 1u);
}

}  // namespace
