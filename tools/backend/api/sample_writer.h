#pragma once

// The sample Normal writer's books, seeded into the book store: enough for the book pick screen to page through,
// with a book that leads elsewhere, an adult one, one with its own published chapter, one with a chapter left
// unfinished, one linked to its world's entries (world 301, whose entries are in world_entry_samples.h), and one book
// for each paid-serialisation status (3007 may apply, 3008 under review, 3009 accepted, 3010 rejected, 3011 rejected
// but free to apply again). Every book is of the genre kGenreKey, so that the world's and the genre's lists page past
// 30 too; one of them (3029) is restricted. Every book but the unfinished one has a chapter out for readers, so that
// the writer's profile pages its novels past a first page of 30.

#include <string>

#include "backend/stores/account.h"
#include "backend/stores/book_store.h"

namespace backend::sample_writer {

inline constexpr int kBooks = 32;
inline constexpr int kWorldKey = 301;
inline constexpr int kGenreKey = 2;
inline constexpr int kRestrictedIndex = 28;

void SeedBooks(const Account& writer, BookStore::State& state);
// The cover picture of the book at that place of the shelf, from 0.
std::string CoverOf(int index);

}  // namespace backend::sample_writer
