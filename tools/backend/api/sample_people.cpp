/*
 * Answers, by exact nickname, with an account record for a person shown in the samples. The first
 * call to either public function builds one table, from the JSON file and then from the reading
 * library's books; later calls only read it, so an edited file takes effect after a restart.
 * Callers get a copy of the record, and blocked nicknames are kept in a separate set.
 */
#include "backend/api/sample_people.h"

#include <algorithm>
#include <map>
#include <set>

#include "backend/api/api_support.h"
#include "backend/api/fixture_store.h"
#include "backend/api/reading_library.h"

namespace backend {
namespace {

constexpr int kNormalWriter = 1;

using api::IntOf;

using api::TextOf;

// The people of fixtures/sample_people.json and the reading library's writers.
class People {
 public:
  People() {
    const api::Json file = FixtureStore::ParseFile(FixtureStore::DefaultFolder().parent_path() / "sample_people.json");
    if (file.is_object() && file.contains("people") && file["people"].is_array()) {
      for (const api::Json& record : file["people"]) {
        if (!record.is_object()) continue;
        Account person;
        person.nickname = TextOf(record, "nick_nm");
        if (person.nickname.empty()) continue;
        person.userKey = IntOf(record, "user_key");
        // A level of 0 or less in the record is raised to 1.
        person.level = std::max(1, IntOf(record, "lv"));
        person.profileUrl = TextOf(record, "profile_url");
        person.writerType = IntOf(record, "writer") ? kNormalWriter : 0;
        if (IntOf(record, "user_block_type") != 0) blocked_.insert(person.nickname);
        // The first record of a nickname wins. The map's key is copied before the record is moved
        // from, because a pair initialises its first member before its second.
        people_.emplace(person.nickname, std::move(person));
      }
    }
    for (const reading::SampleBook& book : reading::Books()) {
      Account writer;
      writer.nickname = book.writer;
      writer.userKey = book.writerKey;
      writer.level = book.writerLevel;
      writer.writerType = kNormalWriter;
      // Leaves a person already read from the file unchanged, and a writer of several books keeps
      // the level given by the first one.
      people_.emplace(writer.nickname, std::move(writer));
    }
  }
  std::optional<Account> Find(const std::string& nickname) const {
    auto it = people_.find(nickname);
    if (it == people_.end()) return std::nullopt;
    return it->second;
  }
  bool Blocked(const std::string& nickname) const { return blocked_.count(nickname) != 0; }

 private:
  std::map<std::string, Account> people_;
  std::set<std::string> blocked_;
};

const People& AllPeople() {
  static const People people;
  return people;
}

}  // namespace

std::optional<Account> SamplePerson(const std::string& nickname) { return AllPeople().Find(nickname); }

bool SamplePersonIsBlocked(const std::string& nickname) { return AllPeople().Blocked(nickname); }

}  // namespace backend
