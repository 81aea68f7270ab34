/*
 * Computes SHA-1 and MD5 digests through OpenSSL's one-shot EVP call.
 */
#include "engine/text/digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace engine {
namespace {

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, kind, nullptr)) {
        throw std::runtime_error("the crypto library refused to compute a digest");
    }
    // Built from a pair of pointers, since a digest may contain zero bytes that would end a C
    // string early.
    return {digest, digest + length};
}

}  // namespace

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string Md5Hex(std::string_view bytes) {
    std::string text;
    // As unsigned char, a byte such as 0xE3 formats as "e3" and not as a negative number.
    for (const unsigned char byte : Digest(EVP_md5(), bytes)) text += fmt::format("{:02x}", byte);
    return text;
}

}  // namespace engine
