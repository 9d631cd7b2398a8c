#include "backend/api/world_entry_samples.h"

namespace backend {
namespace {

constexpr int kCustom = 0;
constexpr int kCharacter = 2;
constexpr int kPlace = 3;
constexpr int kEvent = 4;

}  // namespace

const std::vector<SampleWorldCategory>& SampleWorldCategories() {
  static const std::vector<SampleWorldCategory> categories = {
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
  return categories;
}

const SampleWorldCategory* FindSampleWorldCategory(int worldListKey) {
  for (const SampleWorldCategory& c : SampleWorldCategories())
    if (c.worldListKey == worldListKey) return &c;
  return nullptr;
}

}  // namespace backend
