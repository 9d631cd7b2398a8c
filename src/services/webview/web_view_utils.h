#pragma once

namespace platform {
class RectTransform;
}

// Screen-pixel margins of a rect, as the native web view takes them.
class WebViewUtils {
 public:
  struct Margins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    Margins() = default;
    Margins(int left, int top, int right, int bottom) : Left(left), Top(top), Right(right), Bottom(bottom) {}
    friend bool operator==(const Margins&, const Margins&) = default;
  };

  // The distances of the rect's corners from the screen's edges, through the camera of the canvas
  // above it (straight pixels on a canvas drawn onto the screen); each truncated toward zero.
  static Margins ToMargins(const platform::RectTransform& rect);
};
