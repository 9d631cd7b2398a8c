#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/pools/pool_units.h"
#include "platform/base/result.h"
#include "platform/image/texture.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"

namespace ZRPool {

// The pictures downloaded from the image storage, one entry per address and size limit, shared by
// everyone who shows the same picture and counted while rented. An address is downloaded and decoded
// once for all the limits that wait for it, and a limit asked for later is made from an entry that
// holds the picture unreduced; renters of an entry being loaded wait for it. While memory runs high or
// the pool holds many entries, a timer clears pictures that nobody rents.
class SpritePool : public platform::Owner {
 public:
  // Entries beyond this start the shrink timer.
  static constexpr int MAX_COUNT = 50;
  // Allocated megabytes from which the timer starts, and up to which it stops.
  static constexpr int MAX_MEMORY = 500;
  // Shrink periods in seconds on a device low on memory and on others.
  static constexpr int SHRINK_LOW_MEMORY_TIME = 5;
  static constexpr int SHRINK_NORMAL_MEMORY_TIME = 30;
  // A shrink clears up to this share of the entries, and at least the floor.
  static constexpr float kShrinkRatio = 0.4f;
  static constexpr int kHighMemoryFloor = 25;
  static constexpr double kDownloadTimeoutSeconds = 30;

  explicit SpritePool(bool isLowRAM);
  ~SpritePool() override;

  // The entry of path at the size limit maxSize (the longer side in pixels; 0 or less: no limit).
  // A loaded entry arrives at once; otherwise when its download ends, or with its failure.
  platform::Task<PoolResult<PoolSpriteUnit>> RentAsync(const std::string& path, int maxSize);
  PoolError Return(const std::shared_ptr<PoolSpriteUnit>& unit);

  // Shrinks at once, then every interval seconds while memory stays above MAX_MEMORY; the floor
  // is the minSize field at each tick.
  platform::Disposable StartShrinkTimer(double interval, float instanceCountRatio, int minSize, bool callOnBeforeRent);
  void Shrink(float instanceCountRatio, int minSize, bool callOnBeforeRent);
  void Clear();
  void Dispose();

  // The entries oldest first, and the rented ones.
  std::vector<std::shared_ptr<PoolSpriteUnit>> TexturePool() const;
  std::shared_ptr<PoolSpriteUnit> Find(const std::string& path, int maxSize) const;
  const std::vector<std::shared_ptr<PoolSpriteUnit>>& ActivatedTextures() const { return activatedTextures_; }
  bool IsShrinkTimerRunning() const { return !disposable_.IsDisposed(); }
  int minSize() const { return minSize_; }
  int shrinkTime() const { return shrinkTime_; }
  bool isDisposed() const { return isDisposed_; }

  // "a81f_256" for .../profile/a81f.jpg at 256: the entry's readable name.
  static std::string ImageKey(const std::string& path, int maxSize);
  // The address without its last segment, "\" read as "/".
  static std::string Folder(const std::string& path);

 private:
  // Entries are keyed by the whole address: two pictures of one file name in different folders are
  // different pictures.
  using EntryKey = std::pair<std::string, int>;
  struct Entry {
    EntryKey key;
    std::shared_ptr<PoolSpriteUnit> unit;
    // Ends once unit has its texture or its failure, for rentals of the entry that came meanwhile.
    platform::Task<platform::Unit> loaded;
    // The texture is the picture as downloaded: other limits of the address are made from it.
    bool whole = false;
  };
  // The decoded picture of an address, or why there is none.
  using Picture = platform::Result<std::shared_ptr<const platform::Texture>>;

  platform::Routine Load(std::string path, int maxSize, platform::TaskSource<PoolResult<PoolSpriteUnit>> rented);
  // The picture of path from an entry that holds it whole, or from its one download.
  platform::Task<Picture> PictureOf(const std::string& path);
  platform::Routine Fetch(std::string path, platform::TaskSource<Picture> fetched);
  platform::Routine ShrinkTicks(double interval, float ratio, bool callOnBeforeRent);
  void WatchMemory();
  void OnBeforeRent(const std::shared_ptr<PoolSpriteUnit>& unit);
  void OnBeforeReturn(const std::shared_ptr<PoolSpriteUnit>& unit);
  static void OnClear(PoolSpriteUnit& unit);
  bool IsActivated(const std::shared_ptr<PoolSpriteUnit>& unit) const;
  std::shared_ptr<PoolSpriteUnit> FindEntry(const EntryKey& key) const;
  // The entry of key while it is still unit, or null.
  Entry* Record(const EntryKey& key, const std::shared_ptr<PoolSpriteUnit>& unit);
  void Insert(const EntryKey& key, std::shared_ptr<PoolSpriteUnit> unit, platform::Task<platform::Unit> loaded);
  // Removes the entry of key only while it is still unit (a clear may have replaced it).
  void Forget(const EntryKey& key, const std::shared_ptr<PoolSpriteUnit>& unit);
  static double AllocatedMegabytes();

  std::list<Entry> entries_;
  std::map<EntryKey, std::list<Entry>::iterator> texturePool_;
  std::vector<std::shared_ptr<PoolSpriteUnit>> activatedTextures_;
  platform::Disposable disposable_;
  int minSize_ = 0;
  int shrinkTime_;
  bool isDisposed_ = false;
  std::vector<platform::TaskSource<PoolResult<PoolSpriteUnit>>> pending_;
  // Downloads in flight by address.
  std::map<std::string, platform::Task<Picture>> downloads_;
  platform::Runner runner_;
};

}  // namespace ZRPool
