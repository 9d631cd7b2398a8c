/*
 * Builds the sample account afresh on each call, taking its sign-in id from WebPages instead of
 * repeating it, so the two cannot drift apart.
 */
#include "backend/pages/sample_readers.h"

#include "backend/pages/web_pages.h"

namespace backend {

namespace {
constexpr int kKakaoReaderCoins = 1000;
constexpr int kKakaoReaderEnergy = 100;
}  // namespace

Account KakaoReaderAccount() {
  Account reader;
  reader.nickname = "카카오독자";
  reader.snsType = 1;
  reader.snsId = WebPages::SampleSnsId(*WebPages::FindProvider("kakao"));
  reader.coins = kKakaoReaderCoins;
  reader.energy = kKakaoReaderEnergy;
  return reader;
}

}  // namespace backend
