#include "console/secret_hash.hpp"

#include <crypt.h>

#include <memory>
#include <random>

#include "text/slice.hpp"

namespace pw {

namespace {

constexpr std::string_view kPrefix = "$1$";
constexpr std::string_view kSaltAlphabet =
    "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// crypt_r with `setting`; empty when the library refuses (it answers "*0"/"*1" or nothing).
std::string cryptWith(std::string_view secret, const std::string& setting) {
    // A longer key is refused by the library; a NUL byte would cut it short.
    if (secret.size() > kLongestSecret || secret.find('\0') != std::string_view::npos)
        return {};
    auto data = std::make_unique<crypt_data>();
    const std::string key(secret);
    const char* result = crypt_r(key.c_str(), setting.c_str(), data.get());
    if (result == nullptr || result[0] == '*')
        return {};
    return result;
}

}  // namespace

std::string hashSecret(std::string_view secret, std::string_view salt) {
    return cryptWith(secret, std::string(kPrefix) + std::string(salt) + "$");
}

std::string hashSecret(std::string_view secret) {
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, kSaltAlphabet.size() - 1);
    std::string salt;
    for (int i = 0; i < 8; ++i) salt += kSaltAlphabet[pick(device)];
    return hashSecret(secret, salt);
}

bool secretMatches(std::string_view stored, std::string_view typed) {
    if (!text::startsWith(stored, kPrefix))
        return stored == typed;
    // The stored hash is its own setting: crypt reads the salt from it.
    const std::string hashed = cryptWith(typed, std::string(stored));
    return !hashed.empty() && hashed == stored;
}

std::string secretLine(std::string_view stored) {
    if (stored.empty())
        return "enable secret  $1$7Qd#*b";
    return "enable secret 5 " +
           (text::startsWith(stored, kPrefix) ? std::string(stored) : hashSecret(stored));
}

}  // namespace pw
