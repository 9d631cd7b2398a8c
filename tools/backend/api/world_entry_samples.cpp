/*
 * Builds the sample worlds and their entry categories in memory, once each, on the first call that
 * asks for them. Worlds 301 and 302 are written out by hand; the others come from a table of names
 * that are filled into text patterns. The records hold bare char pointers, so text put together at
 * run time goes through Kept, which stores it until the process ends, while literals are pointed
 * to directly. Neither list changes once built, so the references and pointers handed out stay
 * valid.
 */
#include "backend/api/world_entry_samples.h"

#include <deque>
#include <string>
#include <utility>

namespace backend {
namespace {

constexpr int kCustom = 0;
constexpr int kCharacter = 2;
constexpr int kPlace = 3;
constexpr int kEvent = 4;

// The 21 worlds after 301 and 302, whose entries are made from their names.
struct GeneratedWorld {
  // Must be unique and at least 303: category keys and entry keys are both worked out from it, and
  // lower values would run into the hand-written worlds.
  int worldKey;
  const char* title;
  // Equal to the title except for world 306, which is titled 초록 숲길 but called 초록 숲 inside its
  // entries.
  const char* place;  // how an entry names the world: "{place}의 수호자"
  const char* content;
};
// The order here is the order in which the worlds and their categories are listed after the
// hand-written ones.
const GeneratedWorld kGeneratedWorlds[] = {
    {303, "은하 정거장", "은하 정거장", "별 사이를 오가는 열차의 종착역"},
    {304, "안개 항구", "안개 항구", "안개 속에서만 배가 드나드는 항구"},
    {305, "달빛 골목", "달빛 골목", "보름달이 뜨면 열리는 골목의 가게들"},
    {306, "초록 숲길", "초록 숲", "말하는 나무들이 사는 숲"},
    {307, "별빛 서재", "별빛 서재", "별이 쓴 책을 모아 둔 서재"},
    {308, "바람의 언덕", "바람의 언덕", "바람이 소원을 실어 나르는 언덕"},
    {309, "유리 도시", "유리 도시", "모든 것이 유리로 지어진 도시"},
    {310, "모래시계 사막", "모래시계 사막", "시간이 모래처럼 흐르는 사막"},
    {311, "구름 섬", "구름 섬", "하늘에 떠 있는 작은 섬들의 나라"},
    {312, "심해 왕국", "심해 왕국", "빛이 닿지 않는 바다 밑의 왕국"},
    {313, "눈꽃 마을", "눈꽃 마을", "일 년 내내 눈이 내리는 마을"},
    {314, "황혼의 성", "황혼의 성", "해가 지지 않는 성의 마지막 왕족"},
    {315, "시계탑 학원", "시계탑 학원", "시간 마법을 배우는 학원"},
    {316, "불꽃 협곡", "불꽃 협곡", "용이 잠든 붉은 협곡"},
    {317, "꿈의 정원", "꿈의 정원", "잠든 사람들의 꿈이 피어나는 정원"},
    {318, "잿빛 항성", "잿빛 항성", "식어 가는 별에 남은 사람들"},
    {319, "종이 왕국", "종이 왕국", "종이로 접은 사람들이 사는 왕국"},
    {320, "무지개 다리", "무지개 다리", "두 세계를 잇는 무지개 다리"},
    {321, "고요한 호수", "고요한 호수", "소리를 삼키는 호수와 그 곁의 마을"},
    {322, "새벽 기차역", "새벽 기차역", "새벽에만 기차가 서는 작은 역"},
    {323, "거울 미로", "거울 미로", "비친 모습이 먼저 걸어 나가는 미로"},
};

// Three characters and, in a Custom category, two companions of each generated world: entry titles and introductions
// after its name.
struct EntryPattern {
  // Title and intro must each contain %s once: Filled replaces the first one and leaves a second
  // as it is.
  const char* title;
  const char* intro;
};
// The first pattern is the one that gets a picture, so reordering these moves the picture as well
// as the keys. The particles after %s, here and in the custom patterns, keep their form after any
// name, so no pattern has to look at how a name ends.
const EntryPattern kCharacterPatterns[] = {
    {"%s의 수호자", "오래도록 %s의 문을 지켜 온 사람"},
    {"%s의 떠돌이 시인", "%s의 이야기를 노래로 남기는 시인"},
    {"%s의 마지막 후계자", "%s의 비밀을 물려받은 아이"},
};
const EntryPattern kCustomPatterns[] = {
    {"%s의 길잡이 고양이 🐈", "%s의 지름길을 모두 아는 고양이"},
    {"%s의 오래된 친구", "%s에서 가장 먼저 말을 걸어 주는 이웃"},
};
// Each world has a block of ten keys from here on, so both pattern tables together may hold at
// most ten rows. World 303 starts at 93030 and world 323 at 93230, well clear of the hand-written
// entries at 90001 to 90114.
constexpr int kFirstGeneratedEntry = 93000;

// Turns "%s의 수호자" and "안개 항구" into "안개 항구의 수호자". A pattern without %s makes replace throw
// std::out_of_range, as find then returns npos.
std::string Filled(const char* pattern, const char* place) {
  std::string text = pattern;
  text.replace(text.find("%s"), 2, place);
  return text;
}

// The generated texts, kept for the life of the process so that the entries can point into them.
const char* Kept(std::string text) {
  // A deque leaves its elements where they are when it grows at the end. In a vector, growth would
  // move the strings, and pointers to short texts, which may be stored inside the string object
  // itself, would dangle.
  static std::deque<std::string> kept;
  return kept.emplace_back(std::move(text)).c_str();
}

// World 303 gets category 3031 with entries 93030 to 93032 and category 3032 with entries 93033
// and 93034.
void AddGeneratedCategories(std::vector<SampleWorldCategory>& categories) {
  for (const GeneratedWorld& w : kGeneratedWorlds) {
    // Counts on through both categories, so an entry key is unique within the world and not just
    // within its category.
    int detailKey = kFirstGeneratedEntry + (w.worldKey - 300) * 10;
    SampleWorldCategory characters{w.worldKey, w.worldKey * 10 + 1, kCharacter, kCharacter, "등장인물", {}};
    for (const EntryPattern& p : kCharacterPatterns) {
      // The list is empty just for the first character, so that one gets a path such as
      // world/303/guardian.png and the rest show the case of an entry without a picture.
      const char* image =
          characters.entries.empty() ? Kept("world/" + std::to_string(w.worldKey) + "/guardian.png") : "";
      characters.entries.push_back(
          {detailKey++, Kept(Filled(p.title, w.place)), Kept(Filled(p.intro, w.place)), image});
    }
    // A Custom category whose entries are characters, hence the two different kinds.
    SampleWorldCategory custom{w.worldKey, w.worldKey * 10 + 2, kCustom, kCharacter, "함께하는 동료들", {}};
    for (const EntryPattern& p : kCustomPatterns)
      custom.entries.push_back({detailKey++, Kept(Filled(p.title, w.place)), Kept(Filled(p.intro, w.place)), ""});
    categories.push_back(std::move(characters));
    categories.push_back(std::move(custom));
  }
}

}  // namespace

// The list is a local static: the language runs its initialiser once, on the first call, and later
// calls return the same vector.
const std::vector<SampleEntryWorld>& SampleEntryWorlds() {
  static const std::vector<SampleEntryWorld> worlds = [] {
    std::vector<SampleEntryWorld> all = {
        {301, "별빛 우체국 세계", "자정의 편지가 오가는 왕국과 그 주변의 이야기", "world/301/cover.png"},
        {302, "숲지기의 숲", "길을 잃은 사람만 들어갈 수 있는 숲", "world/302/cover.png"},
    };
    // Title and content point into the constant table; the cover path is put together here and has
    // to be kept.
    for (const GeneratedWorld& w : kGeneratedWorlds)
      all.push_back({w.worldKey, w.title, w.content, Kept("world/" + std::to_string(w.worldKey) + "/cover.png")});
    return all;
  }();
  return worlds;
}

const std::vector<SampleWorldCategory>& SampleWorldCategories() {
  static const std::vector<SampleWorldCategory> categories = [] {
    // The order is the listing order, not key order: world 301 shows 3011, 3013, 3015, 3012, 3014.
    // Its characters number 24, and their keys jump from 90010 to 90101 because 90011 to 90013 are
    // places.
    std::vector<SampleWorldCategory> all = {
        {301,
         3011,
         kCharacter,
         kCharacter,
         "등장인물",
         {{90001, "은빛 기사 레아", "왕국을 지키는 마지막 기사", "world/301/lea.png"},
          {90002, "서점 주인 미로", "밤에만 문을 여는 서점의 주인", "world/301/miro.png"},
          {90003, "달의 사신", "계약을 거두러 오는 존재", ""},
          {90004, "별지기 소년 하루 ✨", "별의 이름을 모두 외운 소년", "world/301/haru.png"},
          {90005, "안개 마녀 세린", "안개로 길을 지우는 마녀", "world/301/serin.png"},
          {90006, "우체부 도윤 ✉️", "자정의 편지를 나르는 우체부", "world/301/doyun.png"},
          {90007, "시계공 노아", "멈춘 시간을 고치는 장인", "world/301/noah.png"},
          {90008, "고양이 집사 모모 🐈", "말하는 고양이의 주인", "world/301/momo.png"},
          {90009, "검은 날개의 리안", "추방된 기사단의 부단장", "world/301/rian.png"},
          {90010, "유리 공주 아린", "깨지지 않는 유리의 공주", "world/301/arin.png"},
          {90101, "떠돌이 악사 유진 🎻", "노래로 문을 여는 악사", "world/301/yujin.png"},
          {90102, "등대지기 한솔", "바다의 불빛을 지키는 사람", "world/301/hansol.png"},
          {90103, "꿈술사 이든", "남의 꿈에 들어가는 마법사", "world/301/eden.png"},
          {90104, "늑대 소녀 라온 🐺", "숲에서 자란 소녀", "world/301/raon.png"},
          {90105, "재상 벨라", "왕좌 뒤의 진짜 주인", "world/301/bella.png"},
          {90106, "도둑 왕 카이", "달빛만 훔치는 도둑", "world/301/kai.png"},
          {90107, "정원사 보람 🌸", "밤에 피는 꽃을 기르는 정원사", "world/301/boram.png"},
          {90108, "사서 은별", "안개 도서관의 마지막 사서", "world/301/eunbyeol.png"},
          {90109, "용의 아이 시온 🐉", "알에서 깨어난 용의 후예", "world/301/sion.png"},
          {90110, "연금술사 다인", "소금으로 금을 만드는 연금술사", "world/301/dain.png"},
          {90111, "기관사 준호 🚂", "마지막 기차의 기관사", "world/301/junho.png"},
          {90112, "구름 학교 교장 미르", "구름 위 학교의 교장", "world/301/mir.png"},
          {90113, "거울 속 소년 새벽", "거울 너머에 갇힌 소년", "world/301/saebyeok.png"},
          {90114, "바다 정원의 여왕 수아 🌊", "바다 아래 정원의 여왕", "world/301/sua.png"}}},
        {301,
         3013,
         kCustom,
         kCharacter,
         "동물 친구들 🐾",
         {{90031, "하늘 고래 누리 🐋", "구름 사이를 헤엄치는 고래", "world/301/nuri.png"},
          {90032, "말하는 까마귀 까미", "비밀을 세 번만 말하는 까마귀", "world/301/kkami.png"},
          {90033, "달토끼 토리", "달의 방아를 찧는 토끼", ""}}},
        {301,
         3015,
         kCustom,
         kCustom,
         "마법 규칙",
         {{90051, "자정의 약속", "자정에 한 약속은 깨지지 않는다", "world/301/rule-midnight.png"},
          {90052, "이름의 값", "진짜 이름을 아는 자가 주인이 된다", ""}}},
        {301,
         3012,
         kPlace,
         kPlace,
         "장소",
         {{90011, "안개의 성", "달빛이 닿지 않는 성", "world/301/castle.png"},
          {90012, "자정 서점", "종이 울리면 열리는 서점", ""},
          {90013, "은하수 식당 🍜", "별을 국수로 뽑는 식당", "world/301/diner.png"}}},
        {301,
         3014,
         kEvent,
         kEvent,
         "사건",
         {{90041, "왕관이 사라진 밤 👑", "대관식 전날 왕관이 사라졌다", "world/301/crown.png"},
          {90042, "첫눈의 계약", "첫눈이 오는 날 맺은 계약", "world/301/snow.png"},
          {90043, "마지막 기차의 출발", "돌아오지 않는 기차가 떠났다", ""}}},
        {302, 3021, kCharacter, kCharacter, "인물", {{90021, "숲지기 하온", "숲의 길을 아는 유일한 사람", ""}}},
    };
    AddGeneratedCategories(all);
    return all;
  }();
  return categories;
}

// Scans the list and returns a pointer into it, which the caller must not free. Key 3032 finds the
// companions of world 303; 3033 belongs to no category and gives nullptr.
const SampleWorldCategory* FindSampleWorldCategory(int worldListKey) {
  for (const SampleWorldCategory& c : SampleWorldCategories())
    if (c.worldListKey == worldListKey) return &c;
  return nullptr;
}

}  // namespace backend
