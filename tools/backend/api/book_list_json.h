#pragma once

#include "backend/api/api_support.h"
#include "backend/stores/account.h"
#include "backend/stores/book_store.h"

namespace backend::api {

// A written book as the book lists show it (home, the writer's own list, a writer's profile).
Json BookListJson(const BookStore::State& state, const BookStore::Book& book, const Account& writer);
// True once one of the book's chapters is out for readers.
bool IsPublished(const BookStore::State& state, const BookStore::Book& book);

}  // namespace backend::api
