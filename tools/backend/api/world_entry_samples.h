#pragma once

// The world-building entries of the sample worlds that the studio's plot routes offer for linking: world 301, the
// sample writer's world, with Character, Custom, Place and Event categories (the Character one over a page of 20
// entries, some entries without a picture), a small world 302 of one category, and the worlds 303 to 323, each with a
// Character and a Custom category. The sample writers take part in all of them: the novel wizard lists them
// (SampleEntryWorlds).

#include <vector>

namespace backend {

struct SampleWorldEntry {
  int detailKey;
  const char* title;
  const char* intro;
  const char* image;  // empty: the entry has no picture
};

struct SampleWorldCategory {
  int worldKey;
  int worldListKey;
  int catalogKey;  // the category's kind: Custom 0, Character 2, Place 3, Event 4
  int entryKind;   // the kind of its entries; a Custom category's entries may be characters (2) or its own (0)
  const char* title;
  std::vector<SampleWorldEntry> entries;
};

// A world of the entries below, as the world lists show it.
struct SampleEntryWorld {
  int worldKey;
  const char* title;
  const char* content;
  const char* image;
};

// The worlds of the entries, in the order the novel wizard lists them.
const std::vector<SampleEntryWorld>& SampleEntryWorlds();
// Every sample category, in the order a world lists them.
const std::vector<SampleWorldCategory>& SampleWorldCategories();
// nullptr when no sample world has that category.
const SampleWorldCategory* FindSampleWorldCategory(int worldListKey);

}  // namespace backend
