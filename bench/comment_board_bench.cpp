// A comment board of 100 and of 10,000 page comments dragged from its top to its end, one finger step a frame, on the
// whole client (portraits rented from the image pool): the time a frame and a comment take, the most cells live at
// once, the most portraits rented at once, and the rentals still out once the board is gone (an error unless every
// rent was returned). Then binding
// one 20-row page as it comes in a reply: reading it, filling the client fields and setting the rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "board_bench_support.h"
#include "kit/boards/comment_records.h"
#include "kit/boards/ui_contents_unit_comment.h"
#include "kit/boards/ui_page_comment_base.h"
#include "platform/json/json_reader.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/test_host.h"

namespace {

using UI::CellRow;
using UI::UI_ContentsUnit_Comment;

using board_bench::kMaxSeconds;
using board_bench::kPortraits;

// Two benchmarks share one stub board. The scroll run makes its rows once, then in each iteration
// boots a host, builds a BenchBoard under the UI canvas, sets the rows, drags to the end and
// destroys the board, so that the rentals can be counted afterwards. The bind run keeps one host
// and board and feeds the same reply text through the JSON reader, the client fields and SetData
// again and again. In both, the board goes through BuildUnder and InitAfterCreation before it gets
// rows.
constexpr int kFewComments = 100;
constexpr int kManyComments = 10000;
constexpr int kPageRows = 20;

// A board of page comments with nothing but the cells' wiring of the base.
class BenchBoard : public UI::UI_Page_CommentBase {
 public:
  // The scroll run compares itemTypeEnd() with the number of comments alone, which relies on no
  // cells standing ahead of them.
  int PRECEDE_CELL_COUNT() const override { return 0; }
  void UpdateReplyCount(int, int) override {}
  eCommentType GetCommentType() const override { return eCommentType::WorldCategory; }
  eReportType GetReportType() const override { return eReportType::World_Category_Comment; }
  bool OnRefresh() override { return false; }
  void ReqDelete(UI_ContentsUnit_Comment*) override {}
  void OnAddScrollUnit(UI_ContentsUnit_Comment* unit) override {
    unit->DataType = UI_ContentsUnit_Comment::eDataType::WorldComment;
  }
  void OnReachEndOfScroll() override {}
  void OnClickSubmit(const std::string&) override {}
  void OnClickSubimtGuide() override {}
  void OnClickLike(UI_ContentsUnit_Comment*) override {}
  void OnClickReply(UI_ContentsUnit_Comment*) override {}
  std::vector<CellRow> GetFixedCommentCount() override { return {}; }
  std::optional<CommentFixStructure> ToCommentFixStructure(const CellRow&, int) override { return std::nullopt; }
  void OnFixedComment() override {}

  // The tree is finished while still detached, then the parent takes ownership of it. The returned
  // pointer owns nothing and is good only as long as the board's game object lives.
  static BenchBoard* BuildUnder(platform::GameObject& parent) {
    auto root = std::make_unique<platform::GameObject>("BenchBoard");
    root->transform().Stretch();
    auto* board = root->AddComponent<BenchBoard>();
    BuildBoardTree(*root, *board);
    parent.Adopt(std::move(root));
    return board;
  }
};

// Everything derives from the index, so each run gets the same mix. Index 50 gives key 51,
// portrait 0, level 20, a one-line text, 350 likes, 6 replies and a colour with an end date.
std::shared_ptr<WorldCategoryCommentStructure> Comment(int i) {
  auto r = std::make_shared<WorldCategoryCommentStructure>();
  r->wdetailcomment_key = i + 1;
  r->nick_nm = "독자" + std::to_string(i % 97);
  r->profile_url = kPortraits[i % 5];
  r->lv = i % 30;
  // The index is appended to the one-line text only, since + binds tighter than the conditional;
  // every third comment has the same three lines.
  r->content = i % 3 == 0 ? "첫 줄\n둘째 줄\n셋째 줄" : "별빛 항구의 이야기 잘 읽었어요 " + std::to_string(i);
  r->create_dt = "2026-12-26 10:00:00";
  r->like_cnt = i * 7;
  // The first three comments get sort values 1, 2 and 3; the rest share 99.
  r->fix_sort = i < 3 ? i + 1 : 99;
  r->comment2_cnt = i % 11;
  r->colour = i % 50 == 0 ? "ffe4b5" : "";
  r->end_dt = i % 50 == 0 ? "2099-01-01 00:00:00" : "";
  comment_records::FillClientFields(*r, "작가", false);
  return r;
}

void BM_CommentBoardScrollEndToEnd(benchmark::State& state) {
  const int comments = static_cast<int>(state.range(0));
  // The rows are made before the loop, so building up to 10,000 records is in no measured time,
  // and each iteration sets the same ones.
  std::vector<CellRow> rows;
  rows.reserve(comments);
  for (int i = 0; i < comments; ++i) rows.push_back(comment_records::RowOf(Comment(i)));
  // Far more frames than the board takes at the drag's pace: a board that stops scrolling ends the run.
  const int64_t frameCap = comments + 600;
  bool reachedEnd = true;
  double frameSeconds = 0;
  int64_t frames = 0;
  int mostLive = 0;
  int rentalsOut = 0;
  int mostHeld = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testhost::TestHost host(board_bench::HostOptions());
    if (!board_bench::ToMain(host)) {
      state.SkipWithError("the main screen did not come");
      break;
    }
    board_bench::ServePortraits(host);
    BenchBoard* board = BenchBoard::BuildUnder(*host.host().UICanvas());
    board->InitAfterCreation(&host.host());
    board->scrollView->SetData(rows, &host.host());
    // These frames pass before the drag's clock starts, so the first frames after SetData stay out
    // of the per-frame figure.
    host.RunFrames(2);
    platform::LoopScrollRect* rect = board->scrollView->RecyclingScrollRect();
    state.ResumeTiming();

    // The time counters come from this clock, which spans the drag alone, and not from the
    // benchmark's own timer.
    const auto start = std::chrono::steady_clock::now();
    board_bench::DragFigures run;
    board_bench::DragEachFrame(
        host, *rect, board_bench::kStepPerFrame, frameCap, [&] { return rect->itemTypeEnd() >= comments; }, run);
    frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames += run.frames;
    mostLive = std::max(mostLive, run.mostLive);
    mostHeld = std::max(mostHeld, run.mostHeld);
    // Once one iteration falls short this stays false, whatever later ones do.
    reachedEnd = reachedEnd && rect->itemTypeEnd() >= comments;

    state.PauseTiming();
    // Portrait requests still under way are let finish before the board goes, so that none is in
    // flight when the rentals are counted. The wait is bounded by kMaxSeconds.
    if (!host.RunFramesUntil([&] { return host.ExchangesInFlight() == 0; }, kMaxSeconds).ok()) {
      state.SkipWithError("the portraits did not come");
      break;
    }
    platform::GameObject::Destroy(&board->gameObject());
    // Frames run between the destroy and the count, so that cleanup done on a later frame is seen.
    host.RunFrames(2);
    rentalsOut = std::max(rentalsOut, board_bench::RentalsOut());
    state.ResumeTiming();
  }
  if (!reachedEnd) state.SkipWithError("the board did not scroll to its end");
  // Without this check, a run that rented nothing would pass the one below with zero rentals out.
  if (mostHeld == 0) state.SkipWithError("no portrait was rented");
  if (rentalsOut != 0) state.SkipWithError("portraits were not given back when the board went");
  state.counters["us_per_frame"] = frames > 0 ? frameSeconds * 1e6 / static_cast<double>(frames) : 0;
  // Time is summed over iterations, so it is divided by both counts: 0.5 s over 100 comments in
  // one iteration is 5,000 us each.
  state.counters["us_per_comment"] = frameSeconds * 1e6 / static_cast<double>(comments) /
                                     static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["frames"] =
      static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["live_cells"] = mostLive;
  state.counters["portrait_rentals_most"] = mostHeld;
  state.counters["portrait_rentals_out_after"] = rentalsOut;
}
BENCHMARK(BM_CommentBoardScrollEndToEnd)
    ->Arg(kFewComments)
    ->Arg(kManyComments)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Keys run from 500 to 519, and only the key and nickname differ between rows. The totals fit the
// page size: 55 comments at 20 a page make 3 pages.
std::string TwentyRowReply() {
  std::string data;
  for (int i = 0; i < kPageRows; ++i) {
    if (i) data += ",";
    data += R"({"wdetailcomment_key":)" + std::to_string(500 + i) + R"(,"nick_nm":"달빛독자)" + std::to_string(i) +
            R"(","profile_url":"profile/a81f.jpg","lv":12,"content":"오늘 장면 정말 좋았어요","create_dt":)"
            R"("2026-12-26 10:00:00","like_status":1,"like_cnt":1234,"colour":"ffe4b5","start_dt":)"
            R"("2026-12-20 00:00:00","end_dt":"2099-01-01 00:00:00","fix_sort":99,"comment2_cnt":3})";
  }
  return R"({"result":{"err":0,"msg":""},"comment":{"last_page":3,"total":55,"data":[)" + data + "]}}";
}

void BM_BindTwentyRowPageAfterItsReply(benchmark::State& state) {
  testhost::TestHost host(board_bench::HostOptions());
  if (!board_bench::ToMain(host)) {
    state.SkipWithError("the main screen did not come");
    return;
  }
  BenchBoard* board = BenchBoard::BuildUnder(*host.host().UICanvas());
  board->InitAfterCreation(&host.host());
  const std::string body = TwentyRowReply();
  for (auto _ : state) {
    WorldCategoryCommentList_Ack ack;
    // The size check catches a reply that parses but yields the wrong number of rows, which would
    // make the bind look cheaper.
    if (!msg::ReadJson(body, ack).ok() || ack.comment.data.size() != kPageRows) {
      state.SkipWithError("the reply did not read as its rows");
      break;
    }
    std::vector<CellRow> rows = board->PrecedeRows();
    for (WorldCategoryCommentStructure& r : ack.comment.data) {
      // The fields are filled before the record is moved into its shared row; after the move, r
      // must not be read.
      comment_records::FillClientFields(r, "작가", false);
      rows.push_back(comment_records::RowOf(std::make_shared<WorldCategoryCommentStructure>(std::move(r))));
    }
    board->scrollView->SetData(rows, &host.host());
    // The board is reused, so the count also shows that SetData replaces the rows: appending would
    // give twice as many on the second pass. No frame runs inside this loop.
    if (board->scrollView->Datas().size() != rows.size()) {
      state.SkipWithError("the rows were not set");
      break;
    }
    benchmark::DoNotOptimize(board->scrollView->RecyclingScrollRect()->LiveCellCount());
  }
}
BENCHMARK(BM_BindTwentyRowPageAfterItsReply)->Unit(benchmark::kMicrosecond);

}  // namespace
