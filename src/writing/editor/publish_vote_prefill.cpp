/*
 * Builds the scripts that tell the note page about a vote from the backend's reply. From adds up
 * the votes, takes the title and end from the first option and a colour and text from each of the
 * first two, and writes them as one call. SplitEnd and ColorOf are its pure helpers and give empty
 * strings for what is missing.
 */
#include "writing/editor/publish_vote_prefill.h"

#include <nlohmann/json.hpp>

#include "net/messages/book_writing_messages.h"
#include "services/webview/web_script.h"

std::pair<std::string, std::string> PublishVotePrefill::SplitEnd(const std::string& end_dt) {
  // Without a blank this is npos, and substr then takes the whole string as the date.
  const size_t blank = end_dt.find(' ');
  std::string date = end_dt.substr(0, blank);
  std::string time;
  if (blank != std::string::npos) {
    time = end_dt.substr(blank + 1);
    if (const size_t next = time.find(' '); next != std::string::npos) time.resize(next);
  }
  // Only the seconds go: a whole hour keeps its minutes ("14:00:00" is "14:00").
  const size_t minutes = time.find(':');
  // Cuts at the second colon: in "14:00:00" the colons are at 2 and 5, so five characters stay.
  // "09:30" has no second colon and stays whole.
  if (minutes != std::string::npos)
    if (const size_t seconds = time.find(':', minutes + 1); seconds != std::string::npos) time.resize(seconds);
  return {std::move(date), std::move(time)};
}

std::string PublishVotePrefill::ColorOf(const std::string& property) {
  // With exceptions off, broken JSON gives a discarded value, which is no object and so ends in
  // the empty colour below.
  const nlohmann::json parsed = nlohmann::json::parse(property, nullptr, false);
  if (!parsed.is_object()) return {};
  const auto color = parsed.find("color");
  if (color == parsed.end() || !color->is_string()) return {};
  return color->get<std::string>();
}

PublishVotePrefill PublishVotePrefill::From(const GetVote_Ack& ack) {
  PublishVotePrefill prefill;
  if (!ack.votes.empty()) {
    prefill.isVoteRegistered = true;
    for (const VoteInfoStructure& option : ack.votes) prefill.voteCnt += option.vote_cnt;
    // The page holds two options; a third is not shown.
    static const VoteInfoStructure kNone;
    // Both are references: kNone is static and outlives the call, and stands in with empty texts
    // when there is one option.
    const VoteInfoStructure& first = ack.votes[0];
    const VoteInfoStructure& second = ack.votes.size() > 1 ? ack.votes[1] : kNone;
    const auto [date, time] = SplitEnd(first.end_dt);
    using Q = WebScript;
    prefill.setVote = WebScript::Call(
        "setVote", {Q::Quoted(first.title), Q::Quoted(date), Q::Quoted(time), Q::Quoted(ColorOf(first.property)),
                    Q::Quoted(ColorOf(second.property)), Q::Quoted(first.content), Q::Quoted(second.content)});
  }
  // A vote that nobody has voted in can still change, so the count decides and not the
  // registration alone.
  const bool fixed = prefill.isVoteRegistered && prefill.voteCnt > 0;
  prefill.setVoteStatus = fixed ? "setVoteStatus(1)" : "setVoteStatus(0)";
  return prefill;
}
