/*
 * Computes a digest with OpenSSL in one call and writes it as hexadecimal text; a refused
 * algorithm throws.
 */
#include "platform/services/Digest.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace platform {
namespace {

std::string hexDigest(const EVP_MD* algorithm, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, algorithm, nullptr) != 1) {
        throw std::runtime_error("The system refuses to compute a digest");
    }
    // Only the first `length` bytes of the buffer are digest. Two digits per byte keep leading
    // zeros, so 0x0a gives "0a".
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + length, ""));
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
    return hexDigest(EVP_md5(), bytes);
}

std::string sha256Hex(std::string_view bytes) {
    return hexDigest(EVP_sha256(), bytes);
}

}  // namespace platform
