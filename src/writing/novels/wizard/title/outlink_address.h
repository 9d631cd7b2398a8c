#pragma once

#include <string_view>
#include <vector>

#include "net/messages/book_white_domain_ack.h"

namespace OutlinkAddress {

// Whether a novel may lead to the address: an http or https address whose host is one of the listed domains or
// lies under one ("m.blog.naver.com" under "blog.naver.com"), in any letter case. A domain merely written
// somewhere in the address, a host that only begins with a listed one, a user name before the host and every other
// scheme are refused; so is every address while the list is empty.
bool IsListed(std::string_view address, const std::vector<BookWhiteDomain_Ack>& domains);

}  // namespace OutlinkAddress
