#pragma once

#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/upload_store.h"

namespace backend {

// "imgstore" and the pictures it stored, served under the image base address.
class UploadApi {
 public:
  explicit UploadApi(AccountStore& accounts);
  void Register(RouteTable& routes);

 private:
  Reply Store(const RecordedRequest& request);
  Reply Serve(const RecordedRequest& request) const;

  AccountStore& accounts_;
  UploadStore files_;
};

}  // namespace backend
