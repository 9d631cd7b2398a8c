#pragma once

#include <cstddef>

namespace platform {

// The largest body of each kind the client reads. Each is far above any real document; a larger body is refused
// before it is read, so a broken or hostile server cannot make a reader take all memory or hold the frame loop.
inline constexpr size_t kMaxApiReplyBytes = size_t{8} << 20;
// Configurations and lists: the app and contents configurations, the bundle list.
inline constexpr size_t kMaxConfigBytes = size_t{1} << 20;
inline constexpr size_t kMaxBundleBytes = size_t{64} << 20;
inline constexpr size_t kMaxPictureBytes = size_t{16} << 20;

}  // namespace platform
