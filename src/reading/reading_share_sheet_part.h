#pragma once

#include <memory>

#include "platform/device/share_sheet.h"
#include "platform/runtime/runtime.h"

// The phone's share sheet as the reading screens reach it: this machine's own until a test sets a scripted one.
struct ReadingShareSheetPart {
  explicit ReadingShareSheetPart(platform::Runtime&) {}
  std::unique_ptr<platform::ShareSheet> sheet = std::make_unique<platform::LocalShareSheet>();

  static platform::ShareSheet& Sheet() { return *platform::Runtime::Instance().Part<ReadingShareSheetPart>().sheet; }
  static void Set(std::unique_ptr<platform::ShareSheet> sheet) {
    platform::Runtime::Instance().Part<ReadingShareSheetPart>().sheet = std::move(sheet);
  }
};
