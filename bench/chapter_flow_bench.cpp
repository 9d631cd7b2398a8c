// The lists of the chapter flow scrolled through by a finger, one step a frame, on a client at its main screen
// against the loopback backend.
//
// The book pick list: the sample writer's shelf of 3,000 books, 30 a page, asked page after page as the list
// reaches its end (each page moves the list back to where the pick screen reckons the new rows begin, so the
// finger goes over many rows more than once). Reported: the time a frame takes, the frames, and the most cell
// objects live and covers held at once against the rows the viewport shows (covers are few shared pictures, so the
// figure is the list's work and not the decoder's).
//
// The link picker's full category list holding 10,000 world entries, dragged from its top to its end in the same
// way: the time a frame takes, and the most cell objects live and entry pictures held at once against the rows
// the viewport shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/states/abstract_game_state.h"
#include "backend/stores/account_store.h"
#include "home/main/state_main.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v2.h"
#include "kit/world/ui_contents_unit_world_category_list_v3.h"
#include "kit/writing/ui_contents_unit_writing_list.h"
#include "platform/base/result.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/world/globals.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "testing/test_host.h"
#include "writing/editor/book_list_state_param.h"
#include "writing/editor/state_book_list.h"
#include "writing/editor/ui_page_book_list.h"

namespace {

using GameState::StateBookList;
using UI::UI_ContentsUnit_Writing_List;
using EntryCell = UI::UI_ContentsUnit_World_CategoryDetail_Simple_V2;

constexpr double kMaxSeconds = 600;
constexpr int kBooks = 3000;
constexpr int kPageSize = StateBookList::kPageSize;
constexpr int kPages = kBooks / kPageSize;
constexpr int kCovers = 8;
constexpr int kEntries = 10000;
constexpr const char* kImageBase = "http://img.bench/";
constexpr int64_t kFrameCap = 400000;
// Four rows a frame: a quick fling's pace.
constexpr float kRowsPerFrame = 4;

std::string CoverOf(int key) { return "cover_" + std::to_string(key % kCovers) + ".png"; }
std::string PictureOf(int key) { return "entry_" + std::to_string(key % kCovers) + ".png"; }

BookStructure BookOf(int key) {
  BookStructure b;
  b.book_key = key;
  b.book_nm = "책장의 책 " + std::to_string(key) + " 📚";
  b.illust_img_url = CoverOf(key);
  b.writing_status = key % 3 == 0 ? 1 : 0;
  b.adult_type = key % 17 == 0 ? 1 : 0;
  return b;
}

std::string PageReply(int page) {
  std::string data;
  for (int i = 0; i < kPageSize; ++i) {
    const BookStructure b = BookOf((page - 1) * kPageSize + i + 1);
    data += std::string(i ? "," : "") + R"({"book_key":)" + std::to_string(b.book_key) + R"(,"book_nm":")" + b.book_nm +
            R"(","illust_img_url":")" + b.illust_img_url + R"(","writing_status":)" + std::to_string(b.writing_status) +
            R"(,"adult_type":)" + std::to_string(b.adult_type) + "}";
  }
  return R"({"result":{"err":0,"msg":""},"booklist":{"last_page":)" + std::to_string(kPages) + R"(,"total":)" +
         std::to_string(kBooks) + R"(,"data":[)" + data + "]}}";
}

struct Figures {
  double frameSeconds = 0;
  int64_t frames = 0;
  int mostLiveCells = 0;
  int mostPicturesHeld = 0;
  int rowsShown = 0;
};

// Pictures from the scripted content storage under a base of the bench's own, for as long as it lives.
class BenchPictures {
 public:
  BenchPictures(testhost::TestHost& host, std::string (*name)(int), int width)
      : saved_(Common::Globals::ImageUrl()), name_(name) {
    Common::Globals::SetImageUrl(kImageBase);
    for (int c = 0; c < kCovers; ++c)
      host.content().Answer(std::string(kImageBase) + name(c), 200, testhost::PngBytes(width + c, 84));
  }
  ~BenchPictures() { Common::Globals::SetImageUrl(saved_); }
  BenchPictures(const BenchPictures&) = delete;
  BenchPictures& operator=(const BenchPictures&) = delete;

  // How many holders rent one of the pictures now.
  int Held(int maxSize) const {
    int held = 0;
    for (int c = 0; c < kCovers; ++c) held += testhost::PictureRenters(std::string(kImageBase) + name_(c), maxSize);
    return held;
  }

 private:
  std::string saved_;
  std::string (*name_)(int);
};

testhost::TestHost::Options BenchHost() {
  testhost::TestHost::Options options = testhost::FeatureFixture::HostOptions();
  testhost::FeatureFixture::WithPreference("Tutorial", 1)(options);
  return options;
}

platform::Result<void> ToMainScreen(testhost::TestHost& host) {
  GameManager& gm = host.host();
  gm.ChangeStateAsync<GameState::StateMain>(
      std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
  if (!host.RunFramesUntil([&] { return gm.GetCurrent<GameState::StateMain>() && !gm.IsChanging(); }, 60))
    return platform::Fail("the main screen did not come");
  return {};
}

// Drags the list of rows rowHeight high, a step a frame as a finger does, until it is done or the bounds are reached.
Figures DragUntil(testhost::TestHost& host, platform::LoopScrollRect& rect, float rowHeight,
                  const std::function<int()>& picturesHeld, const std::function<bool()>& done) {
  Figures figures;
  const float viewport = rect.gameObject().transform().rect().size().y;
  const auto start = std::chrono::steady_clock::now();
  platform::PointerEventData e;
  rect.OnBeginDrag(e);
  e.delta = {0, kRowsPerFrame * rowHeight};
  while (figures.frames < kFrameCap && !done() &&
         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < kMaxSeconds) {
    rect.OnDrag(e);
    host.RunFrames(1);
    ++figures.frames;
    figures.mostLiveCells = std::max(figures.mostLiveCells, rect.LiveCellCount());
    figures.mostPicturesHeld = std::max(figures.mostPicturesHeld, picturesHeld());
  }
  rect.OnEndDrag(e);
  figures.frameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  figures.rowsShown = static_cast<int>(std::ceil(viewport / rowHeight));
  return figures;
}

platform::Result<Figures> ScrollTheBookList() {
  testhost::TestHost host(BenchHost());
  GameManager& gm = host.host();
  if (auto shown = ToMainScreen(host); !shown) return platform::Fail(shown.error());
  std::optional<int> signedIn;
  gm.CurrentWorld()->Login(backend::AccountStore::kSampleWriterNickname, [&](int r) { signedIn = r; });
  if (!host.RunFramesUntil([&] { return signedIn.has_value() && host.ExchangesInFlight() == 0; }, 60) || *signedIn != 0)
    return platform::Fail("the sample writer did not sign in");
  BenchPictures covers(host, &CoverOf, 60);
  host.server().AddRoute("POST", "/api/mybooklist1", [](const backend::RecordedRequest& r) {
    const int page = std::clamp(std::stoi(r.Field("page").value_or("1")), 1, kPages);
    return backend::Reply{200, PageReply(page)};
  });

  auto param = std::make_shared<BookListStateParam>();
  for (int i = 1; i <= kPageSize; ++i) param->bookListData.push_back(BookOf(i));
  param->lastPage = kPages;
  param->cmd = GameState::AbstractGameState::STOP_TWEENING;
  gm.PushStateAsync<StateBookList>(param);
  if (!host.RunFramesUntil([&] { return gm.GetCurrent<StateBookList>() && !gm.IsChanging(); }, 60))
    return platform::Fail("the book list did not open");
  UI::UI_Page_Book_List* page = gm.GetCurrent<StateBookList>()->uiBookList();
  platform::LoopScrollRect* rect = page ? page->vScroll->RecyclingScrollRect() : nullptr;
  if (!rect) return platform::Fail("the book list has no list");
  auto atEnd = [&] { return static_cast<int>(page->cells.size()) >= kBooks && rect->itemTypeEnd() >= kBooks; };
  Figures figures = DragUntil(
      host, *rect, UI_ContentsUnit_Writing_List::kSize.y,
      [&] { return covers.Held(UI_ContentsUnit_Writing_List::kMaxImageSize); }, atEnd);
  if (!atEnd()) return platform::Fail("the list did not reach its 3,000th book");
  return figures;
}

platform::Result<Figures> ScrollTheSettingList() {
  testhost::TestHost host(BenchHost());
  GameManager& gm = host.host();
  if (auto shown = ToMainScreen(host); !shown) return platform::Fail(shown.error());
  BenchPictures pictures(host, &PictureOf, 40);
  auto* list = gm.UICanvas()
                   ->Adopt(UI::UI_ContentsUnit_World_CategoryList_V3::BuildTemplate())
                   ->GetComponent<UI::UI_ContentsUnit_World_CategoryList_V3>();
  list->InitAfterCreation(&gm);
  list->Initialize(std::make_shared<UI::WorldEntryList>(), std::make_shared<UI::WorldEntryList>(), true);
  host.RunFrames(1);
  StudioWorldBuilding entries;
  entries.current_page = 1;
  entries.last_page = 1;
  entries.total = kEntries;
  entries.data.reserve(kEntries);
  for (int i = 1; i <= kEntries; ++i) {
    StudioWorldBuildingData entry;
    entry.world_list_detail_key = i;
    entry.world_list_key = 3011;
    entry.catalog_key = 2;
    entry.title = "설정 " + std::to_string(i) + " 🌙";
    entry.img_url = PictureOf(i);
    entries.data.push_back(std::move(entry));
  }
  list->JobSet(301, 3011, eWorldDetailCategory::Custom, "설정", entries, kEntries, nullptr);
  host.RunFrames(2);
  platform::LoopScrollRect* rect = list->ScrollView() ? list->ScrollView()->RecyclingScrollRect() : nullptr;
  if (!rect || rect->totalCount < kEntries) return platform::Fail("the setting list did not take its entries");
  auto atEnd = [&] { return rect->itemTypeEnd() >= kEntries; };
  Figures figures = DragUntil(
      host, *rect, EntryCell::kSize.y, [&] { return pictures.Held(EntryCell::kMaxImageSize); }, atEnd);
  if (!atEnd()) return platform::Fail("the list did not reach its 10,000th entry");
  platform::GameObject::Destroy(&list->gameObject());
  host.RunFrames(2);
  return figures;
}

void Run(benchmark::State& state, platform::Result<Figures> (*measure)()) {
  Figures figures;
  for (auto _ : state) {
    platform::Result<Figures> measured = measure();
    if (!measured) {
      state.SkipWithError(measured.error().c_str());
      return;
    }
    figures = *measured;
  }
  state.counters["us_per_frame"] =
      figures.frames > 0 ? figures.frameSeconds * 1e6 / static_cast<double>(figures.frames) : 0;
  state.counters["frames"] = static_cast<double>(figures.frames);
  state.counters["live_cells"] = figures.mostLiveCells;
  state.counters["pictures_held"] = figures.mostPicturesHeld;
  state.counters["rows_shown_plus_fill"] = figures.rowsShown + 2;
}

void BM_BookPickListOfThreeThousandScrolledThrough(benchmark::State& state) { Run(state, &ScrollTheBookList); }
BENCHMARK(BM_BookPickListOfThreeThousandScrolledThrough)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SettingListOfTenThousandScrolledThrough(benchmark::State& state) { Run(state, &ScrollTheSettingList); }
BENCHMARK(BM_SettingListOfTenThousandScrolledThrough)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
