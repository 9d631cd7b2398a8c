// Reading list replies into their types: a 30-row list for speed, and the large search and item-list replies for
// the peak resident memory from the body's arrival to the handler holding its records, against the body's size.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "net/messages/default_ack.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/service_messages.h"
#include "net/messages/shop_messages.h"
#include "net/messages/world_list_messages.h"
#include "net/shop_requests.h"
#include "net/world_manage_requests.h"
#include "platform/json/json_reader.h"
#include "resident_memory.h"
#include "testing/test_host.h"

namespace {

struct WorldCardStructure : msg::Record {
  int32_t world_key = 0;
  std::string title;
  std::string nick_nm;
  std::string img_url;
  int32_t original_type = 0;
  int32_t member_cnt = 0;
  int32_t like_cnt = 0;
  int32_t block_type = 0;
  std::string create_dt;
  std::vector<std::string> tags;
  LD_FIELDS(msg::Record, world_key, title, nick_nm, img_url, original_type, member_cnt, like_cnt, block_type, create_dt,
            tags)
};

struct WorldCardListStructure : ListStructureBase_Ack {
  std::vector<WorldCardStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct WorldCardList_Ack : Default_Ack {
  WorldCardListStructure worldlist;
  LD_FIELDS(Default_Ack, worldlist)
};

std::string ThirtyRows() {
  std::string rows;
  for (int i = 0; i < 30; ++i) {
    if (i) rows += ",";
    rows +=
        R"({"world_key":)" + std::to_string(1000 + i) + R"(,"title":"별빛 항구의 기록 )" + std::to_string(i) +
        R"(","nick_nm":"달빛작가","img_url":"world/2026/12/cover_)" + std::to_string(i) +
        R"(.png","original_type":1,"member_cnt":42,"like_cnt":7,"block_type":0,"create_dt":"2026-12-26 10:00:00","tags":["판타지","모험","항구"]})";
  }
  return R"({"result":{"err":0,"msg":""},"worldlist":{"last_page":4,"total":112,"data":[)" + rows + "]}}";
}

void BM_ReadThirtyRowList(benchmark::State& state) {
  const std::string body = ThirtyRows();
  for (auto _ : state) {
    WorldCardList_Ack ack;
    bool ok = msg::ReadJson(body, ack).ok();
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(ack.worldlist.data.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_ReadThirtyRowList)->Unit(benchmark::kMicrosecond);

// ---- peak memory of large replies ---------------------------------------------------------------

constexpr double kMiB = 1 << 20;

// Gives every field of a row a value of the kind a real row holds: a short Korean text, a numbered key.
class RowFiller final : public msg::FieldVisitor {
 public:
  explicit RowFiller(int32_t n) : n_(n) {}
  void Field(std::string_view, int32_t& v) override { v = n_; }
  void Field(std::string_view, int64_t& v) override { v = n_; }
  void Field(std::string_view, bool& v) override { v = true; }
  void Field(std::string_view, double& v) override { v = 4.5; }
  void Field(std::string_view, float& v) override { v = 4.5F; }
  void Field(std::string_view, std::string& v) override { v = "별빛 항구 " + std::to_string(n_); }
  void Field(std::string_view, msg::Record& r) override { r.VisitFields(*this); }
  void Field(std::string_view, msg::ArrayField&) override {}

 private:
  int32_t n_;
};

// The rows of a large reply: every field filled, as a real server sends them, or all empty objects, the
// cheapest row a hostile server can send, whose records are many times its text.
enum class Rows { Filled, Empty };

// A reply of at least the given size: `head`, rows of type Row, then `tail`.
template <class Row>
std::string ListReply(size_t bytes, Rows rows, const std::string& head, const std::string& tail) {
  std::string body = head;
  body.reserve(bytes + 4096);
  for (int32_t n = 1; body.size() + tail.size() < bytes; ++n) {
    if (n > 1) body += ',';
    if (rows == Rows::Empty) {
      body += "{}";
      continue;
    }
    Row row;
    RowFiller filler(n);
    row.VisitFields(filler);
    body += msg::WriteJson(row);
  }
  return body + tail;
}

// One large reply read through the request layer: `send` sends the request and calls back with the number of
// records its handler received and the reply's result code. Filled rows must be read; empty rows are refused.
template <class Row, class SendFn>
void RunLargeReply(benchmark::State& state, const std::string& path, const std::string& head, const std::string& tail,
                   SendFn send) {
  testhost::TestHost host;
  const size_t bytes = static_cast<size_t>(state.range(0)) << 20;
  double peak = 0, body = 0;
  size_t records = 0;
  int32_t err = 0;
  const auto rows = static_cast<Rows>(state.range(1));
  for (auto _ : state) {
    {
      std::string reply = ListReply<Row>(bytes, rows, head, tail);
      body = static_cast<double>(reply.size());
      host.backend().Queue(path, {WireResponse::Outcome::Response, 200, std::move(reply), "OK", ""});
    }
    // Memory freed while the body was made goes back first, so the peak counts only what reading takes.
    malloc_trim(0);
    if (!ResetPeak()) {
      state.SkipWithError("the peak resident size cannot be reset here");
      return;
    }
    const double before = StatusBytes("VmRSS");
    bool heard = false;
    send([&](size_t n, int32_t code) {
      records = n;
      err = code;
      heard = true;
    });
    while (!heard) host.RunFrames(1);
    peak = StatusBytes("VmHWM") - before;
  }
  if (rows == Rows::Filled && records == 0) {
    state.SkipWithError("the reply was read without records");
    return;
  }
  state.counters["body_MiB"] = body / kMiB;
  state.counters["peak_MiB"] = peak / kMiB;
  state.counters["peak_over_body"] = peak / body;
  state.counters["records"] = static_cast<double>(records);
  state.counters["result_err"] = err;
}

using Heard = std::function<void(size_t, int32_t)>;

void BM_LargeBookSearchReply(benchmark::State& state) {
  RunLargeReply<BookMainStructure>(
      state, "searchbooklist", R"({"result":{"err":0,"msg":""},"booklist":{"last_page":1,"total":1,"data":[)", "]}}",
      [](Heard heard) {
        ShopRequests::ReqSearchBookList(
            "별빛", "30", "1", [heard](const BookMainInfo_Ack& a) { heard(a.booklist.data.size(), a.result.err); },
            [heard](const Http_Ack_Error& e) { heard(0, e.result_code); });
      });
}

void BM_LargeWidgetItemListReply(benchmark::State& state) {
  RunLargeReply<BuyItemStructure>(
      state, "world/item/buylist", R"({"result":{"err":0,"msg":""},"itemList":[)", "]}", [](Heard heard) {
        WorldManageRequests::ReqWorldBuyItemList(
            "widget", 7, [heard](const BuyItemList_Ack& a) { heard(a.itemList.size(), a.result.err); },
            [heard](const Http_Ack_Error& e) { heard(0, e.result_code); });
      });
}

void BM_LargeWorldSearchReply(benchmark::State& state) {
  RunLargeReply<WorldViewStructure>(
      state, "searchworld", R"({"result":{"err":0,"msg":""},"title":{"last_page":1,"total":1,"data":[)", "]}}",
      [](Heard heard) {
        ShopRequests::ReqSearchWorld(
            "별빛", "30", "1", [heard](const WorldSearchList_Ack& a) { heard(a.title.data.size(), a.result.err); },
            [heard](const Http_Ack_Error& e) { heard(0, e.result_code); });
      });
}

void BM_LargeNickNameSearchReply(benchmark::State& state) {
  RunLargeReply<AuthorInfoStructure>(
      state, "searchnicknm", R"({"result":{"err":0,"msg":""},"user":{"last_page":1,"total":1,"data":[)", "]}}",
      [](Heard heard) {
        ShopRequests::ReqSearchNickName(
            "별빛", "30", "1", [heard](const AuthorInfoList_Ack& a) { heard(a.user.data.size(), a.result.err); },
            [heard](const Http_Ack_Error& e) { heard(0, e.result_code); });
      });
}

// Body sizes in MiB, then the rows (0 filled, 1 empty).
void LargeReplyCases(benchmark::internal::Benchmark* b) {
  b->ArgNames({"MiB", "empty_rows"})->ArgsProduct({{1, 7}, {0, 1}})->Iterations(1)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_LargeBookSearchReply)->Apply(LargeReplyCases);
BENCHMARK(BM_LargeWidgetItemListReply)->Apply(LargeReplyCases);
BENCHMARK(BM_LargeWorldSearchReply)->Apply(LargeReplyCases);
BENCHMARK(BM_LargeNickNameSearchReply)->Apply(LargeReplyCases);

}  // namespace
