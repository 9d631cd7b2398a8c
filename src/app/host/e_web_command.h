#pragma once

// The commands a web view is opened with; each decides the page's user agent, its per-frame script
// and which page messages become results.
enum class EWebCommand {
  Nothing = 0,
  CheckURL = 1,
  CheckInputGet = 2,
  CheckInputPost = 3,
  CheckText = 4,
  SocialLogin = 5,
  SocialLogin_With_Custom_UA = 6,
  SocialLogin_Kakao = 7,
  SocialLogin_Naver = 8,
  TossPurchase = 9,
  Setting = 10,
  PassAuth = 11,
  Viewer = 12,
  Empty = 13,
};
