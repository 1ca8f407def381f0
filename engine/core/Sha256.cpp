/*
 * Hashes the bytes with one EVP call and throws std::runtime_error if OpenSSL reports failure.
 */
#include "engine/core/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace core {

std::string Sha256Hex(std::span<const unsigned char> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  static constexpr char HEX[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    // The high four bits come first, so 0x3A becomes "3a".
    text += HEX[digest[i] >> 4];
    text += HEX[digest[i] & 0x0F];
  }
  return text;
}

}  // namespace core
