// Reading a 30-row list reply into its type.
#include <benchmark/benchmark.h>

#include <string>

#include "net/messages/default_ack.h"
#include "platform/json/json_reader.h"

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

}  // namespace
