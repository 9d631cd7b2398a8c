// A profile page rebuilt from kept replies, as a profile does when the user comes back to it: the microseconds one
// rebuild takes (header, both world rows, 20 world-building pages, 30 novels, then a frame), and after 200 rebuilds
// the live cells of both lists and the holders of the portrait, which must stay what one rebuild leaves.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "account/profile/ui_page_other_user_info.h"
#include "app/host/game_manager.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/states/abstract_game_state.h"
#include "app/states/game_state_param.h"
#include "board_bench_support.h"
#include "net/messages/home_module_messages.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/world_list_messages.h"
#include "platform/base/result.h"
#include "platform/image/image_encoder.h"
#include "platform/scene/game_object.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/test_host.h"

namespace {

// The name and text of two counters below spell out 200, so a change here must be carried into
// them.
constexpr int kRebuilds = 200;
constexpr const char* kImageBase = "http://img.bench/";
constexpr const char* kPortrait = "profile/bench.png";

struct Kept {
  MyUserInfo_Ack info;
  std::vector<BookStructure> books;
  std::vector<WorldViewStructure> worlds;
  std::vector<HomeModuleWorldDetailStructure> pages;
};

// Loop counters start at 1, so the keys are distinct within each list: books 1001 to 1030, worlds
// 2801 to 2805, pages 5001 to 5020.
Kept Replies() {
  Kept kept;
  kept.info.user_key = 90101;
  kept.info.nick_nm = "새벽서점주인";
  kept.info.lv = 7;
  kept.info.writer = 1;
  kept.info.profile_url = kPortrait;
  kept.info.intro = "이야기를 사랑하는 작가입니다.";
  for (int i = 1; i <= 30; ++i) {
    BookStructure b;
    b.book_key = 1000 + i;
    b.book_nm = "책 " + std::to_string(i);
    kept.books.push_back(std::move(b));
  }
  for (int i = 1; i <= 5; ++i) {
    WorldViewStructure w;
    w.world_key = 2800 + i;
    kept.worlds.push_back(std::move(w));
  }
  for (int i = 1; i <= 20; ++i) {
    HomeModuleWorldDetailStructure p;
    p.world_list_detail_key = 5000 + i;
    p.title = "페이지 " + std::to_string(i);
    kept.pages.push_back(std::move(p));
  }
  return kept;
}

// Runs no frames itself, so the caller must tick the host afterwards. The same five worlds fill
// both world rows, and the kept replies are only read, so one set serves each rebuild.
void Rebuild(UI::UI_Page_OtherUser_Info& page, const Kept& kept) {
  page.ActiveAllScroll(true);
  page.SetData_UserInfo(kept.info);
  page.SetData_WorldMakeList(kept.worlds);
  page.SetData_WorldViewList(kept.worlds);
  page.SetData_WorldCategory(kept.pages);
  page.SetData_Novel(kept.info.nick_nm, kept.books);
  page.ActiveAllScroll(false);
  page.TabBarInitIndex();
}

// Counts the direct children of the list's "Content" object. A null list or one without that
// object counts as 0.
size_t LiveCells(UI::InfinityScrollView* list) {
  platform::GameObject* content = list ? list->gameObject().Find("Content") : nullptr;
  return content ? content->childCount() : 0;
}

struct Figures {
  double microsPerRebuild = 0;
  size_t cellsAfterOne = 0;
  size_t cellsAfterAll = 0;
  int rentersAfterOne = 0;
  int rentersAfterAll = 0;
};

// Builds a host of its own, takes a baseline after one rebuild, then times the rest and compares.
// A failed step comes back as an error text instead of figures.
platform::Result<Figures> Measure() {
  testhost::TestHost host(board_bench::HostOptions());
  if (!board_bench::ToMain(host)) return platform::Fail("the main screen did not come");
  const std::string savedBase = Common::Globals::ImageUrl();
  Common::Globals::SetImageUrl(kImageBase);
  platform::Texture t;
  t.width = 64;
  t.height = 64;
  t.format = platform::Texture::Format::RGB24;
  // RGB24 takes three bytes a pixel, so 64 x 64 x 3 = 12288 bytes, all of the value 90.
  t.pixels.assign(static_cast<size_t>(t.width * t.height * 3), 90);
  // The picture is answered under the image base plus the path in the reply, the same address the
  // renters are counted by later.
  host.content().Answer(std::string(kImageBase) + kPortrait, 200, *platform::EncodeToPNG(t));
  UI::UI_Page_OtherUser_Info* page = host.host().GetUI<UI::UI_Page_OtherUser_Info>();
  if (!page) return platform::Fail("no profile page");
  page->Show();
  const Kept kept = Replies();
  const std::string portrait = std::string(kImageBase) + kPortrait;

  Figures figures;
  // This first rebuild stays outside the clock, and the ten frames after it run before the
  // baseline is counted.
  Rebuild(*page, kept);
  host.RunFrames(10);
  figures.cellsAfterOne = LiveCells(page->scrollNovel) + LiveCells(page->scrollWorldCategory);
  figures.rentersAfterOne = testhost::PictureRenters(portrait, 256);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRebuilds; ++i) {
    Rebuild(*page, kept);
    host.RunFrames(1);
  }
  // The clock is read before the ten closing frames, so they cost nothing here. Each timed round
  // holds one rebuild and one frame: 0.5 s in total would give 500000 / 200 = 2500 microseconds.
  figures.microsPerRebuild =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kRebuilds;
  host.RunFrames(10);
  figures.cellsAfterAll = LiveCells(page->scrollNovel) + LiveCells(page->scrollWorldCategory);
  figures.rentersAfterAll = testhost::PictureRenters(portrait, 256);
  // Put back ahead of the two comparisons, so a failed comparison also leaves the shared address
  // as it was found.
  Common::Globals::SetImageUrl(savedBase);
  // Only growth fails: 50 cells then 51 is an error, 50 then 48 passes.
  if (figures.cellsAfterAll > figures.cellsAfterOne) return platform::Fail("rebuilds leave cells behind");
  if (figures.rentersAfterAll > figures.rentersAfterOne) return platform::Fail("rebuilds keep portraits rented");
  return figures;
}

void BM_ProfileRebuildFromKeptReplies(benchmark::State& state) {
  Figures figures;
  for (auto _ : state) {
    platform::Result<Figures> measured = Measure();
    if (!measured) {
      // The loop must be left by hand after an error; the counters then show the zeros of a
      // default Figures.
      state.SkipWithError(measured.error().c_str());
      break;
    }
    figures = *measured;
  }
  state.counters["us_per_rebuild"] = figures.microsPerRebuild;
  state.counters["live_cells_after_1"] = static_cast<double>(figures.cellsAfterOne);
  state.counters["live_cells_after_200"] = static_cast<double>(figures.cellsAfterAll);
  state.counters["portrait_renters_after_1"] = figures.rentersAfterOne;
  state.counters["portrait_renters_after_200"] = figures.rentersAfterAll;
}
// One iteration is enough because Measure averages its own 200 rebuilds. The benchmark's own time
// also covers host start-up, so us_per_rebuild is the figure to compare.
BENCHMARK(BM_ProfileRebuildFromKeptReplies)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
