#pragma once

#include <optional>

#include "net/messages/home_module_messages.h"

// Which request loads a module kind; NoRequest kinds are shown at once from their record.
enum class eHomeModuleRequest {
  None,
  Banner,
  Guide,
  WriterList,
  WorldList,
  RecommendWorldList,
  BookList,
  BookListByGenre,
  WorldDetailList,
  PopularCharacterList,
  PopularWriterList,
  WorldTalkLatest,
  NoRequest,
};

// A loaded module kind: the request of its first page, and that page's number and size.
struct HomeModuleKind {
  eHomeModule kind = eHomeModule::Banner;
  eHomeModuleRequest request = eHomeModuleRequest::None;
  int page = 1;
  int paginate = 10;
};

// The represented worlds of the Pick tab's category come five at a time, elsewhere two.
inline constexpr int kPickHomeCategoryKey = 4;

// The row of a kind; none for kinds that are not loaded and for unknown kinds.
std::optional<HomeModuleKind> FindHomeModuleKind(int hmodule_key, int home_category_key);
