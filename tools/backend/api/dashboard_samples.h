#pragma once

// The sample writer's dashboard samples, on one book of their shelf (kBookIndex, from the oldest): 30 reader
// messages in all, 31 published chapters each rated by sample readers (the first averages 4.25, the second 4.255),
// chapters spread over the story stages with their reads, and a planned last chapter.

#include "backend/stores/book_store.h"

namespace backend::dashboard_samples {

inline constexpr int kBookIndex = 11;
inline constexpr int kMessages = 30;
inline constexpr int kRatedChapters = 31;
inline constexpr int kPlannedChapters = 40;

void Seed(int writerKey, BookStore::State& state);

}  // namespace backend::dashboard_samples
