#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/task.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace ZRPool {

// What a pool hands out. For a view unit `key` is the pool key and `name` the template's name; for
// a picture `path` is the full address, `key` the address without its last segment and `name` the
// readable image key (file name and size limit). `time` is the engine time when the unit was made.
struct AbstractPoolUnit {
  virtual ~AbstractPoolUnit() = default;
  std::string path;
  std::string key;
  std::string name;
  float time = 0;
};

// An instance of a view template; it lives under the pool's holder while idle.
struct PoolViewObjectUnit : AbstractPoolUnit {
  platform::ObjectRef parent;
  platform::ObjectRef viewObject;
};

// A downloaded picture, shared by everyone who rents the same address and size limit. It has a
// texture once loaded, or the failure of its download; rentCount counts its current renters.
struct PoolSpriteUnit : AbstractPoolUnit {
  std::shared_ptr<platform::Texture> texture;
  std::optional<std::string> exception;
  int rentCount = 0;
  // Completes once its download has given a texture or failed: later renters of the same picture await it.
  platform::TaskSource<> settled;
};

// The answer of a rental: the unit, or none and why.
template <class T>
struct PoolResult {
  std::shared_ptr<T> unit;
  std::string error;
};

// What an operation a pool may refuse answers: nothing when it was done, else why not.
using PoolError = std::optional<std::string>;

inline constexpr const char* kPoolDisposedError = "ObjectPool was already disposed.";
inline constexpr const char* kPoolMissingInstanceError = "Value cannot be null: instance";
inline constexpr const char* kPoolMaxSizeError = "Reached Max PoolSize";

}  // namespace ZRPool
