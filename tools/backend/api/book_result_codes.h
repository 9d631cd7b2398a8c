#pragma once

// The `err` codes of the book routes where the client names none; the backend's own choice.
namespace backend::result::book {

inline constexpr int kNoBook = 40;         // no such book, or not the user's
inline constexpr int kNoChapter = 41;      // no such chapter, or not in the user's book
inline constexpr int kBookNameTaken = 42;  // "booknmcheck", "booknmedit"
inline constexpr int kAlreadyVoted = 43;   // "vote"
inline constexpr int kNoVote = 44;         // "vote": the chapter has no vote, or no such option
inline constexpr int kMediaFull = 45;      // "uploadMedia": the chapter's media capacity is used up
inline constexpr int kVoteExists = 46;     // "votereg": a chapter's vote is fixed once somebody voted
inline constexpr int kNoSpend = 47;        // "quib/restore": no such spend of the user's, or refunded already
inline constexpr int kNoWhisper = 48;      // "studio/whisper/userblock"
inline constexpr int kNoDraft = 49;        // "deleteTemporaryChapter": a published chapter keeps no temporary version

}  // namespace backend::result::book
