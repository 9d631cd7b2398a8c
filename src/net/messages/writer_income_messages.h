/*
 * Pairs each endpoint path with the fields it sends and the reply it is read into. A request is
 * built with a token, the caller fills its members, and Transaction::Request turns it into an
 * address and form fields; the Ack alias tells which record the reply is for. Replies are nested:
 * a Default_Ack carrying the result on the outside and, for the paged lists, a
 * ListStructureBase_Ack inside it whose rows lie in data. LD_FIELDS lists the members that travel,
 * under their own names, so renaming a member changes the wire format.
 */
#pragma once

// Requests and replies of the writer registration, bank account and income endpoints.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"

// The reply types the requests name, defined below or in the header that reads them.
struct BankList_Ack;
struct MonthlyIncomeList_Ack;
struct MonthlyIncome_Ack;
struct WithdrawRequestList_Ack;
struct WriterWithdraw_Ack;

// ---- requests ---------------------------------------------------------------------------------

struct RegisterWriter_Req : Common_Req {
  using Ack = Default_Ack;
  explicit RegisterWriter_Req(const std::string& token) : Common_Req("writerinsert") {
    WithToken(token);
    holdsPersonalData = true;
  }
  std::string email;
  int32_t bank_key = 0;
  // Kept as text because leading zeros count: "0123" would become 123 in an integer.
  std::string account_no;
  std::string user_nm;
  // Stays 0 unless the caller sets it, unlike the JP form below, which starts at 1.
  int32_t personal_info = 0;
  LD_FIELDS(Common_Req, email, bank_key, account_no, user_nm, personal_info)
};

// This form of registration always sends personal_info 1.
struct RegisterWriter_JP_Req : Common_Req {
  using Ack = Default_Ack;
  explicit RegisterWriter_JP_Req(const std::string& token) : Common_Req("jpwriterinsert") {
    WithToken(token);
    holdsPersonalData = true;
  }
  std::string user_nm;
  std::string birth;
  int32_t gender = 0;
  // The 1 comes from this initializer alone; the member is not const, so an assignment would
  // change what is sent.
  int32_t personal_info = 1;
  LD_FIELDS(Common_Req, user_nm, birth, gender, personal_info)
};

// Adds no members to Common_Req, so it needs no LD_FIELDS line of its own. AddressOf puts the
// server address and "/api/" before the path, which gives ".../api/banklist".
struct BankList_Req : Common_Req {
  using Ack = BankList_Ack;
  explicit BankList_Req(const std::string& token) : Common_Req("banklist") { WithToken(token); }
};

struct WriterWithdraw_Req : Common_Req {
  using Ack = WriterWithdraw_Ack;
  explicit WriterWithdraw_Req(const std::string& token) : Common_Req("sales/writerwithdraw") { WithToken(token); }
};

struct MonthlyIncome_Req : Common_Req {
  using Ack = MonthlyIncome_Ack;
  explicit MonthlyIncome_Req(const std::string& token) : Common_Req("sales/monthlyIncome_V1") { WithToken(token); }
  int32_t type = 0;
  LD_FIELDS(Common_Req, type)
};

struct MonthlyIncomeList_Req : Common_Req {
  using Ack = MonthlyIncomeList_Ack;
  explicit MonthlyIncomeList_Req(const std::string& token) : Common_Req("sales/monthlyIncomeList_V1") {
    WithToken(token);
  }
  int32_t type = 0;
  int32_t paginate = 0;
  int32_t page = 0;
  LD_FIELDS(Common_Req, type, paginate, page)
};

struct WithdrawRequestList_Req : Common_Req {
  using Ack = WithdrawRequestList_Ack;
  explicit WithdrawRequestList_Req(const std::string& token) : Common_Req("sales/withdrawrequestList") {
    WithToken(token);
  }
  int32_t paginate = 0;
  int32_t page = 0;
  LD_FIELDS(Common_Req, paginate, page)
};

struct WithdrawRequest_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WithdrawRequest_Req(const std::string& token) : Common_Req("sales/withdrawrequest") { WithToken(token); }
  int32_t price = 0;
  std::string user_nm;
  // Both parts are texts, so zeros at the front of either one survive.
  std::string resno1;
  std::string resno2;
  LD_FIELDS(Common_Req, price, user_nm, resno1, resno2)
};

struct WriterBankAccountEdit_Req : Common_Req {
  using Ack = Default_Ack;
  // The path is sent letter for letter as spelled here, so tidying the spelling would address a
  // different endpoint.
  explicit WriterBankAccountEdit_Req(const std::string& token) : Common_Req("writerebankaccountedit") {
    WithToken(token);
  }
  int32_t bank_key = 0;
  std::string account_no;
  std::string user_nm;
  LD_FIELDS(Common_Req, bank_key, account_no, user_nm)
};

struct WriterEmailEdit_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WriterEmailEdit_Req(const std::string& token) : Common_Req("writeremailedit") { WithToken(token); }
  std::string email;
  LD_FIELDS(Common_Req, email)
};

// ---- replies and records ----------------------------------------------------------------------

struct BankListStructure : msg::Record {
  int32_t bank_key = 0;
  std::string bank_nm;
  std::string img_url;
  int32_t sort = 0;
  LD_FIELDS(msg::Record, bank_key, bank_nm, img_url, sort)
};

// A plain array directly in the reply; unlike the income and withdrawal lists, it has no page
// record around it.
struct BankList_Ack : Default_Ack {
  std::vector<BankListStructure> bank_list;
  LD_FIELDS(Default_Ack, bank_list)
};

// Look at result.err, inherited from Default_Ack, first: both numbers start at 0, so a zero by
// itself does not show that it came from a reply.
struct WriterWithdraw_Ack : Default_Ack {
  int32_t withdraw = 0;
  int32_t allow = 0;
  LD_FIELDS(Default_Ack, withdraw, allow)
};

struct MonthlyIncome_Ack : Default_Ack {
  int32_t monthlyIncome = 0;
  LD_FIELDS(Default_Ack, monthlyIncome)
};

struct IncomeStructure : msg::Record {
  std::string create_dt;
  std::string title;
  std::string content;
  int32_t price = 0;
  LD_FIELDS(msg::Record, create_dt, title, content, price)
};

// The page record: the base brings what the paged lists share, and this type adds the typed rows.
// A row is reached as ack.IncomeList.data[i].
struct IncomListStructure : ListStructureBase_Ack {
  std::vector<IncomeStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

// The page travels under "IncomeList", capital letter and all.
struct MonthlyIncomeList_Ack : Default_Ack {
  IncomListStructure IncomeList;
  LD_FIELDS(Default_Ack, IncomeList)
};

struct WithdrawRequestStruct : msg::Record {
  int32_t price = 0;
  std::string create_dt;
  LD_FIELDS(msg::Record, price, create_dt)
};

struct WithdrawRequestListStruct : ListStructureBase_Ack {
  std::vector<WithdrawRequestStruct> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct WithdrawRequestList_Ack : Default_Ack {
  WithdrawRequestListStruct withdrawrequest;
  // Lies beside the page and not inside it, so nothing here ties it to the rows of the page just
  // read.
  int32_t sum_price = 0;
  LD_FIELDS(Default_Ack, withdrawrequest, sum_price)
};
