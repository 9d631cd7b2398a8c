#pragma once

#include <optional>
#include <string>
#include <utility>

struct GetVote_Ack;

// What the note page is told of the chapter's vote once it has loaded: the vote itself when there is one
// ("setVote" with its title, end date and time, colours and texts) and whether it can still change.
struct PublishVotePrefill {
  bool isVoteRegistered = false;
  // Votes cast so far, over every option.
  int voteCnt = 0;
  // The "setVote(...)" call; none without a vote or when an argument cannot be written.
  std::optional<std::string> setVote;
  std::string setVoteStatus;

  static PublishVotePrefill From(const GetVote_Ack& ack);
  // The date and the time of "yyyy-MM-dd HH:mm:ss", the time without its seconds; both empty for "".
  static std::pair<std::string, std::string> SplitEnd(const std::string& end_dt);
  // The "color" of an option's property object; empty when it is missing or the property is no object.
  static std::string ColorOf(const std::string& property);
};
