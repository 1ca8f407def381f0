#pragma once
// SHA-256 of some bytes, as 64 lower-case hexadecimal digits (OpenSSL's digest).
#include <span>
#include <string>

namespace core {

std::string Sha256Hex(std::span<const unsigned char> bytes);

}  // namespace core
