#pragma once

// The `err` codes of the studio routes where the client names none; the backend's own choice.
namespace backend::result::studio {

inline constexpr int kNoBook = 110;        // no such book, or one the user may not change
inline constexpr int kNoChapter = 111;     // no such chapter, or one the user may not change
inline constexpr int kNoWorld = 112;       // no such world category
inline constexpr int kAlreadyVoted = 150;  // "studio/characterlikeadd"
inline constexpr int kNotLinked = 151;     // "studio/characterlikeadd": the entry is not linked to the chapter

}  // namespace backend::result::studio
