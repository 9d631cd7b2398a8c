#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace backend {

// The worlds every route group reads and writes: made by the wizard and listed and searched by the
// shop, shown by the world home, renamed, handed over and deleted by their owners. The sample
// worlds each group makes up on first sight stand outside it; a world found here is what they show.
// Routes work on it through Locked, because the server answers on several worker threads.
class WorldStore {
 public:
  struct World {
    int worldKey = 0;
    int ownerKey = 0;
    std::string ownerNick;
    int ownerLv = 1;
    std::string title;
    std::string content;
    std::string imgUrl;
    int originalType = 0;
    int writerLogoKey = 0;
    std::string logoImgUrl;
    int lv = 1;
    int exp = 0;
    int userCnt = 1;
    int limitCnt = 100;
    std::string createDt;
    int personalType = 0;
    int blockType = 0;
    int likeCnt = 0;
    std::vector<int> tags;
    std::string property;
    int categories = 0;
    bool open = true;
  };

  struct State {
    std::vector<World> worlds;  // oldest first
    int nextWorldKey = 3001;

    World* Find(int worldKey);
    bool TitleTaken(const std::string& title) const;
    // Adds the world under a new key and returns that key.
    int Add(World world);
    // Takes the world out of every list and every page, sample worlds too.
    void Remove(int worldKey);
    bool Removed(int worldKey) const;

   private:
    std::set<int> removed_;
  };

  template <class F>
  auto Locked(F&& f) {
    std::lock_guard lock(mutex_);
    return f(state_);
  }

 private:
  std::mutex mutex_;
  State state_;
};

}  // namespace backend
