#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/support_messages.h"

// A book's records with a grade-0 placeholder (the book's key and name, count 0) appended for every achievement
// kind of the table it has no record of, so that every book shows every kind.
void AddMissingAchievementKinds(std::vector<AchievementStructure>& records, int32_t bookKey, std::string bookName);
