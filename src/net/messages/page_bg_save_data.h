#pragma once

// A world home's background and theme settings, as the world's property text holds them, and the background
// address a page record keeps in bg_img_url.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/json/message_fields.h"

// The keys are written in exactly this order.
struct PageBgSaveData : msg::Record {
  // The catalogue row shown when no background is named.
  static constexpr int32_t kDefaultTableKey = 26;
  // A page background text names a catalogue row after this prefix.
  static constexpr std::string_view PREFIX_BG_TABLE_KEY = "/BG_TABLE_KEY/";

  // The common background's picture path under the image base; empty for a built-in picture.
  std::string url;
  // The built-in common background's catalogue row.
  int32_t tableKey = kDefaultTableKey;
  // Every page shows its own background; otherwise one common background lies behind all pages.
  bool isMultipleBg = false;
  // The theme's catalogue row; 0 when none is stored.
  int32_t themeKey = 0;
  LD_FIELDS(msg::Record, url, tableKey, isMultipleBg, themeKey)

  // Blank text gives the defaults; text that is no JSON object, or whose fields have the wrong types, is an error.
  static platform::Result<PageBgSaveData> Read(std::string_view property);
  // {"url":...,"tableKey":...,"isMultipleBg":...,"themeKey":...}
  std::string Write() const;

  // A page background text read as a picture path and a catalogue row: the prefix and an integer give no path and
  // that row; any other text is the whole path and row 0.
  struct Address {
    std::string url;
    int32_t tableKey = 0;
  };
  static Address ReadAddress(std::string_view text);
  // The picture path when it is not blank, else the prefix and the row.
  static std::string WriteAddress(const std::string& url, int32_t tableKey);
};

bool operator==(const PageBgSaveData& a, const PageBgSaveData& b);
