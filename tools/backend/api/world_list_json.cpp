/*
 * Copies a stored world, field by field, into the JSON record that the world lists share.
 */
#include "backend/api/world_list_json.h"

namespace backend::api {

Json WorldListJson(const WorldStore::World& w) {
  Json j;
  j["world_key"] = w.worldKey;
  j["title"] = w.title;
  j["img_url"] = w.imgUrl;
  j["original_type"] = w.originalType;
  j["writer_logo_key"] = w.writerLogoKey;
  j["logo_img_url"] = w.logoImgUrl;
  j["lv"] = w.lv;
  j["usercnt"] = w.userCnt;
  j["limitcnt"] = w.limitCnt;
  j["content"] = w.content;
  j["create_dt"] = w.createDt;
  // The key doubles as the sort value, so worlds sort in key order.
  j["sort"] = w.worldKey;
  j["exp"] = w.exp;
  j["personal_type"] = w.personalType;
  j["block_type"] = w.blockType;
  return j;
}

}  // namespace backend::api
