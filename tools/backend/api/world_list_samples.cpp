/*
 * Makes up world lists for sample users without touching a store. One list takes its names and
 * texts from the sample entry worlds and passes through the same JSON maker as stored worlds; the
 * others are invented to an exact length, chosen by user key.
 */
#include "backend/api/world_list_samples.h"

#include <string>

#include "backend/api/world_entry_samples.h"
#include "backend/api/world_list_json.h"

namespace backend::api {

namespace {

constexpr int kFirstSampleKey = 7001;
const char* const kPlaces[] = {"바람의 언덕", "은하 정거장", "안개 항구", "달빛 골목", "초록 숲길", "별빛 서재"};

std::vector<Json> Worlds(int userKey, int count) {
  std::vector<Json> worlds;
  for (int i = 0; i < count; ++i) {
    // User 1234 and index 5 give 7001 + 3400 + 5 = 10406. Up to 100 worlds fit before the next
    // user's keys begin, and users with the same last two digits share keys.
    const int key = kFirstSampleKey + (userKey % 100) * 100 + i;
    Json w;
    w["world_key"] = key;
    w["title"] = std::string(kPlaces[i % std::size(kPlaces)]) + " " + std::to_string(i + 1) + "번지";
    w["img_url"] = "world/" + std::to_string(key) + ".png";
    w["original_type"] = 0;
    w["writer_logo_key"] = 0;
    w["logo_img_url"] = "";
    w["lv"] = 1 + i % 9;
    w["usercnt"] = 3 + i;
    w["limitcnt"] = 100;
    w["content"] = "함께 만들어 가는 " + std::to_string(i + 1) + "번째 이야기";
    w["create_dt"] = "2026-11-" + std::string(i < 9 ? "0" : "") + std::to_string(i % 28 + 1) + " 10:00:00";
    w["sort"] = key;
    w["exp"] = 100 * (i + 1);
    w["personal_type"] = 0;
    w["block_type"] = 0;
    worlds.push_back(std::move(w));
  }
  return worlds;
}

// The sample writer's own world and the worlds around it are older and busier than the made-up ones.
constexpr int kInvolvedLevel = 5;
constexpr int kInvolvedMembers = 24;

}  // namespace

std::vector<Json> InvolvedSampleWorlds() {
  std::vector<Json> worlds;
  int n = 0;
  for (const SampleEntryWorld& sample : SampleEntryWorlds()) {
    WorldStore::World w;
    w.worldKey = sample.worldKey;
    w.title = sample.title;
    w.content = sample.content;
    w.imgUrl = sample.image;
    // Levels go round from 5 to 8. The first world has 24 members and the 23rd has 90, within the
    // limit of 200.
    w.lv = kInvolvedLevel + n % 4;
    w.exp = w.lv * 1000;
    w.userCnt = kInvolvedMembers + n * 3;
    w.limitCnt = 200;
    w.createDt = "2026-10-" + std::string(n < 9 ? "0" : "") + std::to_string(n % 28 + 1) + " 09:00:00";
    worlds.push_back(WorldListJson(w));
    ++n;
  }
  return worlds;
}

// An empty list means a user known to have no worlds; nullopt means the key is none of the sample
// users, so the caller must tell the two apart.
std::optional<std::vector<Json>> SizedSampleWorlds(int userKey) {
  switch (userKey) {
    case kSampleUserOf29Worlds:
      return Worlds(userKey, 29);
    case kSampleUserOf30Worlds:
      return Worlds(userKey, 30);
    case kSampleUserOfNoWorlds:
      return std::vector<Json>{};
    default:
      return std::nullopt;
  }
}

}  // namespace backend::api
