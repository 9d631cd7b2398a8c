#pragma once

#include <vector>

#include "backend/api/api_support.h"
#include "backend/stores/account.h"
#include "backend/stores/book_store.h"

namespace backend::api {

// A written book as the book lists show it (home, the writer's own list, a writer's profile).
Json BookListJson(const BookStore::State& state, const BookStore::Book& book, const Account& writer);
// A book of the library as the lists of a world, a genre or its writer show it, whoever wrote it: the writer as
// readers know them, taken when the book was made.
Json LibraryBookJson(const BookStore::State& state, const BookStore::Book& book);
// The books of the library that keep, newest first.
template <class Keep>
std::vector<Json> LibraryBooks(const BookStore::State& state, Keep keep) {
  std::vector<Json> listed;
  for (auto it = state.books.rbegin(); it != state.books.rend(); ++it)
    if (keep(it->second)) listed.push_back(LibraryBookJson(state, it->second));
  return listed;
}
// True once one of the book's chapters is out for readers.
bool IsPublished(const BookStore::State& state, const BookStore::Book& book);

}  // namespace backend::api
