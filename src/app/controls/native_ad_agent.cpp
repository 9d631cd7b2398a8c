/*
 * Holds the one shared NativeAdAgents table, built on first use.
 */
#include "app/controls/native_ad_agent.h"

NativeAdAgents& NativeAdAgents::Instance() {
  static NativeAdAgents shared;
  return shared;
}
