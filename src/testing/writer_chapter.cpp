/*
 * Sets up writing-flow tests on a TestHost: it finds a book's next chapter, links world entries to
 * a chapter, builds such entries, scripts the editor page and reads the title popup. The request
 * helpers send a call whose handler fills local variables, then run the host until those show that
 * the reply has come. A wait that runs out is recorded as a test failure, so callers get a null or
 * short result rather than an abort.
 */
#include "testing/writer_chapter.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/popups/ui_popup_common_ab.h"
#include "backend/server/backend.h"
#include "net/reading_requests.h"
#include "net/service_requests.h"
#include "platform/webview/scripted_web_view.h"
#include "services/world/world.h"
#include "testing/sample_chapter.h"
#include "testing/test_host.h"

namespace testhost {

namespace {

constexpr int32_t kSampleWorld = 301;
// The one page of the shelf SampleChapter::Begin reads.
constexpr int32_t kShelfPage = 30;

// Runs the host until done holds. A false return has already failed the test, with what naming the
// missing reply, so callers only need to leave.
bool Await(TestHost& host, const std::function<bool()>& done, const std::string& what) {
  if (host.RunUntil(done)) return true;
  ADD_FAILURE() << what << " did not come";
  return false;
}

}  // namespace

std::shared_ptr<BookChapterStateParam> NextChapterOf(TestHost& host, const std::string& bookName) {
  std::optional<size_t> shelfIndex;
  ServiceRequests::ReqMyMainBookList(true, 1, kShelfPage, [&](const MyBookList_Ack& ack) {
    // The list's size stands for "not found", yet still gives shelfIndex a value, so the wait
    // below ends on any reply. With three books and no match the index is 3, one past the last.
    // The loop has no break, so of two books with the same name the later one wins.
    shelfIndex = ack.booklist.data.size();
    for (size_t i = 0; i < ack.booklist.data.size(); ++i)
      if (ack.booklist.data[i].book_nm == bookName) shelfIndex = i;
  });
  if (!Await(
          host, [&] { return shelfIndex.has_value(); }, "the writer's books"))
    return nullptr;
  // The position found above is handed on as a shelf index, so it is only right while both
  // requests read the same page in the same order.
  platform::Result<SampleChapter> sample = SampleChapter::Begin(host, *shelfIndex);
  if (!sample.ok()) {
    ADD_FAILURE() << bookName << ": " << sample.error();
    return nullptr;
  }
  return BookChapterStateParam::FromEmptyChapter(sample->chapter, sample->book.book_key, bookName, nullptr);
}

std::vector<int32_t> LinkToChapter(TestHost& host, int32_t chapterKey, eWorldDetailCategory category,
                                   const std::vector<StudioWorldBuildingData>& entries) {
  std::vector<int32_t> keys;
  bool done = false;
  // The handler writes to this function's locals by reference; the wait below keeps them in place
  // while the reply is due.
  ReadingRequests::ReqStudioChapterWorldBuildingInsert(
      chapterKey, static_cast<int32_t>(category), StudioPlotText(entries),
      [&](const StudioChapterWorldBuildingInsert_Ack& ack) {
        for (const auto& linked : ack.data) keys.push_back(linked.chapter_plot_key);
        done = true;
      },
      nullptr, HttpConnector::Receiver::Other());
  Await(
      host, [&] { return done; }, "the seeded links");
  // Comes after the wait, so the insert itself is on the record by then and is dropped with the
  // rest; a test can then count only its own requests.
  host.server().ClearRequests();
  return keys;
}

StudioWorldBuildingData SampleEntry(int32_t detailKey, const std::string& title, eWorldDetailCategory category,
                                    int32_t listKey) {
  StudioWorldBuildingData e;
  e.world_key = kSampleWorld;
  e.world_list_key = listKey;
  e.catalog_key = static_cast<int32_t>(category);
  e.world_list_detail_key = detailKey;
  e.title = title;
  // The picture path is built from the detail key: 7 gives "world/301/7.png". The 301 is written
  // out here, so it has to change together with kSampleWorld.
  e.img_url = "world/301/" + std::to_string(detailKey) + ".png";
  return e;
}

}  // namespace testhost

namespace testhost {

void AnswerAsEditorPage(TestHost& host) {
  auto* views = dynamic_cast<platform::ScriptedWebViewFactory*>(&host.host().CurrentWorld()->WebViews());
  // ASSERT_NE leaves only this function, so the caller runs on after a failure.
  ASSERT_NE(views, nullptr) << "the editor page answers only in scripted web views";
  views->AnswerScripts("check()", {"check"});
  views->AnswerScripts("back()", {"cmd::back"});
  views->AnswerScripts("getUrls()", {"url::"});
}

// A popup that exists but is inactive, itself or through a parent, counts as not shown and gives
// null.
UI::UI_Popup_Common_AB* ShownTitlePopup(TestHost& host) {
  platform::GameObject* go = host.Find("UICanvas/PopupPanel/UI_Popup_Common_AB");
  return go && go->activeInHierarchy() ? go->GetComponent<UI::UI_Popup_Common_AB>() : nullptr;
}

// An empty result can mean no popup, a popup without its contents label, or an empty text;
// ShownTitlePopup tells the first case apart.
std::string ShownTitlePopupText(TestHost& host) {
  UI::UI_Popup_Common_AB* popup = ShownTitlePopup(host);
  return popup && popup->TxtContents() ? popup->TxtContents()->text : std::string();
}

}  // namespace testhost
