// The blending loops of pixel_runs, written once for any width of vector registers and included into an
// unnamed namespace by each file that compiles them for one kind of machine (so no code made for one
// instruction set is shared with code made for another). Before including: <cstdint>, <cstring>,
// "engine/types.h" and the intrinsics of the vectors used.
//
// Bytes in memory: R, G, B, A. Every result is exactly that of the byte-by-byte arithmetic at the end.

// x y / 255 + s d / 255 for bytes, rounded once (at most 255 * 255 + 128 before the division: 16 bits).
inline std::uint8_t blend255(unsigned t) {
    t += 128;
    return std::uint8_t((t + (t >> 8)) >> 8);
}

// The vector loops, for a set of operations X on registers of X::Pixels pixels (16-bit lanes after
// widening). Each returns how many pixels it did: a whole number of registers.

// Lanes of x y (or x y + s d), each at most 255 * 255: divided by 255 and rounded as blend255.
template <class X> typename X::V div255Lanes(typename X::V t) {
    t = X::add16(t, X::set16(128));
    return X::shr8(X::add16(t, X::shr8(t)));
}

// over() of texels on pixels, widened; the texel's alpha lane counts as 255.
template <class X> typename X::V overLanes(typename X::V s, typename X::V d) {
    const typename X::V a = X::alphaLanes(s);
    const typename X::V ia = X::sub16(X::set16(255), a);
    const typename X::V sFull = X::bitOr(s, X::lanes(0, 0, 0, 255));
    return div255Lanes<X>(X::add16(X::mul16(sFull, a), X::mul16(d, ia)));
}

// Widened texels times the tint's lanes, each over 255.
template <class X> typename X::V tintedLanes(typename X::V texels, typename X::V tintLanes) {
    return div255Lanes<X>(X::mul16(texels, tintLanes));
}

// What tintAdd adds for a register of texels: the tinted colour x alpha, and 0 for the alpha (colourLanes:
// lanes(0xff, 0xff, 0xff, 0)).
template <class X>
typename X::V additiveGainOf(typename X::V texels, typename X::V tintLanes, typename X::V colourLanes) {
    auto gain = [&](typename X::V half) {
        const typename X::V tinted = tintedLanes<X>(half, tintLanes);
        return X::bitAnd(div255Lanes<X>(X::mul16(tinted, X::alphaLanes(tinted))), colourLanes);
    };
    return X::narrow(gain(X::widenLo(texels)), gain(X::widenHi(texels)));
}

// Every texel of the register has alpha 0 (alphaBytes: set32(0xff000000)).
template <class X> bool allTransparent(typename X::V texels, typename X::V alphaBytes) {
    return X::allSet(X::eq32(X::bitAnd(texels, alphaBytes), X::zero()));
}

// Fully opaque texels replace the pixels and fully transparent ones leave them (the same result as the
// arithmetic, without it).
template <class X> int overVectors(std::uint8_t* d, const std::uint8_t* s, int n) {
    using V = typename X::V;
    const V zero = X::zero();
    const V alphaBytes = X::set32(int(0xff000000u));
    int i = 0;
    for (; i + X::Pixels <= n; i += X::Pixels) {
        const V sv = X::load(s + i * 4);
        const V alpha = X::bitAnd(sv, alphaBytes);
        if (X::allSet(X::eq32(alpha, alphaBytes))) {
            X::store(d + i * 4, sv);
            continue;
        }
        if (X::allSet(X::eq32(alpha, zero))) {
            continue;
        }
        const V dv = X::load(d + i * 4);
        const V lo = overLanes<X>(X::widenLo(sv), X::widenLo(dv));
        const V hi = overLanes<X>(X::widenHi(sv), X::widenHi(dv));
        X::store(d + i * 4, X::narrow(lo, hi));
    }
    return i;
}

template <class X> int tintOverVectors(std::uint8_t* d, const std::uint8_t* s, int n, eng::Color4B c) {
    using V = typename X::V;
    const V tintLanes = X::lanes(c.r, c.g, c.b, c.a);
    const V alphaBytes = X::set32(int(0xff000000u));
    int i = 0;
    for (; i + X::Pixels <= n; i += X::Pixels) {
        const V sv = X::load(s + i * 4);
        if (allTransparent<X>(sv, alphaBytes)) {
            continue; // tinted or not, they leave the pixels as they are
        }
        const V dv = X::load(d + i * 4);
        const V lo = overLanes<X>(tintedLanes<X>(X::widenLo(sv), tintLanes), X::widenLo(dv));
        const V hi = overLanes<X>(tintedLanes<X>(X::widenHi(sv), tintLanes), X::widenHi(dv));
        X::store(d + i * 4, X::narrow(lo, hi));
    }
    return i;
}

// Each colour byte gains texel colour x alpha, up to 255; the pixel's alpha stays.
template <class X> int tintAddVectors(std::uint8_t* d, const std::uint8_t* s, int n, eng::Color4B c) {
    using V = typename X::V;
    const V tintLanes = X::lanes(c.r, c.g, c.b, c.a);
    const V colourLanes = X::lanes(0xff, 0xff, 0xff, 0);
    const V alphaBytes = X::set32(int(0xff000000u));
    int i = 0;
    for (; i + X::Pixels <= n; i += X::Pixels) {
        const V sv = X::load(s + i * 4);
        if (allTransparent<X>(sv, alphaBytes)) {
            continue; // they add nothing
        }
        X::store(d + i * 4, X::addSaturated8(X::load(d + i * 4), additiveGainOf<X>(sv, tintLanes, colourLanes)));
    }
    return i;
}

// Each texel byte times the tint's, over 255.
template <class X> int tintVectors(std::uint8_t* d, const std::uint8_t* s, int n, eng::Color4B c) {
    using V = typename X::V;
    const V tintLanes = X::lanes(c.r, c.g, c.b, c.a);
    int i = 0;
    for (; i + X::Pixels <= n; i += X::Pixels) {
        const V sv = X::load(s + i * 4);
        X::store(d + i * 4,
                 X::narrow(tintedLanes<X>(X::widenLo(sv), tintLanes), tintedLanes<X>(X::widenHi(sv), tintLanes)));
    }
    return i;
}

// What tintAdd adds to a pixel for each texel: the tinted colour x alpha, and 0 for the alpha.
template <class X> int additiveGainVectors(std::uint8_t* d, const std::uint8_t* s, int n, eng::Color4B c) {
    using V = typename X::V;
    const V tintLanes = X::lanes(c.r, c.g, c.b, c.a);
    const V colourLanes = X::lanes(0xff, 0xff, 0xff, 0);
    int i = 0;
    for (; i + X::Pixels <= n; i += X::Pixels) {
        X::store(d + i * 4, additiveGainOf<X>(X::load(s + i * 4), tintLanes, colourLanes));
    }
    return i;
}

template <class X> int addSaturatedVectors(std::uint8_t* d, const std::uint8_t* s, int n) {
    int i = 0;
    for (; i + X::Pixels <= n; i += X::Pixels) {
        X::store(d + i * 4, X::addSaturated8(X::load(d + i * 4), X::load(s + i * 4)));
    }
    return i;
}

template <class X> int fillOverVectors(std::uint8_t* d, int n, eng::Color4B c) {
    using V = typename X::V;
    const unsigned a = c.a, ia = 255 - a;
    const V k = X::lanes(c.r * a, c.g * a, c.b * a, 255 * a);
    const V iaLanes = X::set16(int(ia));
    int i = 0;
    for (; i + X::Pixels <= n; i += X::Pixels) {
        const V dv = X::load(d + i * 4);
        const V lo = div255Lanes<X>(X::add16(k, X::mul16(X::widenLo(dv), iaLanes)));
        const V hi = div255Lanes<X>(X::add16(k, X::mul16(X::widenHi(dv), iaLanes)));
        X::store(d + i * 4, X::narrow(lo, hi));
    }
    return i;
}

#if defined(__SSE2__)
// 128-bit registers: four pixels.
struct Sse2 {
    using V = __m128i;
    static constexpr int Pixels = 4;
    static V load(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static void store(std::uint8_t* p, V v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    static V zero() { return _mm_setzero_si128(); }
    static V set16(int v) { return _mm_set1_epi16(short(v)); }
    static V set32(int v) { return _mm_set1_epi32(v); }
    // 16-bit lanes R, G, B, A for every pixel.
    static V lanes(unsigned r, unsigned g, unsigned b, unsigned a) {
        return _mm_set_epi16(short(a), short(b), short(g), short(r), short(a), short(b), short(g), short(r));
    }
    static V add16(V a, V b) { return _mm_add_epi16(a, b); }
    static V sub16(V a, V b) { return _mm_sub_epi16(a, b); }
    static V mul16(V a, V b) { return _mm_mullo_epi16(a, b); }
    static V shr8(V a) { return _mm_srli_epi16(a, 8); }
    static V bitAnd(V a, V b) { return _mm_and_si128(a, b); }
    static V bitOr(V a, V b) { return _mm_or_si128(a, b); }
    static V eq32(V a, V b) { return _mm_cmpeq_epi32(a, b); }
    static bool allSet(V m) { return _mm_movemask_epi8(m) == 0xffff; }
    static V widenLo(V a) { return _mm_unpacklo_epi8(a, _mm_setzero_si128()); }
    static V widenHi(V a) { return _mm_unpackhi_epi8(a, _mm_setzero_si128()); }
    static V narrow(V lo, V hi) { return _mm_packus_epi16(lo, hi); }
    // Each widened pixel's alpha in all four of its lanes.
    static V alphaLanes(V px) {
        px = _mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_shufflehi_epi16(px, _MM_SHUFFLE(3, 3, 3, 3));
    }
    static V addSaturated8(V a, V b) { return _mm_adds_epu8(a, b); }
};
#endif

#if defined(__AVX2__)
// 256-bit registers: eight pixels (widening and narrowing work within each 128-bit half, alike both ways).
struct Avx2 {
    using V = __m256i;
    static constexpr int Pixels = 8;
    static V load(const std::uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void store(std::uint8_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static V zero() { return _mm256_setzero_si256(); }
    static V set16(int v) { return _mm256_set1_epi16(short(v)); }
    static V set32(int v) { return _mm256_set1_epi32(v); }
    static V lanes(unsigned r, unsigned g, unsigned b, unsigned a) {
        return _mm256_set_epi16(short(a), short(b), short(g), short(r), short(a), short(b), short(g), short(r),
                                short(a), short(b), short(g), short(r), short(a), short(b), short(g), short(r));
    }
    static V add16(V a, V b) { return _mm256_add_epi16(a, b); }
    static V sub16(V a, V b) { return _mm256_sub_epi16(a, b); }
    static V mul16(V a, V b) { return _mm256_mullo_epi16(a, b); }
    static V shr8(V a) { return _mm256_srli_epi16(a, 8); }
    static V bitAnd(V a, V b) { return _mm256_and_si256(a, b); }
    static V bitOr(V a, V b) { return _mm256_or_si256(a, b); }
    static V eq32(V a, V b) { return _mm256_cmpeq_epi32(a, b); }
    static bool allSet(V m) { return _mm256_movemask_epi8(m) == -1; }
    static V widenLo(V a) { return _mm256_unpacklo_epi8(a, _mm256_setzero_si256()); }
    static V widenHi(V a) { return _mm256_unpackhi_epi8(a, _mm256_setzero_si256()); }
    static V narrow(V lo, V hi) { return _mm256_packus_epi16(lo, hi); }
    static V alphaLanes(V px) {
        px = _mm256_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3));
        return _mm256_shufflehi_epi16(px, _MM_SHUFFLE(3, 3, 3, 3));
    }
    static V addSaturated8(V a, V b) { return _mm256_adds_epu8(a, b); }
};
#endif

// The pixels from `from` on: four at a time where the machine has 128-bit registers, then byte by byte.
inline void overRest(std::uint8_t* d, const std::uint8_t* s, int from, int n) {
#if defined(__SSE2__)
    from += overVectors<Sse2>(d + from * 4, s + from * 4, n - from);
#endif
    for (int i = from * 4; i < n * 4; i += 4) {
        const unsigned a = s[i + 3], ia = 255 - a;
        d[i + 0] = blend255(s[i + 0] * a + d[i + 0] * ia);
        d[i + 1] = blend255(s[i + 1] * a + d[i + 1] * ia);
        d[i + 2] = blend255(s[i + 2] * a + d[i + 2] * ia);
        d[i + 3] = blend255(255 * a + d[i + 3] * ia);
    }
}

inline void tintOverRest(std::uint8_t* d, const std::uint8_t* s, int from, int n, eng::Color4B c) {
#if defined(__SSE2__)
    from += tintOverVectors<Sse2>(d + from * 4, s + from * 4, n - from, c);
#endif
    for (int i = from * 4; i < n * 4; i += 4) {
        const unsigned a = blend255(s[i + 3] * c.a), ia = 255 - a;
        const unsigned r = blend255(s[i + 0] * c.r), g = blend255(s[i + 1] * c.g), b = blend255(s[i + 2] * c.b);
        d[i + 0] = blend255(r * a + d[i + 0] * ia);
        d[i + 1] = blend255(g * a + d[i + 1] * ia);
        d[i + 2] = blend255(b * a + d[i + 2] * ia);
        d[i + 3] = blend255(255 * a + d[i + 3] * ia);
    }
}

inline void tintAddRest(std::uint8_t* d, const std::uint8_t* s, int from, int n, eng::Color4B c) {
#if defined(__SSE2__)
    from += tintAddVectors<Sse2>(d + from * 4, s + from * 4, n - from, c);
#endif
    for (int i = from * 4; i < n * 4; i += 4) {
        const unsigned a = blend255(s[i + 3] * c.a);
        const unsigned r = blend255(s[i + 0] * c.r), g = blend255(s[i + 1] * c.g), b = blend255(s[i + 2] * c.b);
        d[i + 0] = std::uint8_t(std::min(255u, unsigned(d[i + 0]) + blend255(r * a)));
        d[i + 1] = std::uint8_t(std::min(255u, unsigned(d[i + 1]) + blend255(g * a)));
        d[i + 2] = std::uint8_t(std::min(255u, unsigned(d[i + 2]) + blend255(b * a)));
    }
}

inline void tintRest(std::uint8_t* d, const std::uint8_t* s, int from, int n, eng::Color4B c) {
#if defined(__SSE2__)
    from += tintVectors<Sse2>(d + from * 4, s + from * 4, n - from, c);
#endif
    for (int i = from * 4; i < n * 4; i += 4) {
        d[i + 0] = blend255(s[i + 0] * c.r);
        d[i + 1] = blend255(s[i + 1] * c.g);
        d[i + 2] = blend255(s[i + 2] * c.b);
        d[i + 3] = blend255(s[i + 3] * c.a);
    }
}

inline void additiveGainRest(std::uint8_t* d, const std::uint8_t* s, int from, int n, eng::Color4B c) {
#if defined(__SSE2__)
    from += additiveGainVectors<Sse2>(d + from * 4, s + from * 4, n - from, c);
#endif
    for (int i = from * 4; i < n * 4; i += 4) {
        const unsigned a = blend255(s[i + 3] * c.a);
        const unsigned r = blend255(s[i + 0] * c.r), g = blend255(s[i + 1] * c.g), b = blend255(s[i + 2] * c.b);
        d[i + 0] = blend255(r * a);
        d[i + 1] = blend255(g * a);
        d[i + 2] = blend255(b * a);
        d[i + 3] = 0;
    }
}

inline void addSaturatedRest(std::uint8_t* d, const std::uint8_t* s, int from, int n) {
#if defined(__SSE2__)
    from += addSaturatedVectors<Sse2>(d + from * 4, s + from * 4, n - from);
#endif
    for (int i = from * 4; i < n * 4; ++i) {
        d[i] = std::uint8_t(std::min(255u, unsigned(d[i]) + s[i]));
    }
}

inline void fillOverRest(std::uint8_t* d, int from, int n, eng::Color4B c) {
#if defined(__SSE2__)
    from += fillOverVectors<Sse2>(d + from * 4, n - from, c);
#endif
    const unsigned a = c.a, ia = 255 - a;
    const unsigned r = c.r * a, g = c.g * a, b = c.b * a, al = 255 * a;
    for (int i = from * 4; i < n * 4; i += 4) {
        d[i + 0] = blend255(r + d[i + 0] * ia);
        d[i + 1] = blend255(g + d[i + 1] * ia);
        d[i + 2] = blend255(b + d[i + 2] * ia);
        d[i + 3] = blend255(al + d[i + 3] * ia);
    }
}
