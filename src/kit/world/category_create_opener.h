#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/messages/world_home_messages.h"

class IGame;

// What the making of a new category starts from: its world, the user's role there, its name and kind.
struct CategoryCreateRequest {
  int32_t worldKey = 0;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  std::string title;
  int32_t categoryKey = 0;
  bool isAutoAdd = false;
};

// Opens the editor of a new category's first page. The folder that owns that editor fills the opener in at
// start-up; without one nothing opens and the reason is logged.
class CategoryCreateOpener {
 public:
  using Opener = std::function<void(IGame&, const CategoryCreateRequest&)>;

  static void Set(Opener opener);
  static bool Open(IGame& game, const CategoryCreateRequest& request);
};
