// What the world home and its category list show of a world the creation wizard made.
#include <string>

#include "backend/api/world_api.h"
#include "backend/api/world_support.h"

namespace backend {

using world::kCategoryFactor;
using world::Sample;

// Rebuilds a world's categories and tags from what the store holds, so calling it again replaces
// them instead of adding more.
void WorldApi::WizardPartsLocked(World& world, const WorldStore::World& stored) {
  world.categories.clear();
  int n = 1;
  for (const WorldStore::World::AddedCategory& added : stored.addedCategories) {
    Json category;
    category["num"] = n;
    // The boards divide this key by kCategoryFactor to get the world back, so n must stay below
    // that factor.
    category["world_list_key"] = world.worldKey * kCategoryFactor + n;
    category["catalog_key"] = added.catalogKey;
    category["title"] = added.title;
    category["sort"] = n;
    category["img_url"] = added.imgUrl;
    world.categories.push_back(std::move(category));
    ++n;
  }
  world.tags = Json::array();
  const Json names = Sample("worldtaglist")["tag_list"];
  for (int key : stored.tags) {
    for (const Json& tag : names) {
      // A stored tag key that the sample list lacks ends up with no tag.
      if (tag.value("c_world_tag_key", 0) != key) continue;
      world.tags.push_back(Json{{"c_world_tag_key", key}, {"tag", tag.value("tag_nm", "")}});
      break;
    }
  }
}

}  // namespace backend
