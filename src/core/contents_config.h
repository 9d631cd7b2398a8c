#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A promotion popup of the main screen.
struct Promotion {
  int32_t key = 0;
  bool is_show = false;
  std::string img_url;
  int32_t action_type = 0;
  std::string link_url;
  int32_t path_key = 0;
  int32_t world_key = 0;
};

struct PromotionList {
  std::vector<Promotion> data;
};

struct ContentsConfigValues {
  bool isShowAds = false;
  bool isShowAdsAllReward = false;
  bool isShowAdsGoogleReward = false;
  bool isShowAdsUnityReward = false;
  bool isShowAdsGoogleNative = false;
  bool isShowAdsUnityNative = false;
  int32_t ai_image_cost = 0;
  int32_t ai_image_cost_free = 0;
  int32_t ai_image_cost_retry = 0;
  int32_t ai_image_cost_retry_free = 0;
};

// The contents configuration of the server target: feature flags and promotions.
class ContentsConfig {
 public:
  PromotionList promotions;
  ContentsConfigValues config;

  static ContentsConfig ToDefault() { return {}; }
};
