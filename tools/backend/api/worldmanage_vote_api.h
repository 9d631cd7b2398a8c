#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/api_support.h"
#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/world_store.h"

namespace backend {

// The vote widget: votes made by a world's owner, their options, casting and cancelling, and who
// voted for an option. Starts with the sample votes of the sample world: a single-choice one and a
// several-choice one whose first option has 40 voters. A single-choice vote takes one option per
// voter; only whoever may lay out the world's home (its owner) ends or deletes its votes.
class WorldManageVoteApi {
 public:
  WorldManageVoteApi(AccountStore& accounts, WorldStore& worlds);
  void Register(RouteTable& routes);

  static constexpr size_t kMaxOptions = 10;
  static constexpr size_t kMaxTitleCharacters = 100;
  // "yyyy-MM-dd HH:mm:ss" with a plausible date and time.
  static bool IsDateTime(const std::string& text);

 private:
  struct Voter {
    int userKey = 0;
    std::string nickname;
    std::string profileUrl;
  };
  struct Option {
    int key = 0;
    std::string content;
    std::string property;
    int sort = 0;
    std::vector<Voter> voters;  // latest first
  };
  struct Vote {
    int key = 0;
    int worldKey = 0;
    std::string title;
    std::string property;
    std::string endDt;
    std::vector<Option> options;
    bool sample = false;
  };
  // Whether the vote is one of the world's: the sample votes also stand on the sample world's home pages.
  static bool BelongsTo(const Vote& vote, int worldKey);

  Reply SubjectAdd(const RecordedRequest& request, const Account& account);
  Reply ItemAdd(const RecordedRequest& request, const Account& account);
  Reply Remove(const RecordedRequest& request, const Account& account);
  Reply End(const RecordedRequest& request, const Account& account);
  Reply Info(const RecordedRequest& request, int viewerUserKey);
  Reply Cast(const RecordedRequest& request, const Account& account);
  Reply Cancel(const RecordedRequest& request, const Account& account);
  Reply UserList(const RecordedRequest& request, const Account& account);

  void SeedLocked();
  // One sample vote from its sample reply; its options take their voters from the sample voters. Call locked.
  void SeedVoteLocked(const std::string& path, const std::vector<api::Json>& voters);
  // The refusal of an end or delete for a user who may not lay out the world; nothing for its owner.
  std::optional<Reply> RefusedToOthers(int worldKey, const Account& account);
  // Whether the vote's property lets a voter choose several options.
  static bool AllowsSeveral(const Vote& vote);
  // The vote of the request's world and vote key; null when there is none. Call locked.
  Vote* FindVoteLocked(const RecordedRequest& request);
  // The option of a key with its vote; nulls when there is none. Call locked.
  std::pair<Vote*, Option*> FindOptionLocked(int optionKey);
  static bool IsClosed(const Vote& vote);
  static api::Json VoteJson(const Vote& vote);
  static api::Json OptionJson(const Vote& vote, const Option& option, int viewerUserKey);

  AccountStore& accounts_;
  WorldStore& worldStore_;

  std::mutex mutex_;
  bool seeded_ = false;
  std::map<int, Vote> votes_;
  int nextVoteKey_ = 101;
  int nextOptionKey_ = 501;
};

}  // namespace backend
