#pragma once

// The people the sample replies show (writers, commenters, members) who have no account here: their profiles open
// from what fixtures/sample_people.json says of them. Internal to the backend.

#include <optional>
#include <string>

#include "backend/stores/account.h"

namespace backend {

// The person of that nickname as an account record (key, nickname, level, picture, writer or not), or nullopt
// when no sample names them.
std::optional<Account> SamplePerson(const std::string& nickname);

// True for a sample person the service has blocked: the profile opens with the name dimmed.
bool SamplePersonIsBlocked(const std::string& nickname);

}  // namespace backend
