/*
 * Makes up the worlds of a tag from the worldtagsearch fixture: the tag's count sets how many, and
 * titles and contents are reused in turn when they run out. An unlisted tag or a fixture without
 * texts gives an empty list. Nothing random enters, so pages cut from separate calls fit together.
 */
#include "backend/api/world_tag_samples.h"

#include <string>

#include "backend/api/fixture_store.h"

namespace backend {

namespace {
// Far above the store's own world keys.
constexpr int kFirstSampleWorldKey = 70000;
// Also the cap on a tag's worlds, which keeps key ranges apart: tag 43 has 74300 to 74399.
constexpr int kWorldsPerTag = 100;
}  // namespace

std::vector<api::Json> SampleTaggedWorlds(int tagKey) {
  const api::Json sample = FixtureStore::Shared().Reply("worldtagsearch");
  std::vector<api::Json> worlds;
  const api::Json& titles = sample.value("titles", api::Json::array());
  const api::Json& contents = sample.value("contents", api::Json::array());
  if (!titles.is_array() || titles.empty() || !contents.is_array() || contents.empty()) return worlds;
  for (const api::Json& tag : sample.value("tags", api::Json::array())) {
    if (tag.value("c_world_tag_key", 0) != tagKey) continue;
    const int count = tag.value("count", 0);
    for (int i = 0; i < count && i < kWorldsPerTag; ++i) {
      const auto at = static_cast<size_t>(i);
      api::Json w;
      w["world_key"] = kFirstSampleWorldKey + tagKey * kWorldsPerTag + i;
      w["original_type"] = 0;
      w["img_url"] = "thumbs/b2.png";
      w["lv"] = 1 + i % 10;
      w["title"] = titles[at % titles.size()].get<std::string>() + " " + std::to_string(i + 1);
      w["personal_type"] = 0;
      w["usercnt"] = 3 + i * 7 % 90;
      w["limitcnt"] = 200;
      w["content"] = contents[at % contents.size()];
      w["block_type"] = 0;
      worlds.push_back(std::move(w));
    }
  }
  return worlds;
}

}  // namespace backend
