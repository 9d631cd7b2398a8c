#include "app/controls/native_ad_agent.h"

NativeAdAgents& NativeAdAgents::Shared() {
  static NativeAdAgents shared;
  return shared;
}
