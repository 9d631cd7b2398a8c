#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/json/message_fields.h"

struct ConfigColor : msg::Record {
  float r = 0, g = 0, b = 0, a = 0;
  LD_FIELDS(msg::Record, r, g, b, a)
};

struct ConfigPosition : msg::Record {
  float x = 0, y = 0, z = 0;
  LD_FIELDS(msg::Record, x, y, z)
};

// The notice shown by a promotion popup.
struct NoticePopupData : msg::Record {
  std::string title;
  std::string img_url;
  std::string link_url;
  bool is_btn_on_img = false;
  std::string txt_btnBottom;
  ConfigColor color_btnBottom;
  ConfigPosition position_btnOnImg;
  LD_FIELDS(msg::Record, title, img_url, link_url, is_btn_on_img, txt_btnBottom, color_btnBottom, position_btnOnImg)
};

// A promotion popup of the main screen.
struct Promotion : msg::Record {
  int32_t key = 0;
  bool is_show = false;
  std::string img_url;
  int32_t action_type = 0;
  std::string link_url;
  int32_t path_key = 0;
  int32_t world_key = 0;
  NoticePopupData notice_data;
  LD_FIELDS(msg::Record, key, is_show, img_url, action_type, link_url, path_key, world_key, notice_data)
};

struct PromotionList : msg::Record {
  std::vector<Promotion> data;
  LD_FIELDS(msg::Record, data)

  static PromotionList ToDefault() { return {}; }
};

struct ContentsConfigValues : msg::Record {
  bool isCheckBeforeWithdraw = false;
  bool isShowEnergy = false;
  bool isShowAds = false;
  bool isShowAdsAllReward = false;
  bool isShowAdsGoogleReward = false;
  bool isShowAdsUnityReward = false;
  bool isShowAdsGoogleNative = false;
  bool isShowAdsUnityNative = false;
  bool isUnityTestAds = false;
  bool isGoogleTestAds = false;
  int32_t firebaseTopicAdditionCode = 0;
  int32_t er_ai = 0;
  int32_t crt_ai = 0;
  int32_t ai_image_cost = 0;
  int32_t ai_image_cost_free = 0;
  int32_t ai_image_cost_retry = 0;
  int32_t ai_image_cost_retry_free = 0;
  int32_t networkTimeOut = 0;
  int32_t editorImgHeightMax = 0;
  LD_FIELDS(msg::Record, isCheckBeforeWithdraw, isShowEnergy, isShowAds, isShowAdsAllReward, isShowAdsGoogleReward,
            isShowAdsUnityReward, isShowAdsGoogleNative, isShowAdsUnityNative, isUnityTestAds, isGoogleTestAds,
            firebaseTopicAdditionCode, er_ai, crt_ai, ai_image_cost, ai_image_cost_free, ai_image_cost_retry,
            ai_image_cost_retry_free, networkTimeOut, editorImgHeightMax)
};

// The contents configuration of a server target: advertising switches, energy costs, the push-topic code,
// the REST time-out and the promotions of the main screen.
class ContentsConfig : public msg::Record {
 public:
  PromotionList promotions;
  ContentsConfigValues config;
  LD_FIELDS(msg::Record, promotions, config)

  // Every feature off and every cost 0.
  static ContentsConfig ToDefault() { return {}; }
  // The document of a server target under the content-storage base: Live has no suffix, Local shares QA's "_qa",
  // every other target is "_" and its name in lower case.
  static std::string Address(const std::string& storageBase, int32_t target);
  // Nothing when the document cannot be mapped onto the record (the reason goes to error).
  static platform::Result<ContentsConfig> Parse(std::string_view text);
};
