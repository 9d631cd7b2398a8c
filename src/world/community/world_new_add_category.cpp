#include "world/community/world_new_add_category.h"

#include "content/texts/txt_mgr.h"

namespace {

// The kinds a new world starts with, by key, with their names as the title keys spell them.
struct DefaultKind {
  int32_t key;
  const char* name;
};
constexpr DefaultKind kDefaultKinds[] = {{2, "Character"}, {3, "Place"}, {4, "Event"}};

}  // namespace

WorldNewAddCategory WorldNewAddCategory::Default(int32_t catalogKey) {
  WorldNewAddCategory category;
  category.sendDataWorldCatalogKey = catalogKey;
  for (const DefaultKind& kind : kDefaultKinds)
    if (kind.key == catalogKey) category.sendDataWorldCategoryTitle = TxtMgr::Get(std::string("Category_") + kind.name);
  return category;
}
