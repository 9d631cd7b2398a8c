/*
 * Tests bundles from two sources: archives made by AssetBundleWriter, and archives assembled byte
 * by byte in HandMadeZip, whose headers can claim sizes the data does not have. Build and Loaded
 * carry writer output into an open bundle and record a failed check on the way. The writer tests
 * cover order, kinds, repeatable output and refused input. The hand-made ones separate faults that
 * stop a bundle from opening from damage that shows only when the asset is read.
 */
#include "platform/assets/asset_bundle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace platform {
namespace {

// ---- A zip written by hand, so tests can say exactly what an archive claims ----

uint32_t Crc32(const std::string& bytes) {
  // The CRC-32 that zip uses: the register starts as all ones and is complemented at the end.
  uint32_t crc = 0xffffffffu;
  for (unsigned char c : bytes) {
    crc ^= c;
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in only when a 1 is shifted out.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Writes the low byte first, as zip requires, and drops bits above the sixteenth: 0x0403 becomes
// 03 04.
void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>((v >> 8) & 0xff);
}
// The low half goes first, so 0x04034b50 comes out as 50 4b 03 04, the "PK" mark that opens a
// local header.
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

// The default on the last member lets a test write {name, data} for an honest entry and add a
// third value only to misstate the size.
struct RawEntry {
  std::string name;
  std::string data;
  // What the headers claim; the data's true size when unset.
  std::optional<uint32_t> declaredSize = std::nullopt;
};

// Each entry is deflated as one uncompressed block, which leaves its declared size free to lie.
std::string HandMadeZip(const std::vector<RawEntry>& entries) {
  // Local headers and data go to out while the directory records gather in central, which must
  // follow the last entry in the finished archive.
  std::string out, central;
  for (const RawEntry& e : entries) {
    // Taken before the local header is appended, because the directory record has to point at that
    // header's first byte.
    const uint32_t offset = static_cast<uint32_t>(out.size());
    // Only the uncompressed size can be misstated; the checksum, the compressed size and the block
    // length below come from the real data.
    const uint32_t size = e.declaredSize.value_or(static_cast<uint32_t>(e.data.size()));
    const uint32_t crc = Crc32(e.data);
    std::string deflated(1, '\x01');  // final block, stored
    // A stored block carries its length and then the complement of it: for 5 bytes, 05 00 fa ff.
    // The field has 16 bits, so an entry's data may be at most 65535 bytes.
    Put16(deflated, static_cast<uint32_t>(e.data.size()));
    Put16(deflated, ~static_cast<uint32_t>(e.data.size()) & 0xffff);
    deflated += e.data;
    // The local header and the directory record share this run of fields. Writing both from one
    // lambda keeps them in agreement, so a refusal cannot come from the two contradicting each
    // other. For "alpha" the compressed size is 10 (5 bytes of block header plus 5 of data) and
    // the uncompressed size is 5.
    auto common = [&](std::string& h) {
      Put16(h, 20);    // version needed
      Put16(h, 0);     // flags
      Put16(h, 8);     // deflate
      Put16(h, 0);     // time
      // The day is in the low five bits and the month above it: 0x21 is (1 << 5) | 1, with years
      // counted from 1980.
      Put16(h, 0x21);  // date: 1980-01-01
      Put32(h, crc);
      Put32(h, static_cast<uint32_t>(deflated.size()));
      Put32(h, size);  // uncompressed
      Put16(h, static_cast<uint32_t>(e.name.size()));
      Put16(h, 0);  // extra
    };
    Put32(out, 0x04034b50);
    common(out);
    out += e.name;
    out += deflated;
    Put32(central, 0x02014b50);
    Put16(central, 20);  // made by
    common(central);
    Put16(central, 0);  // comment
    Put16(central, 0);  // disk
    Put16(central, 0);  // internal attributes
    Put32(central, 0);  // external attributes
    Put32(central, offset);
    central += e.name;
  }
  // The end record stores where the directory starts, so this is read before central is appended.
  const uint32_t centralOffset = static_cast<uint32_t>(out.size());
  out += central;
  // The end record: two disk numbers, the entry count for this disk and in total, the directory's
  // size and offset, and a zero comment length. It takes 22 bytes.
  Put32(out, 0x06054b50);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<uint32_t>(entries.size()));
  Put16(out, static_cast<uint32_t>(entries.size()));
  Put32(out, static_cast<uint32_t>(central.size()));
  Put32(out, centralOffset);
  Put16(out, 0);
  return out;
}

// A std::string copy of the string_view constant, because the bundle's lookups take std::string
// and a test below needs c_str().
const std::string kIndex(AssetBundle::kIndexEntry);

std::string Build(AssetBundleWriter& writer) {
  Result<std::string> bytes = writer.Finish();
  // EXPECT rather than ASSERT, since a fatal check cannot be used in a function that returns a
  // value.
  EXPECT_TRUE(bytes.ok()) << bytes.error();
  return bytes.value_or("");
}

// The bundle the bytes hold; null (and a failed check that says why) when they hold none.
std::unique_ptr<AssetBundle> Loaded(std::string name, std::string bytes) {
  Result<std::unique_ptr<AssetBundle>> read = AssetBundle::FromBytes(std::move(name), std::move(bytes));
  EXPECT_TRUE(read.ok()) << read.error();
  // Callers check the pointer with ASSERT_TRUE before using it, so a failed load ends the test
  // instead of dereferencing null.
  return read.ok() ? std::move(read).value() : nullptr;
}

// ---- Kinds ----

TEST(AssetKindTest, NamesRoundTripAndUnknownNamesAreRefused) {
  // Goes through both functions, so a kind known to only one of them fails here.
  for (AssetKind kind :
       {AssetKind::Bytes, AssetKind::Text, AssetKind::Template, AssetKind::Texture, AssetKind::Manifest})
    EXPECT_EQ(ParseAssetKind(AssetKindName(kind)), kind);
  EXPECT_EQ(AssetKindName(AssetKind::Template), "template");
  // Names match exactly: case counts and trailing spaces are not trimmed.
  for (const char* bad : {"", "Text", "TEXT", "text ", "image"}) EXPECT_FALSE(ParseAssetKind(bad).has_value()) << bad;
}

// ---- Writer to reader ----

TEST(AssetBundleTest, WrittenBundleReadsBackInIndexOrderWithKindsAndBytes) {
  // The length is passed explicitly because the data begins with a NUL, at which a plain C string
  // would end.
  const std::string binary("\x00\xff\x89PNG\r\n\x1a\n\x00", 10);
  const std::string large(200000, 'x');
  AssetBundleWriter writer;
  // "zeta" is added first on purpose: the bundle keeps its kinds in a sorted map, so a name list
  // taken from that map would come back in another order and fail.
  writer.Add("zeta", AssetKind::Text, "텍스트 내용");
  writer.Add("UI_Page_World_Home", AssetKind::Template);
  writer.Add("icon.png", AssetKind::Texture, binary);
  writer.Add("folder/data", AssetKind::Bytes, large);
  writer.Add("AssetBundleManifest", AssetKind::Manifest, "{}");
  writer.Add("한글 이름", AssetKind::Bytes, "");

  std::unique_ptr<AssetBundle> bundle = Loaded("texts", Build(writer));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->name(), "texts");
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"zeta", "UI_Page_World_Home", "icon.png",
                                                                  "folder/data", "AssetBundleManifest", "한글 이름"}));
  EXPECT_EQ(bundle->LoadBytes("zeta"), "텍스트 내용");
  EXPECT_EQ(bundle->LoadBytes("icon.png"), binary);
  EXPECT_EQ(bundle->LoadBytes("folder/data"), large);
  // An asset added without bytes is present with zero length, which differs from the nullopt that
  // a missing asset gives.
  EXPECT_EQ(bundle->LoadBytes("UI_Page_World_Home"), "");
  EXPECT_EQ(bundle->KindOf("UI_Page_World_Home"), AssetKind::Template);
  EXPECT_EQ(bundle->KindOf("AssetBundleManifest"), AssetKind::Manifest);
  EXPECT_TRUE(bundle->Contains("한글 이름"));

  // The index itself is not an asset, and unknown names find nothing.
  EXPECT_FALSE(bundle->Contains(kIndex));
  EXPECT_FALSE(bundle->LoadBytes(kIndex).has_value());
  EXPECT_FALSE(bundle->KindOf("missing").has_value());
  // Lookups are case-sensitive, so "ZETA" does not find "zeta".
  EXPECT_FALSE(bundle->LoadBytes("ZETA").has_value());
}

TEST(AssetBundleTest, EmptyBundleReadsBackEmpty) {
  AssetBundleWriter writer;
  // A bundle without assets still opens, unlike the archive without an index that is refused
  // below.
  std::unique_ptr<AssetBundle> bundle = Loaded("empty", Build(writer));
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->GetAllAssetNames().empty());
}

TEST(AssetBundleTest, SameAssetsWriteTheSameBytes) {
  // A rebuilt, unchanged bundle keeps its content hash, so clients do not download it again.
  auto make = [] {
    AssetBundleWriter writer;
    writer.Add("a", AssetKind::Text, "alpha");
    writer.Add("b", AssetKind::Bytes, std::string(5000, 'b'));
    return Build(writer);
  };
  const std::string first = make();
  // make uses a new writer for the second call, so equal bytes show that the output depends only
  // on the assets added.
  EXPECT_EQ(make(), first);

  // Nor does the build machine's time zone change them.
  const char* saved = std::getenv("TZ");
  // Copied before the first setenv, which may invalidate the pointer from getenv. Afterwards saved
  // is used only to tell whether the variable was set.
  const std::string savedZone = saved ? saved : "";
  for (const char* zone : {"UTC", "Asia/Seoul", "America/Los_Angeles"}) {
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again, so local time conversions in make use the new zone.
    tzset();
    // Not fatal, so a mismatch still lets the code below restore the zone.
    EXPECT_EQ(make(), first) << zone;
  }
  if (saved)
    setenv("TZ", savedZone.c_str(), 1);
  else
    unsetenv("TZ");
  // Applies the restored value, or later tests in this process would run in the last zone of the
  // loop.
  tzset();
}

TEST(AssetBundleTest, UnloadLeavesNothingToLoad) {
  // Either argument leaves the bundle without names or assets; the flag makes no difference to
  // these checks.
  for (bool unloadAll : {false, true}) {
    AssetBundleWriter writer;
    writer.Add("a", AssetKind::Text, "alpha");
    std::unique_ptr<AssetBundle> bundle = Loaded("b", Build(writer));
    ASSERT_TRUE(bundle);
    bundle->Unload(unloadAll);
    EXPECT_TRUE(bundle->unloaded());
    EXPECT_FALSE(bundle->LoadBytes("a").has_value());
    EXPECT_FALSE(bundle->Contains("a"));
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
  }
}

// Add returns nothing, so a bad item is reported by Finish, which fails for the whole bundle.
TEST(AssetBundleWriterTest, RefusesWhatTheReaderWouldRefuse) {
  struct Case {
    const char* why;
    std::vector<std::string> names;
    // One byte by default, so only the limit case allocates a large payload: 64 MiB plus one, or
    // 67108865 bytes.
    size_t size = 1;
  };
  // The NUL name is built with its length of 3, since without it the string would end after "a".
  const Case cases[] = {
      {"duplicate name", {"a", "b", "a"}},
      {"the index's name", {kIndex}},
      {"empty name", {""}},
      {"NUL in a name", {std::string("a\0b", 3)}},
      {"not UTF-8", {"\xff\xfe"}},
      {"over the limit", {"big"}, AssetBundle::kMaxAssetBytes + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    AssetBundleWriter writer;
    for (const std::string& name : c.names) writer.Add(name, AssetKind::Bytes, std::string(c.size, 'x'));
    Result<std::string> bytes = writer.Finish();
    ASSERT_FALSE(bytes.ok());
    EXPECT_FALSE(bytes.error().empty());
  }
}

// ---- Bytes that are not a sound bundle ----

TEST(AssetBundleTest, HandMadeArchiveWithAGoodIndexLoads) {
  // Guards the hand-made archives below: a refusal there is about what they break, not their format.
  std::unique_ptr<AssetBundle> bundle =
      Loaded("b", HandMadeZip({{kIndex, R"([{"name":"a","kind":"text"}])"}, {"a", "alpha"}, {"unlisted", "ignored"}}));
  ASSERT_TRUE(bundle);
  // The names come from the index, not the archive's directory: the extra entry "unlisted" is
  // neither reported nor an error.
  EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{"a"});
  EXPECT_EQ(bundle->LoadBytes("a"), "alpha");
}

TEST(AssetBundleTest, RefusesArchivesThatAreNotSoundBundles) {
  const std::string goodIndex = R"([{"name":"a","kind":"text"}])";
  // The cases below cut this archive. Removing 10 bytes leaves 12 of the 22-byte end record, and
  // halving it removes that record altogether.
  const std::string sound = HandMadeZip({{kIndex, goodIndex}, {"a", "alpha"}});
  struct Case {
    const char* why;
    std::string bytes;
    // Text the reason must contain, so that a case cannot pass by being refused for some other
    // fault.
    const char* errorMentions;
  };
  // The cases aim to break one thing at a time. The one with an empty name also has an archive
  // entry of that name, so the refusal is not about a missing entry. The doubled name has two
  // different kinds, which does not make it two assets. The limit case puts the false size on the
  // index itself, though its data is a few bytes.
  const Case cases[] = {
      {"no bytes", "", ""},
      {"not an archive", "this is not a zip archive at all", ""},
      {"cut short", sound.substr(0, sound.size() - 10), ""},
      {"cut in half", sound.substr(0, sound.size() / 2), ""},
      {"no index", HandMadeZip({{"a", "alpha"}}), "bundle.index.json"},
      {"index not JSON", HandMadeZip({{kIndex, "[{"}, {"a", "alpha"}}), "index"},
      {"index not a list", HandMadeZip({{kIndex, R"({"name":"a","kind":"text"})"}, {"a", "alpha"}}), "index"},
      {"index entry not an object", HandMadeZip({{kIndex, R"(["a"])"}, {"a", "alpha"}}), "index"},
      {"index entry without a name", HandMadeZip({{kIndex, R"([{"kind":"text"}])"}, {"a", "alpha"}}), "name"},
      {"index entry with an empty name", HandMadeZip({{kIndex, R"([{"name":"","kind":"text"}])"}, {"", "x"}}), "name"},
      {"index entry with a NUL in its name",
       HandMadeZip({{kIndex, R"([{"name":"a\u0000b","kind":"text"}])"}, {"a", "alpha"}}), "NUL"},
      {"index entry without a kind", HandMadeZip({{kIndex, R"([{"name":"a"}])"}, {"a", "alpha"}}), "kind"},
      {"index entry of an unknown kind", HandMadeZip({{kIndex, R"([{"name":"a","kind":"sound"}])"}, {"a", "alpha"}}),
       "kind"},
      {"index names a missing entry",
       HandMadeZip({{kIndex, R"([{"name":"a","kind":"text"},{"name":"b","kind":"text"}])"}, {"a", "alpha"}}), "\"b\""},
      {"index names an entry twice",
       HandMadeZip({{kIndex, R"([{"name":"a","kind":"text"},{"name":"a","kind":"bytes"}])"}, {"a", "alpha"}}), "twice"},
      {"index lists itself", HandMadeZip({{kIndex, R"([{"name":"bundle.index.json","kind":"text"}])"}}), "itself"},
      {"index declares more than the limit",
       HandMadeZip({{kIndex, goodIndex, uint32_t{AssetBundle::kMaxAssetBytes + 1}}, {"a", "alpha"}}), "limit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Result<std::unique_ptr<AssetBundle>> read = AssetBundle::FromBytes("b", c.bytes);
    // Fatal, because error() is read next and only a failed result has a reason to check.
    ASSERT_FALSE(read.ok());
    EXPECT_FALSE(read.error().empty());
    EXPECT_NE(read.error().find(c.errorMentions), std::string::npos) << read.error();
  }
}

TEST(AssetBundleTest, DamagedEntryIsFoundByItsReadWhichSaysWhyWhileTheOthersRead) {
  // Entries are decompressed when read, not when the bundle opens: the damage shows then, as an error.
  const std::string index = R"([{"name":"good","kind":"text"},{"name":"a","kind":"bytes"}])";
  std::string flipped = HandMadeZip({{kIndex, index}, {"good", "fine"}, {"a", "alpha"}});
  // The search finds the payload because hand-made entries are stored uncompressed and neither the
  // index nor the names contain "alpha". The headers keep the checksum computed from the original
  // bytes.
  flipped[flipped.find("alpha")] = 'A';  // the bytes no longer match their checksum
  struct Case {
    const char* why;
    std::string bytes;
  };
  // The false sizes stay far below the limit, so opening accepts them: "alphabet" has 8 bytes and
  // declares 5, "alpha" has 5 and declares 500.
  const Case cases[] = {
      {"checksum mismatch", flipped},
      {"entry declares less than it holds", HandMadeZip({{kIndex, index}, {"good", "fine"}, {"a", "alphabet", 5u}})},
      {"entry declares more than it holds", HandMadeZip({{kIndex, index}, {"good", "fine"}, {"a", "alpha", 500u}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::unique_ptr<AssetBundle> bundle = Loaded("b", c.bytes);
    ASSERT_TRUE(bundle);
    // Both names are listed although one asset is damaged, as the list comes from the index alone.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"good", "a"}));
    Result<std::string> read = bundle->ReadAsset("a");
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find("\"a\""), std::string::npos) << read.error();
    // LoadBytes turns the same failure into nothing, without the reason.
    EXPECT_FALSE(bundle->LoadBytes("a").has_value());
    // Read after the failures on "a", which shows that a failed read leaves the archive usable for
    // other assets.
    EXPECT_EQ(bundle->LoadBytes("good"), "fine");
    EXPECT_FALSE(bundle->ReadAsset("a").ok()) << "a second read fails the same way";
  }
}

TEST(AssetBundleTest, ReadOfAnAbsentAssetOrAfterUnloadSaysWhy) {
  AssetBundleWriter writer;
  writer.Add("a", AssetKind::Text, "alpha");
  std::unique_ptr<AssetBundle> bundle = Loaded("texts", Build(writer));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->ReadAsset("a"), std::string("alpha"));
  // An unknown name, a name in the wrong case and the index entry are all refused as assets.
  for (const char* name : {"b", "A", kIndex.c_str()}) {
    Result<std::string> read = bundle->ReadAsset(name);
    ASSERT_FALSE(read.ok()) << name;
    // The reason names the bundle, so a failure can be traced when several are loaded.
    EXPECT_NE(read.error().find("texts"), std::string::npos) << read.error();
  }
  bundle->Unload(true);
  EXPECT_FALSE(bundle->ReadAsset("a").ok());
}

TEST(AssetBundleTest, EntryOverTheLimitIsRefusedBeforeItIsRead) {
  // Declared sizes are read from the archive's directory; the limit applies before any data is read,
  // whatever the data behind it.
  Result<std::unique_ptr<AssetBundle>> read =
      AssetBundle::FromBytes("b", HandMadeZip({{kIndex, R"([{"name":"a","kind":"bytes"}])"},
                                               {"a", "tiny", uint32_t{AssetBundle::kMaxAssetBytes + 1}}}));
  // The failure comes from FromBytes, not from a later read: the entry holds four bytes but
  // declares 67108865, one over the limit.
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find("limit"), std::string::npos) << read.error();
}

TEST(AssetBundleTest, EntryAtTheLimitLoads) {
  AssetBundleWriter writer;
  // Exactly 67108864 bytes. Together with the cases one byte larger, this fixes the limit as
  // inclusive, so a check changed from "greater than" to "at least" would fail here.
  writer.Add("big", AssetKind::Bytes, std::string(AssetBundle::kMaxAssetBytes, '\0'));
  std::unique_ptr<AssetBundle> bundle = Loaded("b", Build(writer));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->LoadBytes("big")->size(), AssetBundle::kMaxAssetBytes);
}

}  // namespace
}  // namespace platform
