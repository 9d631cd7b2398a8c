/*
 * Looks up how the first page of a home module is loaded, from a constant table keyed by module
 * kind. A lookup scans the rows in order and returns a copy, adjusted for the one kind whose page
 * size depends on the category.
 */
#include "home/home_module_kind.h"

#include <array>

namespace {

using R = eHomeModuleRequest;
using K = eHomeModule;

// Each row gives the kind, its request, the first page's number and its size. A kind may appear
// only once, since the lookup stops at the first match.
constexpr std::array kKinds{
    HomeModuleKind{K::Banner, R::Banner, 1, 20},
    HomeModuleKind{K::Guide, R::Guide, 1, 10},
    HomeModuleKind{K::WriterList, R::WriterList, 1, 10},
    HomeModuleKind{K::WorldList_Represent, R::WorldList, 1, 2},
    HomeModuleKind{K::WorldList_Admin_WorldHome, R::WorldList, 1, 10},
    HomeModuleKind{K::WorldList_Recommand, R::RecommendWorldList, 1, 5},
    HomeModuleKind{K::WorldList_TopLevel, R::WorldList, 1, 10},
    HomeModuleKind{K::StoryList_Updated, R::BookList, 1, 10},
    HomeModuleKind{K::StoryList_Admin_Sort, R::BookList, 1, 10},
    HomeModuleKind{K::WorldStory_Represent_Latest, R::BookList, 1, 18},
    HomeModuleKind{K::StoryList_Recommend, R::NoRequest, 1, 0},
    HomeModuleKind{K::StoryList_Genre, R::BookListByGenre, 1, 27},
    HomeModuleKind{K::WorldDetail_Represent_Latest, R::WorldDetailList, 1, 12},
    HomeModuleKind{K::WorldDetail_Popular_Character_1, R::PopularCharacterList, 1, 10},
    HomeModuleKind{K::WorldDetail_Popular_Character_2, R::PopularCharacterList, 1, 10},
    HomeModuleKind{K::PopularWriter_1, R::PopularWriterList, 1, 10},
    HomeModuleKind{K::PopularWriter_2, R::PopularWriterList, 1, 10},
    HomeModuleKind{K::WorldTalk_Represent_Latest, R::WorldTalkLatest, 1, 1},
    HomeModuleKind{K::WorldList_TopPoint, R::WorldList, 1, 10},
    HomeModuleKind{K::WorldList_Updated_Detail, R::WorldList, 1, 10},
};

constexpr int kPickRepresentWorlds = 5;

}  // namespace

std::optional<HomeModuleKind> FindHomeModuleKind(int hmodule_key, int home_category_key) {
  // Taken by value so that the page size can be changed for this caller while the table stays
  // constant.
  for (HomeModuleKind row : kKinds) {
    if (static_cast<int>(row.kind) != hmodule_key) continue;
    // Kind 33 in category 4 leaves with a page size of 5; in category 1 it keeps the 2 from its
    // row.
    if (row.kind == K::WorldList_Represent && home_category_key == kPickHomeCategoryKey)
      row.paginate = kPickRepresentWorlds;
    return row;
  }
  return std::nullopt;
}
