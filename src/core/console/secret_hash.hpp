#pragma once
// Enable secrets are kept as MD5-crypt hashes ("$1$" + salt + "$" + hash), so
// neither the store nor a lab file holds them in clear. The router and the
// switch keep theirs alike.

#include <cstddef>
#include <string>
#include <string_view>

namespace pw {

// The hashing library takes secrets of at most this many bytes.
inline constexpr std::size_t kLongestSecret = 511;

// A new hash of `secret` with a random 8-character salt. Empty when the secret
// cannot be hashed (longer than kLongestSecret, or holding a NUL byte): a
// caller must then refuse the secret, never store the empty result.
std::string hashSecret(std::string_view secret);
// The hash of `secret` with the given salt (up to 8 characters of "./0-9A-Za-z").
std::string hashSecret(std::string_view secret, std::string_view salt);
// Whether `typed` is the secret stored as `stored`. A stored value that is not
// an MD5-crypt hash (a lab file written in clear) is compared as text.
bool secretMatches(std::string_view stored, std::string_view typed);

// The running configuration's secret line. A stored secret always appears as
// an MD5-crypt hash, even one an old lab file holds in clear, so "show run"
// never reveals it; without one the line keeps its fixed placeholder.
std::string secretLine(std::string_view stored);

}  // namespace pw
