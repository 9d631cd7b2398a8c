/*
 * Checks the two helpers on their own and then From as a whole, by comparing the finished scripts
 * as text. The exact strings pin the order of the arguments, the quoting and the status number,
 * because the page receives nothing but those strings. The replies are built in memory with
 * Option, so no network is needed.
 */
#include "writing/editor/publish_vote_prefill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/messages/book_writing_messages.h"

// What the note page is told of a chapter's vote: the "setVote" call with its seven arguments and the vote
// status, from the "getvote" reply.
namespace {

// Builds one option of a reply. Tests give the title and end on the first option, as From reads
// them from there and ignores them on later ones.
VoteInfoStructure Option(std::string title, std::string content, std::string property, int votes, std::string end_dt) {
  VoteInfoStructure option;
  option.title = std::move(title);
  option.content = std::move(content);
  option.property = std::move(property);
  option.vote_cnt = votes;
  option.end_dt = std::move(end_dt);
  return option;
}

// Covers each branch of SplitEnd: both colons, a single colon, no blank, and an empty string.
TEST(PublishVotePrefill, SplitsTheEndDroppingOnlyTheSeconds) {
  struct Case {
    const char* end_dt;
    const char* date;
    const char* time;
  } cases[] = {
      {"2027-01-05 14:00:00", "2027-01-05", "14:00"},  // a whole hour keeps its minutes
      {"2027-01-05 00:00:00", "2027-01-05", "00:00"},
      {"2027-01-05 09:30:00", "2027-01-05", "09:30"},
      {"2027-01-05 09:30", "2027-01-05", "09:30"},  // no seconds to drop
      {"2027-01-05", "2027-01-05", ""},
      {"", "", ""},
  };
  // The input is streamed as the label, since these cases have no names.
  for (const Case& c : cases) {
    const auto [date, time] = PublishVotePrefill::SplitEnd(c.end_dt);
    EXPECT_EQ(date, c.date) << c.end_dt;
    EXPECT_EQ(time, c.time) << c.end_dt;
  }
}

TEST(PublishVotePrefill, ReadsTheColourOfAnOptionsProperty) {
  EXPECT_EQ(PublishVotePrefill::ColorOf(R"({"color":"#FF6B6B"})"), "#FF6B6B");
  // Each of these ends in an empty colour for its own reason: "" and "{" do not parse, "[]" and
  // the bare string are valid JSON but no objects, "{}" lacks the key, and 3 is no string.
  for (const char* property : {"", "{}", R"({"color":3})", "[]", "{", R"("#FF6B6B")"})
    EXPECT_EQ(PublishVotePrefill::ColorOf(property), "") << property;
}

// Two options without votes: the page gets the full call, while the status stays 0.
TEST(PublishVotePrefill, ARegisteredVoteFillsThePage) {
  GetVote_Ack ack;
  ack.votes = {Option("누구를 믿을까?", "서하", R"({"color":"#FF6B6B"})", 0, "2027-01-05 14:00:00"),
               Option("", "도윤's \"말\"", R"({"color":"#4D96FF"})", 0, "")};
  const PublishVotePrefill prefill = PublishVotePrefill::From(ack);
  EXPECT_TRUE(prefill.isVoteRegistered);
  EXPECT_EQ(prefill.voteCnt, 0);
  // An assertion, because the next check dereferences the optional.
  ASSERT_TRUE(prefill.setVote);
  // The apostrophe inside the second text comes out escaped, since the arguments stand in single
  // quotes; the double quotes need no escape.
  EXPECT_EQ(*prefill.setVote,
            "setVote('누구를 믿을까?', '2027-01-05', '14:00', '#FF6B6B', '#4D96FF', '서하', '도윤\\'s \"말\"')");
  EXPECT_EQ(prefill.setVoteStatus, "setVoteStatus(0)");
}

// Separates being registered from being fixed: {0, 0} is a registered vote with status 0. The case
// {1, 0, 4} totals 5, so the third option counts although its text is not sent to the page.
TEST(PublishVotePrefill, VoteStatusIsFixedOnlyOnceSomebodyVoted) {
  struct Case {
    const char* name;
    std::vector<int> votes;
    int total;
    const char* status;
  } cases[] = {
      {"no vote", {}, 0, "setVoteStatus(0)"},
      {"a vote nobody voted in", {0, 0}, 0, "setVoteStatus(0)"},
      {"votes cast", {2, 3}, 5, "setVoteStatus(1)"},
      {"three options, all counted", {1, 0, 4}, 5, "setVoteStatus(1)"},
  };
  for (const Case& c : cases) {
    GetVote_Ack ack;
    // The empty object gives no colour, which must not keep setVote from being written.
    for (int votes : c.votes) ack.votes.push_back(Option("질문", "답", "{}", votes, "2027-01-05 14:00:00"));
    const PublishVotePrefill prefill = PublishVotePrefill::From(ack);
    EXPECT_EQ(prefill.isVoteRegistered, !c.votes.empty()) << c.name;
    EXPECT_EQ(prefill.voteCnt, c.total) << c.name;
    EXPECT_EQ(prefill.setVote.has_value(), !c.votes.empty()) << c.name;
    EXPECT_EQ(prefill.setVoteStatus, c.status) << c.name;
  }
}

// The fifth and seventh arguments, the second colour and text, are empty but still present, so the
// call keeps its seven places.
TEST(PublishVotePrefill, ALoneOptionLeavesTheSecondEmpty) {
  GetVote_Ack ack;
  ack.votes = {Option("질문", "하나", R"({"color":"#111111"})", 0, "2027-01-05 14:00:00")};
  EXPECT_EQ(PublishVotePrefill::From(ack).setVote, "setVote('질문', '2027-01-05', '14:00', '#111111', '', '하나', '')");
}

}  // namespace
