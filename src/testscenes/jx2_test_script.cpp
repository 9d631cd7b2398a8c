/*
 * Searches an int array by halving and, for as long as its object lives in a scene, turns each
 * release of the A key into a PNG capture. Start logs the search result for every element first,
 * which leaves sourceArray sorted, and then starts the key routine. A capture passes through
 * camera, texture, PNG bytes and file, and the first step that fails ends it with an error the
 * routine logs.
 */
#include "testscenes/jx2_test_script.h"

#include <algorithm>

#include "app/views/camera_capture.h"
#include "platform/image/image_encoder.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"

namespace Assets::Scripts::Test {

// The index refers to the sorted order, since sorting rearranges the member itself. A missing
// value can end on either neighbour: 4 in {1, 3, 5} gives 2, but in {1, 3, 5, 7, 9} it gives 1.
// Among duplicates the first one the halving meets is returned.
int Jx2_Test::BinarySearch(int findValue, bool isSorted) {
  if (!isSorted) std::sort(sourceArray.begin(), sourceArray.end());
  if (sourceArray.empty()) return 0;
  int lo = 0;
  int hi = static_cast<int>(sourceArray.size()) - 1;
  while (true) {
    const int mid = (lo + hi) / 2;
    if (sourceArray[static_cast<size_t>(mid)] < findValue) {
      // Returning here and at lo >= mid keeps lo <= hi, so mid stays a valid index and the loop
      // ends.
      if (mid >= hi) return mid;
      lo = mid + 1;
    } else {
      if (sourceArray[static_cast<size_t>(mid)] == findValue || lo >= mid) return mid;
      hi = mid - 1;
    }
  }
}

std::vector<std::string> Jx2_Test::SearchLog() {
  std::sort(sourceArray.begin(), sourceArray.end());
  std::vector<std::string> lines;
  const std::vector<int> values = sourceArray;
  for (int value : values)
    lines.push_back(platform::text::Format("[{0}] => result:{1}", value, BinarySearch(value, true)));
  return lines;
}

void Jx2_Test::Start() {
  for (const std::string& line : SearchLog()) Debug::Log(line);
  StartRoutine(CaptureOnKeyRelease());
}

platform::Routine Jx2_Test::CaptureOnKeyRelease() {
  // A failed capture is only logged, so the next release tries again.
  while (true) {
    co_await platform::Runtime::Instance().input().NextKeyUp(platform::KeyCode::A);
    platform::Result<void> written = CaptureAvatar();
    if (!written) Debug::LogError("avatar capture: " + written.error());
  }
}

platform::Result<void> Jx2_Test::CaptureAvatar() {
  return CaptureAvatarImgage(kAvatarWidth, kAvatarHeight, false, true);
}

platform::Result<void> Jx2_Test::CaptureAvatarImgage(int width, int height, bool /*isWatermark*/, bool isTransparent) {
  if (!targetCamera) return platform::Fail("no camera to capture");
  std::shared_ptr<platform::Texture> texture = CameraCapture::Capture(*targetCamera, width, height, 1, isTransparent);
  if (!texture) return platform::Fail("empty capture");
  std::optional<std::string> png = platform::EncodeToPNG(*texture);
  if (!png) return platform::Fail("the capture could not be encoded");
  return Utilities::WriteByteToFile(*png, kAvatarFileName);
}

}  // namespace Assets::Scripts::Test
