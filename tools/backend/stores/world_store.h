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

  // A request to join a world that takes members by its owner's decision.
  struct Application {
    int worldUserKey = 0;  // assigned by Apply
    int worldKey = 0;
    int userKey = 0;
    std::string nickname;
    std::string profileUrl;
    int level = 1;
    std::string intro;
    std::string createDt;
    int allowYn = 0;  // 0 waiting, 1 accepted, 2 rejected
  };

  struct State {
    std::vector<World> worlds;  // oldest first
    int nextWorldKey = 3001;
    std::vector<Application> applications;  // oldest first
    int nextWorldUserKey = 5'000'001;

    World* Find(int worldKey);
    bool TitleTaken(const std::string& title) const;
    // Adds the world under a new key and returns that key.
    int Add(World world);
    // Takes the world out of every list and every page, sample worlds too.
    void Remove(int worldKey);
    bool Removed(int worldKey) const;
    // Files the application under a new key (a user's earlier one for the world is replaced).
    int Apply(Application application);
    Application* FindApplication(int worldUserKey);
    const Application* ApplicationOf(int worldKey, int userKey) const;
    // Drops the user's application or membership, when the user leaves the world.
    void Leave(int worldKey, int userKey);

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
