#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/messages/world_home_messages.h"

class IGame;

// What adding a page to an existing category starts from: its world and category, the category's kind and name,
// the user's role there and whether the world publishes members' pages at once.
struct PageAddRequest {
  int32_t worldKey = 0;
  int32_t worldListKey = 0;
  int32_t categoryKey = 0;
  std::string categoryTitle;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  bool isAutoAdd = false;
};

// Opens the editor of a new page in an existing category: the character editor for the character category, the
// world-building editor for any other. The folder that owns the editors fills the opener in at start-up; without
// one nothing opens and the reason is logged.
class PageAddOpener {
 public:
  using Opener = std::function<void(IGame&, const PageAddRequest&)>;

  static void Set(Opener opener);
  static bool Open(IGame& game, const PageAddRequest& request);
};
