#pragma once

#include <cstdint>
#include <cstring>
#ifdef __AVX2__
#include <immintrin.h>
#endif

#include "platform/graphics/Canvas.h"

// Only for the sources listed in cmake/Vectors.cmake: others would pass an octet in other registers.

namespace platform {

/// Eight pixels, which the compiler works on at once, with whatever vector registers there are.
using Octet [[gnu::vector_size(32)]] = Pixel;

namespace octet {

inline constexpr int kSize = kPixelsAtOnce;
/// The weight that leaves a pixel as it is.
inline constexpr unsigned kWhole = 256;

/// Every other channel of eight pixels, each with room for a product.
using Wide [[gnu::vector_size(32)]] = std::uint16_t;

inline Octet all(Pixel pixel) {
    return Octet{} + pixel;
}

inline Octet load(const Pixel* pixels) {
    Octet octet;
    std::memcpy(&octet, pixels, sizeof octet);
    return octet;
}

inline void store(Pixel* pixels, Octet octet) {
    std::memcpy(pixels, &octet, sizeof octet);
}

inline bool isZero(Octet bits) {
    using Words [[gnu::vector_size(32)]] = std::uint64_t;
    const auto words = Words(bits);
    return (words[0] | words[1] | words[2] | words[3]) == 0;
}

/// From `a` at weight 0 to `b` at `kWhole`, with a weight for each pixel.
inline Octet mix(Octet a, Octet b, Octet weights) {
    const Wide toB = Wide(weights | weights << 16);
    const Wide toA = kWhole - toB;
    const Wide even = (Wide(a) & 0xff) * toA + (Wide(b) & 0xff) * toB + 0x80;
    const Wide odd = (Wide(a) >> 8) * toA + (Wide(b) >> 8) * toB + 0x80;
    return Octet(even >> 8 | (odd & 0xff00));
}

inline Octet scaled(Octet pixels, Octet weights) {
    return mix(Octet{}, pixels, weights);
}

inline Octet alphaWeights(Octet pixels) {
    return (pixels >> 24) + (pixels >> 31);
}

/// `top` laid over `ground`.
inline Octet over(Octet top, Octet ground) {
    const Octet clarity = ~top >> 24;
    const Wide kept = Wide(clarity | clarity << 16);
    // An exact division by 255, so that what is opaque stays so.
    const Wide even = (Wide(ground) & 0xff) * kept + 0x80;
    const Wide odd = (Wide(ground) >> 8) * kept + 0x80;
    return top + Octet((even + (even >> 8)) >> 8 | ((odd + (odd >> 8)) & 0xff00));
}

/// Replaces `count` pixels with `change(index, pixels)`, eight at a time.
template <class Change>
[[gnu::always_inline]] inline void update(Pixel* pixels, int count, Change change) {
    int i = 0;
    for (; i + kSize <= count; i += kSize) store(pixels + i, change(i, load(pixels + i)));
    if (i == count) return;
#ifdef __AVX2__
    // In registers: copying through memory would wait for the pieces to be stored before loading them whole.
    const int left = count - i;
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i wanted = _mm256_cmpgt_epi32(_mm256_set1_epi32(left), lanes);
    const Octet rest =
        change(i, Octet(_mm256_maskload_epi32(reinterpret_cast<const int*>(pixels + i), wanted)));
    char* to = reinterpret_cast<char*>(pixels + i);
    __m128i part = _mm256_castsi256_si128(__m256i(rest));
    if (left & 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), part);
        part = _mm256_extracti128_si256(__m256i(rest), 1);
        to += 16;
    }
    if (left & 2) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to), part);
        part = _mm_srli_si128(part, 8);
        to += 8;
    }
    if (left & 1) _mm_storeu_si32(to, part);
#else
    Octet rest{};
    const std::size_t restBytes = (count - i) * sizeof(Pixel);
    std::memcpy(&rest, pixels + i, restBytes);
    rest = change(i, rest);
    std::memcpy(pixels + i, &rest, restBytes);
#endif
}

}  // namespace octet

}  // namespace platform
