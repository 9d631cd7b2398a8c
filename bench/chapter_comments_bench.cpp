// The comments of a chapter with 10,000 comments, on the whole client against the loopback backend: the list
// dragged from its top to its end, one finger step a frame, asking each next page of 20 as its end comes, then
// dragged back to the top; the time a frame takes, the most cells live at once, the most portraits rented at once,
// and the rentals still out once the page is gone (an error unless every rent was returned). Then the changes the
// reply screen sends (a reply count, a deleted comment) applied to a list of 10,000 rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "backend/server/backend.h"
#include "board_bench_support.h"
#include "kit/boards/comment_records.h"
#include "platform/json/json_reader.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "reading/ui_page_novel_comment.h"
#include "testing/test_host.h"

namespace {

using UI::CellRow;
using UI::UI_Page_NovelComment;

using board_bench::kMaxSeconds;
using board_bench::kPortraits;
using board_bench::kStepPerFrame;

constexpr int kManyComments = 10000;
constexpr int kPageRows = 20;
constexpr int kChapter = 5001;

// i counts from 0 and the key from 1. The remainders mix the rows: every fifth has no portrait,
// every third has two lines, every fiftieth has a colour with an end date, and the first three
// have fix_sort 1 to 3 where the rest have 99. The doubled backslash leaves a JSON escape in the
// text, which becomes a line break only when the reply is read.
std::string CommentJson(int i) {
  return R"({"comment_key":)" + std::to_string(i + 1) + R"(,"nick_nm":"독자)" + std::to_string(i % 97) +
         R"(","profile_url":")" + kPortraits[i % 5] + R"(","lv":)" + std::to_string(i % 30) +
         R"(,"status":0,"content":")" + (i % 3 == 0 ? std::string("첫 줄\\n둘째 줄") : "별빛 우체국 잘 읽었어요") +
         R"(","create_dt":"2026-12-26 10:00:00","like_cnt":)" + std::to_string(i * 7) +
         R"(,"block_type":0,"user_block_type":0,"itembuy_key":0,"colour":")" + (i % 50 == 0 ? "ffe4b5" : "") +
         R"(","start_dt":"","end_dt":")" + (i % 50 == 0 ? "2099-01-01 00:00:00" : "") + R"(","fix_sort":)" +
         std::to_string(i < 3 ? i + 1 : 99) + R"(,"comment2_cnt":)" + std::to_string(i % 11) +
         R"(,"comment2_key":0,"mention_user_key":0,"mention_nick_nm":"","p_comment2_key":0})";
}

// Page `page` of a chapter of `total` comments, as the backend answers it.
std::string PageJson(int page, int total) {
  std::string data;
  // Page 1 holds i = 0 to 19 and page 500 holds 9980 to 9999. Page 501 would start at 10,000 and
  // so gives an empty list; the reply names neither a total nor a last page.
  for (int i = (page - 1) * kPageRows; i < std::min(total, page * kPageRows); ++i)
    data += (data.empty() ? "" : ",") + CommentJson(i);
  return R"({"result":{"err":0,"msg":""},"comment":{"data":[)" + data + R"(]},"nick_nm":{"nick_nm":"작가"}})";
}

// The canvas takes over the tree, so the returned pointer is only borrowed and ends with the
// page's destruction. InitAfterCreation comes before any SetData.
UI_Page_NovelComment* MountPage(testhost::TestHost& host) {
  std::unique_ptr<platform::GameObject> tree = UI_Page_NovelComment::BuildTemplate();
  auto* page = host.host().UICanvas()->Adopt(std::move(tree))->GetComponent<UI_Page_NovelComment>();
  page->InitAfterCreation(&host.host());
  return page;
}

void BM_ChapterCommentsPageToTheEndAndBack(benchmark::State& state) {
  const int comments = kManyComments;
  // The cap is 42,000 frames for the way down and the way back together, since both drags count in
  // the same figures. It stops a list that never reaches its end.
  const int64_t frameCap = 4 * comments + 2000;
  bool wholeWay = true;
  double seconds = 0;
  int64_t frames = 0;
  int mostLive = 0;
  int mostHeld = 0;
  int rentalsOut = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testhost::TestHost host(board_bench::HostOptions());
    if (!board_bench::ToMain(host)) {
      state.SkipWithError("the main screen did not come");
      break;
    }
    board_bench::ServePortraits(host);
    for (const char* path : {"/api/book/comment/list", "/api/book/comment/listnauth"})
      host.server().AddRoute("POST", path, [comments](const backend::RecordedRequest& r) {
        return backend::Reply{200, PageJson(std::stoi(r.Field("page").value_or("1")), comments)};
      });
    UI_Page_NovelComment* page = MountPage(host);
    CommentList_Ack ack;
    // The first page comes from the same generator as the served ones and goes through the
    // client's own JSON reader, so its rows join the later pages without a gap or a duplicate.
    if (!msg::ReadJson(PageJson(1, comments), ack).ok()) {
      state.SkipWithError("the first page did not read");
      break;
    }
    page->SetData(0, kChapter, ack.comment.data, ack.nick_nm.nick_nm);
    host.RunFrames(2);
    platform::LoopScrollRect* rect = page->scrollView->RecyclingScrollRect();
    // The list's indexes also count the cells before the first comment, so the end lies that many
    // past the number of comments.
    const int rows = comments + page->PRECEDE_CELL_COUNT();
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    board_bench::DragFigures run;
    // Showing the last loaded row is not enough, as more pages may follow; the pager must also
    // have run out and the list must have come to the full row count.
    board_bench::DragEachFrame(
        host, *rect, kStepPerFrame, frameCap, [&] { return page->pager.IsEndOfData() && rect->itemTypeEnd() >= rows; },
        run);
    // This is read before the drag back, which lowers itemTypeEnd again. The exact record count
    // also catches a page that was lost or added twice.
    const bool reachedEnd = rect->itemTypeEnd() >= rows && page->Records().size() == static_cast<size_t>(comments);
    // The same figures are passed on, so the peaks and the frame count cover both directions.
    board_bench::DragEachFrame(
        host, *rect, -kStepPerFrame, frameCap, [&] { return rect->itemTypeStart() <= 0; }, run);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    wholeWay = wholeWay && reachedEnd && rect->itemTypeStart() <= 0;
    frames += run.frames;
    mostLive = std::max(mostLive, run.mostLive);
    mostHeld = std::max(mostHeld, run.mostHeld);

    state.PauseTiming();
    // Exchanges still open are allowed to finish before the page goes, so that the rentals counted
    // afterwards are not disturbed by late answers.
    if (!host.RunFramesUntil([&] { return host.ExchangesInFlight() == 0; }, kMaxSeconds).ok()) {
      state.SkipWithError("the requests did not end");
      break;
    }
    platform::GameObject::Destroy(&page->gameObject());
    host.RunFrames(2);
    // The largest value is kept, so a later iteration that ends at zero cannot hide rentals left
    // by an earlier one.
    rentalsOut = std::max(rentalsOut, board_bench::RentalsOut());
    state.ResumeTiming();
  }
  if (!wholeWay) state.SkipWithError("the list did not page to its end and back");
  // With no portrait ever rented, the check for returned rentals would pass without having tested
  // anything.
  if (mostHeld == 0) state.SkipWithError("no portrait was rented");
  if (rentalsOut != 0) state.SkipWithError("portraits were not given back when the page went");
  state.counters["us_per_frame"] = frames > 0 ? seconds * 1e6 / static_cast<double>(frames) : 0;
  state.counters["frames"] =
      static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["live_cells"] = mostLive;
  state.counters["portrait_rentals_most"] = mostHeld;
  state.counters["portrait_rentals_out_after"] = rentalsOut;
}
BENCHMARK(BM_ChapterCommentsPageToTheEndAndBack)->Unit(benchmark::kMillisecond)->Iterations(1);

// 10,000 rows set at once, and the page shown at its top.
struct FilledPage {
  // The page lives inside the host's canvas, so the host must outlive every use of it. Holding the
  // host by pointer keeps its address when the struct is moved. A null page means that the setup
  // failed.
  std::unique_ptr<testhost::TestHost> host;
  UI_Page_NovelComment* page = nullptr;
};
// Callers run this before their timing loop, so neither the startup nor the filling is measured.
// On failure the error is already set and they only have to return.
FilledPage Filled(benchmark::State& state) {
  FilledPage f{std::make_unique<testhost::TestHost>(board_bench::HostOptions())};
  if (!board_bench::ToMain(*f.host)) {
    state.SkipWithError("the main screen did not come");
    return f;
  }
  f.page = MountPage(*f.host);
  std::vector<CommentStructure> all;
  for (int i = 0; i < kManyComments; ++i) {
    CommentStructure c;
    c.comment_key = i + 1;
    c.nick_nm = "독자" + std::to_string(i % 97);
    c.content = "별빛 우체국 잘 읽었어요";
    c.fix_sort = 99;
    c.comment2_cnt = i % 11;
    all.push_back(std::move(c));
  }
  f.page->SetData(0, kChapter, all, "작가");
  f.host->RunFrames(2);
  return f;
}

void BM_UpdateReplyCountOnTenThousandRows(benchmark::State& state) {
  FilledPage f = Filled(state);
  if (!f.page) return;
  // Keys run from 1 to 10,000 in row order, so this is the key of the last row.
  const int key = kManyComments;
  for (auto _ : state) {
    // The last comment: the search walks every row.
    f.page->UpdateReplyCount(key, 1);
  }
  benchmark::DoNotOptimize(f.page->Records().size());
}
BENCHMARK(BM_UpdateReplyCountOnTenThousandRows)->Unit(benchmark::kMicrosecond);

void BM_DeleteOnTenThousandRows(benchmark::State& state) {
  FilledPage f = Filled(state);
  if (!f.page) return;
  int key = kManyComments;
  int64_t deleted = 0;
  for (auto _ : state) {
    // Keys go down from 10,000, so this would stop the run after 5,001 deletions. The 2,000
    // iterations set below end at key 8001, well before that, and keep the list between 10,000 and
    // 8,000 rows while it is measured.
    if (key < kManyComments / 2) {
      state.SkipWithError("more deletions than half the rows");
      break;
    }
    f.page->Delete(key--);
    ++deleted;
  }
  // After 2,000 deletions 8,000 records must be left. Without this check, deletions that found
  // nothing would be timed as if they had worked.
  if (static_cast<int64_t>(f.page->Records().size()) != kManyComments - deleted)
    state.SkipWithError("a deletion removed no row, or more than one");
}
BENCHMARK(BM_DeleteOnTenThousandRows)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
