/*
 * Lends out downloaded pictures and counts the renters of each. A rental of a loaded picture is
 * answered at once; otherwise Load waits for the entry already loading, or inserts a new one and
 * fills it through PictureOf. entries_ keeps the units in order of insertion and texturePool_
 * points into it by key, so Insert, Forget and Clear change both together. WatchMemory starts the
 * shrink timer as pictures arrive. Dispose stops the routines before it answers the rentals kept
 * in pending_.
 */
#include "app/pools/sprite_pool.h"

#include <algorithm>
#include <climits>

#include "net/web_request.h"
#include "platform/base/prune_before_growth.h"
#include "platform/http/document_limits.h"
#include "platform/image/image_decoder.h"
#include "platform/image/texture_resize.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"

namespace ZRPool {

namespace {

using Result = PoolResult<PoolSpriteUnit>;

constexpr const char* kNotAPicture = "The downloaded data is no PNG or JPEG picture";

platform::Task<Result> Answer(Result result) { return platform::Task<Result>::FromResult(std::move(result)); }

// A reply that carries no picture is a failure like a lost connection.
platform::Result<std::shared_ptr<const platform::Texture>> Decoded(const WireResponse& response) {
  if (response.outcome != WireResponse::Outcome::Response) return platform::Fail(WebRequest::ErrorText(response));
  if (WebRequest::Failed(response, platform::kMaxPictureBytes))
    return platform::Fail(WebRequest::ErrorText(response, platform::kMaxPictureBytes));
  std::optional<platform::Texture> texture = platform::DecodeImage(response.body);
  if (!texture) return platform::Fail(kNotAPicture);
  return std::make_shared<const platform::Texture>(std::move(*texture));
}

std::string Slashed(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace

SpritePool::SpritePool(bool isLowRAM) : shrinkTime_(isLowRAM ? SHRINK_LOW_MEMORY_TIME : SHRINK_NORMAL_MEMORY_TIME) {}

SpritePool::~SpritePool() { Dispose(); }

std::string SpritePool::ImageKey(const std::string& path, int maxSize) {
  const std::string slashed = Slashed(path);
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole address is the
  // file name.
  std::string file = slashed.substr(slashed.find_last_of('/') + 1);
  if (auto dot = file.find_last_of('.'); dot != std::string::npos) file.erase(dot);
  return platform::text::Format("{0}_{1}", file, maxSize);
}

std::string SpritePool::Folder(const std::string& path) {
  const std::string slashed = Slashed(path);
  const auto slash = slashed.find_last_of('/');
  return slash == std::string::npos ? std::string() : slashed.substr(0, slash);
}

double SpritePool::AllocatedMegabytes() {
  return static_cast<double>(platform::Runtime::Instance().memory().TotalAllocatedBytes()) / (1024.0 * 1024.0);
}

platform::Task<Result> SpritePool::RentAsync(const std::string& path, int maxSize) {
  if (isDisposed_) return Answer({nullptr, kPoolDisposedError});
  if (auto entry = FindEntry({path, maxSize}); entry && entry->texture) {
    OnBeforeRent(entry);
    return Answer({entry, {}});
  }
  platform::TaskSource<Result> rented;
  // Answered rentals are dropped here and not in Load, which must not touch the pool after its
  // last SetResult.
  platform::PruneBeforeGrowth(pending_, [](const auto& s) { return s.IsCompleted(); });
  pending_.push_back(rented);
  runner_.Start(Load(path, maxSize, rented));
  return rented.GetTask();
}

platform::Routine SpritePool::Load(std::string path, int maxSize, platform::TaskSource<Result> rented) {
  const EntryKey key{path, maxSize};
  std::shared_ptr<PoolSpriteUnit> entry = FindEntry(key);
  if (entry) {
    // Another rental is loading this entry: wait for it.
    platform::Task<platform::Unit> loaded = texturePool_.find(key)->second->loaded;
    // loaded is a copy, since the list entry it came from may be gone when the wait ends: a
    // failing Load calls Forget before it completes the task.
    co_await loaded;
    if (!entry->texture) {
      rented.SetResult({nullptr, entry->exception.value_or(kNotAPicture)});
      co_return;
    }
    OnBeforeRent(entry);
    rented.SetResult({entry, {}});
    co_return;
  }

  entry = std::make_shared<PoolSpriteUnit>();
  entry->path = path;
  entry->key = Folder(path);
  entry->name = ImageKey(path, maxSize);
  entry->time = static_cast<float>(platform::Runtime::Instance().time().time);
  platform::TaskSource<platform::Unit> loaded;
  // Inserted before the picture is asked for, so a second rental of the same key finds the entry
  // and waits. Until it has a texture, Shrink does not clear it and PictureOf does not use it.
  Insert(key, entry, loaded.GetTask());
  platform::Task<Picture> fetched = PictureOf(path);
  const Picture& picture = co_await fetched;
  if (!picture) {
    // A failure is forgotten like any other, so the next rental tries again.
    entry->exception = picture.error();
    // The error is stored and the entry removed before the waiting renters wake: they read the
    // error from the unit, and one that rents again from its callback starts a fresh load.
    Forget(key, entry);
    loaded.SetResult({});
    rented.SetResult({nullptr, *entry->exception});
    co_return;
  }
  // Runs while the new entry has no texture, which makes Shrink skip it. With the texture set but
  // the renter not yet counted, the new picture itself could be cleared.
  WatchMemory();
  const platform::Texture& whole = **picture;
  const int longer = std::max(whole.width, whole.height);
  // For 1000 x 500 at 256 the factor is 256 / 1000 = 0.256, which gives 256 x 128. A 320 x 160
  // picture at 512 is not above the limit and stays whole.
  const float factor = static_cast<float>(maxSize) / static_cast<float>(longer);
  const bool reduce = maxSize > 0 && longer > maxSize && factor > 0 && factor < 1;
  // Even an unreduced entry gets its own copy: the downloaded picture may serve other limits, and
  // the name set next belongs to this entry.
  platform::Texture texture = reduce ? platform::ResizeTexture(whole, factor) : whole;
  texture.name = entry->name;
  entry->texture = std::make_shared<platform::Texture>(std::move(texture));
  entry->exception.reset();
  if (Entry* record = Record(key, entry)) record->whole = !reduce;
  OnBeforeRent(entry);
  loaded.SetResult({});
  // Nothing of the pool is touched after this: a renter may destroy the pool from its callback.
  rented.SetResult({entry, {}});
}

platform::Task<SpritePool::Picture> SpritePool::PictureOf(const std::string& path) {
  // The map sorts by address and then by limit, so a walk from INT_MIN meets the entries of this
  // address in one run, those with a zero or negative limit included.
  for (auto it = texturePool_.lower_bound({path, INT_MIN}); it != texturePool_.end() && it->first.first == path; ++it) {
    const Entry& held = *it->second;
    if (held.whole && held.unit->texture) return platform::Task<Picture>::FromResult(Picture(held.unit->texture));
  }
  if (auto it = downloads_.find(path); it != downloads_.end()) return it->second;
  platform::TaskSource<Picture> fetched;
  // Registered before Fetch starts, because Fetch removes it. Added afterwards, a request that
  // ends at once would leave its finished task here for later rentals.
  downloads_.emplace(path, fetched.GetTask());
  runner_.Start(Fetch(path, fetched));
  return fetched.GetTask();
}

platform::Routine SpritePool::Fetch(std::string path, platform::TaskSource<Picture> fetched) {
  platform::Task<WireResponse> request = WebRequest::Get(path, kDownloadTimeoutSeconds);
  const WireResponse response = co_await request;
  // Erased before the result goes out, so a renter that retries from its callback starts a new
  // request.
  downloads_.erase(path);
  fetched.SetResult(Decoded(response));
}

void SpritePool::WatchMemory() {
  if (AllocatedMegabytes() >= MAX_MEMORY) {
    // The ticks read minSize_ afresh, so a running timer needs no restart to get the lower floor.
    if (IsShrinkTimerRunning())
      minSize_ = kHighMemoryFloor;
    else
      disposable_ = StartShrinkTimer(shrinkTime_, kShrinkRatio, kHighMemoryFloor, false);
  }
  // Skipped when the branch above has just started the timer, which keeps its floor of 25. With
  // memory low, the 51st entry starts it here with a floor of 50.
  if (!IsShrinkTimerRunning() && texturePool_.size() > static_cast<size_t>(MAX_COUNT))
    disposable_ = StartShrinkTimer(shrinkTime_, kShrinkRatio, MAX_COUNT, false);
}

PoolError SpritePool::Return(const std::shared_ptr<PoolSpriteUnit>& unit) {
  if (isDisposed_) return kPoolDisposedError;
  if (!unit) return kPoolMissingInstanceError;
  OnBeforeReturn(unit);
  return std::nullopt;
}

void SpritePool::OnBeforeRent(const std::shared_ptr<PoolSpriteUnit>& unit) {
  ++unit->rentCount;
  if (!IsActivated(unit)) activatedTextures_.push_back(unit);
}

void SpritePool::OnBeforeReturn(const std::shared_ptr<PoolSpriteUnit>& unit) {
  // A unit given back more often than it was rented must not free a picture someone still shows.
  if (unit->rentCount <= 0) return;
  // A unit stands in activatedTextures_ once, however many renters it has, and leaves with the
  // last of them.
  if (--unit->rentCount == 0) std::erase(activatedTextures_, unit);
}

void SpritePool::OnClear(PoolSpriteUnit& unit) {
  // Views still showing the picture keep their reference; the pool lets go of it.
  unit.texture.reset();
}

bool SpritePool::IsActivated(const std::shared_ptr<PoolSpriteUnit>& unit) const {
  return std::find(activatedTextures_.begin(), activatedTextures_.end(), unit) != activatedTextures_.end();
}

platform::Disposable SpritePool::StartShrinkTimer(double interval, float instanceCountRatio, int minSize,
                                                  bool callOnBeforeRent) {
  minSize_ = minSize;
  Shrink(instanceCountRatio, minSize, callOnBeforeRent);
  platform::RoutineHandle ticks = runner_.Start(ShrinkTicks(interval, instanceCountRatio, callOnBeforeRent));
  return platform::Disposable([ticks] { ticks.Stop(); });
}

platform::Routine SpritePool::ShrinkTicks(double interval, float ratio, bool callOnBeforeRent) {
  while (!isDisposed_) {
    platform::Seconds period{interval};
    co_await period;
    Shrink(ratio, minSize_, callOnBeforeRent);
    // Memory alone decides: a timer started by the entry count ends at its first tick unless
    // memory is above the limit.
    if (AllocatedMegabytes() <= MAX_MEMORY) {
      disposable_ = {};
      co_return;
    }
  }
}

void SpritePool::Shrink(float instanceCountRatio, int minSize, bool callOnBeforeRent) {
  if (entries_.empty()) return;
  const float ratio = instanceCountRatio >= 0 ? std::min(instanceCountRatio, 1.f) : 0.f;  // NaN reads as 0
  const int total = static_cast<int>(entries_.size());
  // For 31 entries at 0.4 the share is 12, so a floor of 25 wins. For 20 entries that floor
  // exceeds the total and nothing is cleared.
  const int size = std::max(minSize, static_cast<int>(ratio * static_cast<float>(total)));
  if (size > total) return;
  // Copies are gathered first, because Forget erases list nodes: inside the loop it would remove
  // the node being visited, and the key it is given must outlive that node.
  std::vector<Entry> cleared;
  for (const Entry& e : entries_) {
    if (static_cast<int>(cleared.size()) >= size) break;
    // Rented pictures stay, and so do pictures still downloading: forgetting one would let a second
    // download of the same picture start beside it.
    if (IsActivated(e.unit) || !e.unit->texture) continue;
    if (callOnBeforeRent) OnBeforeRent(e.unit);
    OnClear(*e.unit);
    cleared.push_back(e);
  }
  for (const Entry& e : cleared) Forget(e.key, e.unit);
}

// Takes rented and loading entries too. downloads_ stays, so a Load under way still answers its
// renter, with a unit that Find no longer returns.
void SpritePool::Clear() {
  for (Entry& e : entries_) OnClear(*e.unit);
  entries_.clear();
  texturePool_.clear();
  activatedTextures_.clear();
}

void SpritePool::Dispose() {
  if (isDisposed_) return;
  isDisposed_ = true;
  Clear();
  disposable_.Dispose();
  disposable_ = {};
  runner_.StopAll();
  downloads_.clear();
  // Moved out first, since answering can run callbacks that call the pool again or destroy it. By
  // now isDisposed_ refuses new rentals and the stopped routines cannot answer these.
  auto waiting = std::move(pending_);
  pending_.clear();
  for (auto& rented : waiting) rented.SetResult({nullptr, kPoolDisposedError});
}

std::vector<std::shared_ptr<PoolSpriteUnit>> SpritePool::TexturePool() const {
  std::vector<std::shared_ptr<PoolSpriteUnit>> out;
  for (const Entry& e : entries_) out.push_back(e.unit);
  return out;
}

std::shared_ptr<PoolSpriteUnit> SpritePool::Find(const std::string& path, int maxSize) const {
  return FindEntry({path, maxSize});
}

std::shared_ptr<PoolSpriteUnit> SpritePool::FindEntry(const EntryKey& key) const {
  auto it = texturePool_.find(key);
  return it == texturePool_.end() ? nullptr : it->second->unit;
}

void SpritePool::Insert(const EntryKey& key, std::shared_ptr<PoolSpriteUnit> unit,
                        platform::Task<platform::Unit> loaded) {
  entries_.push_back({key, std::move(unit), std::move(loaded)});
  // List iterators stay valid while other entries come and go, so the map can hold them. The key
  // must not be present yet, or its old list entry would lose its index.
  texturePool_[key] = std::prev(entries_.end());
}

SpritePool::Entry* SpritePool::Record(const EntryKey& key, const std::shared_ptr<PoolSpriteUnit>& unit) {
  auto it = texturePool_.find(key);
  return it == texturePool_.end() || it->second->unit != unit ? nullptr : &*it->second;
}

void SpritePool::Forget(const EntryKey& key, const std::shared_ptr<PoolSpriteUnit>& unit) {
  if (!Record(key, unit)) return;
  auto it = texturePool_.find(key);
  entries_.erase(it->second);
  texturePool_.erase(it);
}

}  // namespace ZRPool
