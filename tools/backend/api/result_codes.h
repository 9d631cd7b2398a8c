#pragma once

// The `err` codes the backend answers in `result`. Those the client tells apart keep the numbers it
// expects; the others are the backend's own choice.
namespace backend::result {

inline constexpr int kOk = 0;
inline constexpr int kNoSocialToken = 1;          // "snsgettoken": no sign-in waiting for that device
inline constexpr int kRegisterNicknameTaken = 2;  // "register", "register4"
inline constexpr int kNoAccount = 4;              // "login", "login2", "youuserinfo", "youbooklist1"
inline constexpr int kBadField = 5;               // a field is not a number, empty, malformed or out of range
inline constexpr int kAlreadyRewarded = 6;        // "rewardcoin": the account had this reward already
inline constexpr int kSignInNeeded = 7;           // a guest's like, vote or bookmark: no restart, only this code
inline constexpr int kSurveyAnswered = 2;         // "studio/survey/chapteradd": that question is answered
inline constexpr int kAccountExists = 19;         // "register", "register4"
inline constexpr int kCheckNicknameTaken = 21;    // "nicknmcheck"
inline constexpr int kPassFailed = 30;            // the verification page: the user was not verified
inline constexpr int kPassExpired = 31;           // the verification page: no such verification waits
inline constexpr int kBadVerifyKey = 98;          // "register4", "login2", "snsgettoken": wrong `snsauth`
inline constexpr int kNotEnoughEnergy = 1060;     // "ardeo/use"

// Codes that go with an HTTP status of the same number.
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotFound = 404;
inline constexpr int kMethodNotAllowed = 405;
inline constexpr int kServerError = 500;

}  // namespace backend::result
