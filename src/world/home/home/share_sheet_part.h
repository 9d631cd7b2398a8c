#pragma once

#include <memory>

#include "platform/device/share_sheet.h"
#include "platform/runtime/runtime.h"

// The phone's share sheet as the world screens reach it: this machine's own until a test sets a scripted one.
struct ShareSheetPart {
  explicit ShareSheetPart(platform::Runtime&) {}
  std::unique_ptr<platform::ShareSheet> sheet = std::make_unique<platform::LocalShareSheet>();

  static platform::ShareSheet& Sheet() { return *platform::Runtime::Instance().Part<ShareSheetPart>().sheet; }
  static void Set(std::unique_ptr<platform::ShareSheet> sheet) {
    platform::Runtime::Instance().Part<ShareSheetPart>().sheet = std::move(sheet);
  }
};
