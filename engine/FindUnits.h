#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rewrix::engine {

// The first occurrence of `word` (not empty) in `text` at or after `from`, or
// npos: what std::u16string_view::find gives, found eight code units at a
// time by testing a word's first and last unit together, which rules out
// nearly every place of an article at once.
inline std::size_t FindUnits(std::u16string_view text, std::u16string_view word, std::size_t from) {
    const std::size_t n = text.size();
    const std::size_t m = word.size();
    if (m == 0 || m > n || from > n - m) {
        return m == 0 && from <= n ? from : std::u16string_view::npos;
    }
    const char16_t* data = text.data();
    const std::size_t lastStart = n - m; // the last place a word can start
    std::size_t i = from;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi16(static_cast<short>(word[0]));
    const __m128i last = _mm_set1_epi16(static_cast<short>(word[m - 1]));
    for (; i + 8 <= lastStart + 1; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + m - 1));
        unsigned mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, first), _mm_cmpeq_epi16(b, last))));
        while (mask != 0) {
            const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask)) / 2;
            if (m <= 2 || std::memcmp(data + at + 1, word.data() + 1, (m - 2) * 2) == 0) {
                return at;
            }
            mask &= mask - 1;
            mask &= mask - 1; // both bytes of the unit
        }
    }
#endif
    for (; i <= lastStart; ++i) {
        if (data[i] == word[0] && data[i + m - 1] == word[m - 1] &&
            (m <= 2 || std::memcmp(data + i + 1, word.data() + 1, (m - 2) * 2) == 0)) {
            return i;
        }
    }
    return std::u16string_view::npos;
}

// Calls found(at) for every occurrence of `word` (not empty) that a single
// left-to-right scan without overlap finds, in order. Eight places are tested
// at once, and all the hits among them are taken before the next eight, which
// matters where nearly every place is one.
template <typename Found>
void ForEachOccurrence(std::u16string_view text, std::u16string_view word, Found&& found) {
    const std::size_t n = text.size();
    const std::size_t m = word.size();
    if (m == 0 || m > n) {
        return;
    }
    const char16_t* data = text.data();
    const std::size_t lastStart = n - m;
    auto matches = [&](std::size_t at) {
        return m <= 2 || std::memcmp(data + at + 1, word.data() + 1, (m - 2) * 2) == 0;
    };
    std::size_t next = 0; // the first place a further occurrence may start
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi16(static_cast<short>(word[0]));
    const __m128i last = _mm_set1_epi16(static_cast<short>(word[m - 1]));
    for (; i + 8 <= lastStart + 1; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + m - 1));
        unsigned mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, first), _mm_cmpeq_epi16(b, last))));
        while (mask != 0) {
            const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask)) / 2;
            mask &= mask - 1;
            mask &= mask - 1; // both bytes of the unit
            if (at >= next && matches(at)) {
                found(at);
                next = at + m;
            }
        }
    }
#endif
    for (i = std::max(i, next); i <= lastStart; ++i) {
        if (data[i] == word[0] && data[i + m - 1] == word[m - 1] && matches(i)) {
            found(i);
            i += m - 1;
        }
    }
}

} // namespace rewrix::engine
