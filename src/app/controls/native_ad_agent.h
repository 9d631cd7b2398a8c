#pragma once

#include <functional>
#include <string>

#include "content/assets/ad_unit_settings.h"

namespace platform {
class MobileAds;
}

// The ads agent as a native ad cell sees it. The agent is a service above the view framework.
class INativeAdAgent {
 public:
  virtual ~INativeAdAgent() = default;
  virtual bool IsInitialized() const = 0;
  virtual bool IsShowAdsGoogleNative() const = 0;
  virtual const AdUnitSettings& Units() const = 0;
  virtual platform::MobileAds& Ads() = 0;
};

// How native ad cells reach the ads agent; the agent fills it in when the client starts. Unfilled, there are no
// native ads.
struct NativeAdAgents {
  // Native ads exist on the phone platforms only.
  bool nativeAdsExist = false;
  // The single agent, made when there is none; null when there is none to be had.
  std::function<INativeAdAgent*()> instance;
  // The next native unit of the rotation.
  std::function<std::string()> getUnit;
  // A destroyed cell gives back the unit it took.
  std::function<void(const std::string&)> returnUnit;

  static NativeAdAgents& Instance();
};
