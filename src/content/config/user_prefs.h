/*
 * Describes the signed-in user's session as one record with a JSON form, which the user record
 * store seals and reads back.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/json/message_fields.h"

// Normal and With both count as writers, because IsWriter() only compares against NoWriter.
enum class eWriterType : int32_t { NoWriter = 0, Normal = 1, With = 2 };

// The stored user record: the session of the signed-in user.
struct UserPrefs : msg::Record {
  int32_t user_key = 0;
  int32_t member_type = 0;
  int32_t sns_type = 0;
  int32_t guest_idx = 0;
  std::string guest_id;
  std::string token;
  std::string social_identity;
  std::string email;
  std::string password;
  int32_t certificate = 0;
  std::string di;
  std::string msg_receive_agree;
  std::string email_receive_agree;
  int32_t minor = 0;
  int32_t parental_chk = 0;
  std::string contractFileName;
  std::string nickName;
  int32_t level = 0;
  int32_t exp = 0;
  std::string profileUrl;
  // By default a record, such as one for nobody signed in, is not a writer's.
  eWriterType writerType = eWriterType::NoWriter;

  // Every member above is listed here; a new one must be added too to take part in the JSON form.
  LD_FIELDS(msg::Record, user_key, member_type, sns_type, guest_idx, guest_id, token, social_identity, email, password,
            certificate, di, msg_receive_agree, email_receive_agree, minor, parental_chk, contractFileName, nickName,
            level, exp, profileUrl, writerType)

  bool IsWriter() const { return writerType != eWriterType::NoWriter; }
};
