/*
 * Checks the sprite pool against scripted downloads and a fixed memory reading, with the host
 * running frames until answers arrive. Tests of sharing, sizes, failures and destruction rent
 * through ObjectPoolMgr, whose callback gets a unit or null. Tests of shrinking and its timer
 * build their own SpritePool, so that entry counts and the device kind are theirs to set. The
 * fixture's Load rents and waits, while Rent only starts a rental, which lets a test put several
 * in flight before it runs the host.
 */
#include "app/pools/sprite_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/pools/object_pool_mgr.h"
#include "platform/image/image_encoder.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;
using ZRPool::ObjectPoolMgr;
using ZRPool::PoolSpriteUnit;
using ZRPool::SpritePool;
using Unit = std::shared_ptr<PoolSpriteUnit>;

constexpr int64_t kMB = 1024 * 1024;

// Encodes a picture of one even shade, three bytes to a pixel. A test can give each picture its
// own shade and read it back from the texture to tell which picture it got.
std::string Picture(int w, int h, bool jpeg = false, unsigned char shade = 90) {
  platform::Texture t;
  t.width = w;
  t.height = h;
  t.format = platform::Texture::Format::RGB24;
  t.pixels.assign(static_cast<size_t>(w) * h * 3, shade);
  return *(jpeg ? platform::EncodeToJPG(t) : platform::EncodeToPNG(t));
}

std::string Url(const std::string& relative) { return "http://img.test/" + relative; }

// Every rental's answers, in order; none for a failed one.
struct Answers {
  std::vector<Unit> got;
  // The callback writes through this, so an Answers must stay in place until its rental has been
  // answered.
  std::function<void(Unit)> Take() {
    return [this](Unit u) { got.push_back(std::move(u)); };
  }
};

class SpritePoolTest : public ::testing::Test {
 protected:
  // 100 MB lies well below MAX_MEMORY, so a timer starts from memory only in tests that raise the
  // reading.
  SpritePoolTest() { SetMemoryMB(100); }

  void SetMemoryMB(double mb) {
    host_.runtime().memory().Fix(std::nullopt, static_cast<int64_t>(mb * static_cast<double>(kMB)));
  }
  void Serve(const std::string& relative, std::string bytes) { images().Answer(Url(relative), 200, std::move(bytes)); }
  testhost::ScriptedTransport& images() { return host_.content(); }
  ObjectPoolMgr& pools() { return *ObjectPoolMgr::Instance(); }
  // Create runs at each call, so a test may ask for the pool before its first rental. The tests
  // rely on an existing pool surviving this with its entries and renters.
  SpritePool& pool() {
    pools().Create<PoolSpriteUnit>(ObjectPoolMgr::kSpritePoolName, 0);
    return *pools().FindSpritePool();
  }
  void Rent(const std::string& relative, Answers& answers, int maxSize = 256) {
    pools().RentAsync(Url(relative), answers.Take(), maxSize);
  }
  // Rents and waits for the answer.
  Unit Load(const std::string& relative, int maxSize = 256) {
    // Null stands for a failed rental as well as for no answer in time. The unit comes back still
    // rented, so a test that wants it cleared must return it first.
    Answers a;
    Rent(relative, a, maxSize);
    host_.RunUntil([&] { return !a.got.empty(); }, 2);
    return a.got.empty() ? nullptr : a.got.front();
  }

  TestHost host_;
};

TEST_F(SpritePoolTest, RentalsInOneFrameShareOneDownloadAndCountEveryRenter) {
  Serve("profile/a81f.png", Picture(40, 20));
  Answers first, second;
  Rent("profile/a81f.png", first);
  // No frame runs between the two calls. This rental finds the first one's entry without a texture
  // and waits for it, so a single request goes out and both get the same unit.
  Rent("profile/a81f.png", second);
  ASSERT_TRUE(host_.RunUntil([&] { return !first.got.empty() && !second.got.empty(); }, 2));
  EXPECT_EQ(images().CountSent(Url("profile/a81f.png")), 1u);
  ASSERT_TRUE(first.got[0]);
  EXPECT_EQ(first.got[0], second.got[0]);
  Unit unit = first.got[0];
  EXPECT_EQ(unit->rentCount, 2);
  EXPECT_EQ(unit->path, Url("profile/a81f.png"));
  EXPECT_EQ(unit->key, "http://img.test/profile");
  EXPECT_EQ(unit->name, "a81f_256");
  EXPECT_EQ(unit->texture->name, "a81f_256");
  EXPECT_EQ(pool().ActivatedTextures(), std::vector<Unit>{unit});

  // A loaded picture is handed out before the call returns and downloads nothing.
  Answers third;
  Rent("profile/a81f.png", third);
  // The host has not run since the call, so this answer can only have come from within it.
  ASSERT_EQ(third.got.size(), 1u);
  EXPECT_EQ(third.got[0], unit);
  EXPECT_EQ(unit->rentCount, 3);
  EXPECT_EQ(images().CountSent(Url("profile/a81f.png")), 1u);

  // Only once every renter has given it back can a shrink take it.
  for (int returned = 1; returned <= 3; ++returned) {
    // Ratio 1 with floor 0 asks for every entry. The passes begin with 3, 2 and 1 renters left,
    // and each of these counts must protect the picture.
    pool().Shrink(1, 0, false);
    ASSERT_TRUE(unit->texture) << returned;
    pools().Return(unit);
  }
  EXPECT_EQ(unit->rentCount, 0);
  EXPECT_TRUE(pool().ActivatedTextures().empty());
  pools().Return(unit);  // once too often: ignored
  EXPECT_EQ(unit->rentCount, 0);
  pool().Shrink(1, 0, false);
  EXPECT_FALSE(unit->texture);
  // The shrink drops the entry as well as the texture, so a later rental would load the picture
  // anew.
  EXPECT_EQ(pool().Find(Url("profile/a81f.png"), 256), nullptr);
}

// The longer side sets the factor for both sides: 500 x 1000 at 256 gives 0.256 and so 128 x 256.
// A side of exactly 256 is not above the limit and keeps its size, as does a picture with a limit
// of 0 or -1.
TEST_F(SpritePoolTest, PicturesAreReducedToTheLimitOfTheirLongerSide) {
  const struct {
    const char* file;
    int w, h;
    bool jpeg;
    int maxSize;
    int ew, eh;
  } cases[] = {
      {"wide.png", 1000, 500, false, 256, 256, 128},  // factor 0.256
      {"tall.jpg", 500, 1000, true, 256, 128, 256},    {"small.png", 200, 100, false, 256, 200, 100},
      {"exact.png", 256, 100, false, 256, 256, 100},   {"nolimit.png", 1000, 500, false, 0, 1000, 500},
      {"negative.png", 600, 300, false, -1, 600, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Serve(c.file, Picture(c.w, c.h, c.jpeg));
    Unit unit = Load(c.file, c.maxSize);
    ASSERT_TRUE(unit && unit->texture);
    EXPECT_EQ(unit->texture->width, c.ew);
    EXPECT_EQ(unit->texture->height, c.eh);
  }
}

TEST_F(SpritePoolTest, EntriesAreKeyedByTheWholeAddressAndTheSizeLimit) {
  Serve("x/a81f.png", Picture(30, 10));
  Serve("y/a81f.jpg", Picture(10, 30, true));
  Unit x = Load("x/a81f.png");
  Unit y = Load("y/a81f.jpg");
  // The picture is 30 wide, so its entry at 256 holds it unreduced, and the one at 512 is made
  // from that without a request.
  Unit x512 = Load("x/a81f.png", 512);
  ASSERT_TRUE(x && y && x512);
  // One file name in two folders: two pictures, each renter sees its own.
  EXPECT_NE(x, y);
  EXPECT_EQ(x->name, "a81f_256");
  EXPECT_EQ(y->name, "a81f_256");
  // The two entries share a readable name, so the widths 30 and 10 tell whose picture each renter
  // got.
  EXPECT_EQ(x->texture->width, 30);
  EXPECT_EQ(y->texture->width, 10);
  // One address at two limits: two entries, of one download.
  EXPECT_NE(x, x512);
  EXPECT_EQ(x512->name, "a81f_512");
  EXPECT_EQ(pool().TexturePool().size(), 3u);
  EXPECT_EQ(images().CountSent(Url("x/a81f.png")), 1u);
}

TEST_F(SpritePoolTest, AnAddressIsDownloadedOnceForTheLimitsThatCanBeMadeFromIt) {
  // The size lies between the two limits. At 512 the picture stays whole and can serve other
  // limits; at 256 it is reduced by 0.8 to 256 x 128 and cannot, so a later rental at 512 needs a
  // second download and comes out 320 wide.
  const int kPicture = 320;  // the longer side; the shorter is half of it
  const struct {
    const char* what;
    int first, later;
    // The later limit while the first is still downloading, or once it is loaded.
    bool together;
    // The first entry is cleared by a shrink before the later rental.
    bool shrunk;
    size_t downloads;
    int laterWidth;
  } cases[] = {
      {"two limits in one frame", 512, 256, true, false, 1, 256},
      {"a smaller limit of a picture held whole", 512, 256, false, false, 1, 256},
      {"no limit of a picture held whole", 512, 0, false, false, 1, kPicture},
      {"a larger limit of a reduced picture downloads it again", 256, 512, false, false, 2, kPicture},
      {"a limit of a picture the shrink took downloads it again", 512, 256, false, true, 2, 256},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = "shared/" + std::to_string(++n) + ".png";
    // Each case has its own address and shade, from 41 upwards, so neither an entry nor a picture
    // of an earlier case can pass for this one.
    Serve(file, Picture(kPicture, kPicture / 2, false, static_cast<unsigned char>(40 + n)));
    Answers first, later;
    Rent(file, first, c.first);
    if (!c.together) {
      ASSERT_TRUE(host_.RunUntil([&] { return !first.got.empty(); }, 2));
      ASSERT_TRUE(first.got[0]);
      if (c.shrunk) {
        // Returned first, because a shrink passes over rented pictures and the entry would still
        // serve the later limit.
        pools().Return(first.got[0]);
        pool().Shrink(1, 0, false);
        ASSERT_EQ(pool().Find(Url(file), c.first), nullptr);
      }
    }
    // When together is set, no frame has run since the first rental. Its download is still in
    // flight, and the second entry joins it through downloads_.
    Rent(file, later, c.later);
    ASSERT_TRUE(host_.RunUntil([&] { return !first.got.empty() && !later.got.empty(); }, 2));
    ASSERT_TRUE(first.got[0] && later.got[0]);
    EXPECT_NE(first.got[0], later.got[0]);
    EXPECT_EQ(later.got[0]->name, SpritePool::ImageKey(Url(file), c.later));
    ASSERT_TRUE(later.got[0]->texture);
    EXPECT_EQ(later.got[0]->texture->name, later.got[0]->name);
    EXPECT_EQ(later.got[0]->texture->width, c.laterWidth);
    EXPECT_EQ(later.got[0]->texture->height, c.laterWidth / 2);
    EXPECT_EQ(later.got[0]->texture->pixels[0], 40 + n);
    EXPECT_EQ(images().CountSent(Url(file)), c.downloads);
    // A shrunk case has already given its first unit back above.
    if (!c.shrunk) pools().Return(first.got[0]);
    pools().Return(later.got[0]);
  }
}

// The cases cover the ways a reply can yield no picture: no response at all, an error status, and
// a body that does not decode. The last one has a body that would decode, so its status alone must
// make it fail.
TEST_F(SpritePoolTest, AFailedDownloadReachesEveryWaitingRenterAndIsForgotten) {
  const struct {
    const char* what;
    std::function<void(testhost::ScriptedTransport&, const std::string&)> script;
  } cases[] = {
      {"no connection", [](auto& t, const std::string& url) { t.Fail(url, WireResponse::Outcome::Error); }},
      {"time-out", [](auto& t, const std::string& url) { t.Fail(url, WireResponse::Outcome::TimedOut); }},
      {"not found", [](auto& t, const std::string& url) { t.Answer(url, 404, "", "Not Found"); }},
      {"no picture", [](auto& t, const std::string& url) { t.Answer(url, 200, "<html></html>"); }},
      {"empty body", [](auto& t, const std::string& url) { t.Answer(url, 200, ""); }},
      {"an error page that is a picture", [](auto& t, const std::string& url) { t.Answer(url, 500, Picture(2, 2)); }},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = "broken/" + std::to_string(++n) + ".png";
    c.script(images(), Url(file));
    // Two renters of one entry and one of another limit, all waiting on the one download.
    Answers first, second, other;
    Rent(file, first);
    Rent(file, second);
    Rent(file, other, 512);
    ASSERT_TRUE(host_.RunUntil([&] { return !first.got.empty() && !second.got.empty() && !other.got.empty(); }, 2));
    // A list of one null means answered exactly once and without a unit; a second answer would
    // make the list longer.
    EXPECT_EQ(first.got, std::vector<Unit>{nullptr});
    EXPECT_EQ(second.got, std::vector<Unit>{nullptr});
    EXPECT_EQ(other.got, std::vector<Unit>{nullptr});
    // Both limits must be gone, since each had its own entry although they shared the download.
    EXPECT_EQ(pool().Find(Url(file), 256), nullptr);
    EXPECT_EQ(pool().Find(Url(file), 512), nullptr);
    EXPECT_TRUE(pool().ActivatedTextures().empty());

    // The next rental downloads again, and can succeed.
    Serve(file, Picture(8, 8));
    Unit unit = Load(file);
    ASSERT_TRUE(unit);
    EXPECT_TRUE(unit->texture);
    // One request served the three failed rentals and one the retry.
    EXPECT_EQ(images().CountSent(Url(file)), 2u);
    pools().Return(unit);
  }
}

// The number to clear is the larger of the floor and 40 % of the entries, with the fraction cut
// off. For 30 entries that is max(25, 12) = 25; with 10 of them rented just 20 can go, and the
// shrink takes those.
TEST_F(SpritePoolTest, AShrinkClearsTheOldestUnrentedPicturesUpToTheRatioOrTheFloor) {
  const struct {
    int entries, rented, floor;
    int cleared;
  } cases[] = {
      {100, 10, 25, 40},  // 40 % of 100 beats the floor
      {30, 0, 25, 25},    // the floor beats 12
      {20, 0, 25, 0},     // a floor above the entries clears nothing
      {30, 10, 25, 20},   // rented pictures stay and do not count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.entries) + " entries, " + std::to_string(c.rented) + " rented");
    SpritePool direct(false);
    std::vector<Unit> units;
    for (int i = 0; i < c.entries; ++i) {
      const std::string file = "s/" + std::to_string(i) + ".png";
      Serve(file, Picture(4, 4));
      // Pictures stay rented while the rest load, so the timer that the 51st entry starts finds
      // nothing to clear before the shrink under test.
      direct.RentAsync(Url(file), 256).Then([&](const ZRPool::PoolResult<PoolSpriteUnit>& r) {
        units.push_back(r.unit);
      });
      // Waiting for each picture before renting the next makes the index in units the age of the
      // entry, which the checks below rely on.
      host_.RunUntil([&] { return units.size() == static_cast<size_t>(i + 1); }, 1);
    }
    ASSERT_EQ(units.size(), static_cast<size_t>(c.entries));
    // The newest ones stay rented.
    for (int i = 0; i < c.entries - c.rented; ++i) direct.Return(units[i]);
    direct.Shrink(SpritePool::kShrinkRatio, c.floor, false);

    EXPECT_EQ(direct.TexturePool().size(), static_cast<size_t>(c.entries - c.cleared));
    // units keeps the cleared units alive, so their empty textures can still be seen. The cleared
    // ones must be the lowest indices, the oldest entries.
    for (int i = 0; i < c.entries; ++i) EXPECT_EQ(static_cast<bool>(units[i]->texture), i >= c.cleared) << i;
  }
}

TEST_F(SpritePoolTest, TheShrinkTimerRunsOnThePeriodOfTheDeviceWhileMemoryIsHigh) {
  for (bool lowRAM : {false, true}) {
    SCOPED_TRACE(lowRAM ? "low on memory" : "normal device");
    const double period = lowRAM ? SpritePool::SHRINK_LOW_MEMORY_TIME : SpritePool::SHRINK_NORMAL_MEMORY_TIME;
    SpritePool direct(lowRAM);
    EXPECT_EQ(direct.shrinkTime(), period);
    SetMemoryMB(SpritePool::MAX_MEMORY);  // exactly 500: enough to start, and to stop
    Serve("t/a.png", Picture(4, 4));
    bool loaded = false;
    direct.RentAsync(Url("t/a.png"), 256).Then([&](const auto&) { loaded = true; });
    ASSERT_TRUE(host_.RunUntil([&] { return loaded; }, 1));
    EXPECT_TRUE(direct.IsShrinkTimerRunning());
    EXPECT_EQ(direct.minSize(), SpritePool::kHighMemoryFloor);

    // Looks half a second before the tick and half a second after it: at 4.5 and 5.5 seconds on a
    // low-memory device, at 29.5 and 30.5 on another. At exactly 500 MB that first tick also ends
    // the timer.
    host_.RunFor(period - 0.5);
    EXPECT_TRUE(direct.IsShrinkTimerRunning());
    host_.RunFor(1);
    EXPECT_FALSE(direct.IsShrinkTimerRunning());
  }
}

TEST_F(SpritePoolTest, ManyEntriesStartTheTimerAndHighMemoryLowersItsFloor) {
  SpritePool direct(false);
  int loaded = 0;
  auto rent = [&](int i) {
    const std::string file = "m/" + std::to_string(i) + ".png";
    Serve(file, Picture(2, 2));
    direct.RentAsync(Url(file), 256).Then([&](const auto& r) {
      ++loaded;
      // Given back on arrival, so that each picture can be cleared by the time the next one loads.
      direct.Return(r.unit);
    });
    host_.RunUntil([&] { return loaded == i + 1; }, 1);
  };
  for (int i = 0; i < SpritePool::MAX_COUNT; ++i) rent(i);
  EXPECT_FALSE(direct.IsShrinkTimerRunning());  // 50 entries are not too many, and memory is low

  // The 51st starts the timer with the floor 50, whose first shrink clears the 50 older pictures.
  rent(SpritePool::MAX_COUNT);
  EXPECT_TRUE(direct.IsShrinkTimerRunning());
  EXPECT_EQ(direct.minSize(), SpritePool::MAX_COUNT);
  EXPECT_EQ(direct.TexturePool().size(), 1u);

  // High memory while it runs lowers the floor for the ticks that follow.
  SetMemoryMB(600);
  // The entry left over and these 30 make 31. The first of them lowers the floor to 25, but a
  // running timer does not shrink at once, so the pool keeps growing until the tick.
  for (int i = 1; i <= 30; ++i) rent(SpritePool::MAX_COUNT + i);
  EXPECT_EQ(direct.minSize(), SpritePool::kHighMemoryFloor);
  ASSERT_EQ(direct.TexturePool().size(), 31u);
  host_.RunFor(SpritePool::SHRINK_NORMAL_MEMORY_TIME);
  EXPECT_EQ(direct.TexturePool().size(), 6u);  // max(25, 40 % of 31) cleared; the floor 50 would clear none
  EXPECT_TRUE(direct.IsShrinkTimerRunning());

  SetMemoryMB(100);
  // This tick finds 6 entries, fewer than the floor of 25, so it clears nothing, and the low
  // memory reading ends the timer.
  host_.RunFor(SpritePool::SHRINK_NORMAL_MEMORY_TIME);
  EXPECT_FALSE(direct.IsShrinkTimerRunning());
  EXPECT_EQ(direct.TexturePool().size(), 6u);
}

TEST_F(SpritePoolTest, DestroyingThePoolAnswersRentersInFlightAndIgnoresLateReturns) {
  images().Hold(Url("held.png"));
  Serve("ready.png", Picture(4, 4));
  Unit ready = Load("ready.png");
  ASSERT_TRUE(ready);
  Answers waiting;
  Rent("held.png", waiting);
  // Lets the request go out, so that the pool is destroyed with a download under way and not
  // before it began.
  host_.RunFrames(2);
  ASSERT_TRUE(waiting.got.empty());

  pools().DestroyAll();
  // Dispose answers the waiting rental with an error, which reaches this callback as null.
  EXPECT_EQ(waiting.got, std::vector<Unit>{nullptr});
  EXPECT_EQ(pools().FindSpritePool(), nullptr);
  // Destroying the pool takes the texture from the unit even though it is still rented.
  EXPECT_FALSE(ready->texture);
  pools().Return(ready);  // no pool: nothing happens
  EXPECT_EQ(pools().FindSpritePool(), nullptr);
  // The late answer reaches nobody.
  images().Release(Url("held.png"), 200, Picture(4, 4));
  host_.RunFrames(2);
  EXPECT_EQ(waiting.got.size(), 1u);

  // Pools come back on demand.
  EXPECT_TRUE(Load("ready.png"));
  // The new pool starts empty, so the picture loaded before has to be downloaded a second time.
  EXPECT_EQ(images().CountSent(Url("ready.png")), 2u);
}

// Both functions work on the address text alone, so no host or pool is needed. The limit is
// appended as it stands, 0 included, and an address without a slash has an empty folder.
TEST(SpritePoolKeyTest, NamesAreTheFileNameAndTheLimit) {
  EXPECT_EQ(SpritePool::ImageKey("http://img.test/profile/a81f.jpg", 256), "a81f_256");
  EXPECT_EQ(SpritePool::ImageKey("http://img.test\\thumbs\\b2.png", 0), "b2_0");
  EXPECT_EQ(SpritePool::ImageKey("noext", 512), "noext_512");
  EXPECT_EQ(SpritePool::Folder("http://img.test\\thumbs\\b2.png"), "http://img.test/thumbs");
  EXPECT_EQ(SpritePool::Folder("b2.png"), "");
}

}  // namespace
