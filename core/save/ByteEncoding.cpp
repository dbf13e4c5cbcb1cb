#include "core/save/ByteEncoding.h"

#include <openssl/evp.h>

#include "core/save/SaveErrors.h"

namespace ZK::SaveSystem {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::int8_t kPad = -2;
constexpr std::int8_t kSpace = -3;
constexpr std::int8_t kBad = -1;

struct DecodeTable {
    std::int8_t v[256];
    constexpr DecodeTable() : v{} {
        for (auto& x : v) x = kBad;
        for (int i = 0; i < 64; ++i) v[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
        v[static_cast<unsigned char>('=')] = kPad;
        v[static_cast<unsigned char>(' ')] = kSpace;
        v[static_cast<unsigned char>('\t')] = kSpace;
        v[static_cast<unsigned char>('\r')] = kSpace;
        v[static_cast<unsigned char>('\n')] = kSpace;
    }
};

constexpr DecodeTable kDecode{};

}  // namespace

std::string ByteEncoding::ToBase64(const std::uint8_t* data, std::size_t size) {
    std::string out;
    out.resize((size + 2) / 3 * 4);
    char* o = out.data();
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const std::uint32_t n = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        *o++ = kAlphabet[(n >> 18) & 63];
        *o++ = kAlphabet[(n >> 12) & 63];
        *o++ = kAlphabet[(n >> 6) & 63];
        *o++ = kAlphabet[n & 63];
    }
    if (const std::size_t rest = size - i; rest > 0) {
        std::uint32_t n = std::uint32_t{data[i]} << 16;
        if (rest == 2) n |= std::uint32_t{data[i + 1]} << 8;
        *o++ = kAlphabet[(n >> 18) & 63];
        *o++ = kAlphabet[(n >> 12) & 63];
        *o++ = rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        *o++ = '=';
    }
    return out;
}

bool ByteEncoding::TryFromBase64(std::string_view text, Bytes& out, std::size_t maxTextSize) {
    out.clear();
    if (text.size() > maxTextSize) return false;
    std::uint32_t acc = 0;
    int count = 0;     // significant characters in the current quantum
    int padding = 0;   // '=' seen; only more padding or white space may follow
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    // Whole quanta of alphabet characters, the usual case, go four at a time.
    if (n >= 4) {
        out.resize(n / 4 * 3);
        std::uint8_t* o = out.data();
        for (; i + 4 <= n; i += 4) {
            const std::int8_t a = kDecode.v[p[i]], b = kDecode.v[p[i + 1]], c = kDecode.v[p[i + 2]],
                              d = kDecode.v[p[i + 3]];
            if ((a | b | c | d) < 0) break;
            const std::uint32_t q = static_cast<std::uint32_t>(a) << 18 | static_cast<std::uint32_t>(b) << 12 |
                                    static_cast<std::uint32_t>(c) << 6 | static_cast<std::uint32_t>(d);
            *o++ = static_cast<std::uint8_t>(q >> 16);
            *o++ = static_cast<std::uint8_t>(q >> 8);
            *o++ = static_cast<std::uint8_t>(q);
        }
        out.resize(static_cast<std::size_t>(o - out.data()));
    }
    for (; i < n; ++i) {
        const std::int8_t v = kDecode.v[p[i]];
        if (v == kSpace) continue;
        if (v == kBad) return false;
        if (v == kPad) {
            // Padding only completes a quantum of two or three characters.
            if (count < 2) return false;
            ++padding;
            ++count;
            if (count == 4) {
                if (padding == 2) {
                    out.push_back(static_cast<std::uint8_t>(acc >> 4));
                } else {
                    out.push_back(static_cast<std::uint8_t>(acc >> 10));
                    out.push_back(static_cast<std::uint8_t>(acc >> 2));
                }
                count = 0;
                acc = 0;
                padding = padding == 2 ? 3 : padding;  // 3 marks "done"
            }
            continue;
        }
        if (padding > 0) return false;
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        if (++count == 4) {
            out.push_back(static_cast<std::uint8_t>(acc >> 16));
            out.push_back(static_cast<std::uint8_t>(acc >> 8));
            out.push_back(static_cast<std::uint8_t>(acc));
            count = 0;
            acc = 0;
        }
    }
    return count == 0;
}

Bytes ByteEncoding::FromBase64(std::string_view text, std::size_t maxTextSize) {
    Bytes out;
    if (text.size() > maxTextSize) throw CorruptDataException("Base64 text exceeds the size limit");
    if (!TryFromBase64(text, out, maxTextSize)) throw CorruptDataException("The text is not valid Base64");
    return out;
}

std::array<std::uint8_t, 16> ByteEncoding::MD5(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, 16> digest{};
    unsigned int length = 0;
    if (EVP_Digest(data, size, digest.data(), &length, EVP_md5(), nullptr) != 1 || length != digest.size()) {
        throw std::runtime_error("MD5 digest failed");
    }
    return digest;
}

std::string ByteEncoding::MD5asBase64(const std::uint8_t* data, std::size_t size) {
    const auto digest = MD5(data, size);
    return ToBase64(digest.data(), digest.size());
}

}  // namespace ZK::SaveSystem
