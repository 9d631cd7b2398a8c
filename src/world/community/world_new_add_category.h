#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
struct Texture;
}

// One category to add with a new world.
struct WorldNewAddCategory {
  // The category's kind key; -1 in a new record.
  int32_t sendDataWorldCatalogKey = -1;
  std::string sendDataWorldCategoryTitle;
  std::string sendDataWorldCategoryListTitle;
  std::string sendDataWorldCategoryContent;
  std::string sendDataWorldCategoryIntro;
  std::string sendDataWorldCategoryImageUrl;
  std::string sendDataWorldCategoryImagePath;
  std::shared_ptr<platform::Texture> sendDataWorldImage;

  // The empty category of a kind a new world starts with: its title is the text of "Category_<kind name>".
  // Only the character, place and event kinds (2, 3, 4) have one; other keys give a record without a title.
  static WorldNewAddCategory Default(int32_t catalogKey);
};
