#include "engine/RewriteFigures.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace rewrix::engine {
namespace {

constexpr std::size_t kShingleLength = 5;
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// The characters with the Unicode White_Space property.
bool IsWhiteSpace(char32_t c) {
    if (c <= 0x20) {
        return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    }
    if (c < 0x85) {
        return false;
    }
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Calls `f` with each code point of `text`, a lone surrogate as its own value.
template <typename F> void ForEachCodePoint(std::u16string_view text, F&& f) {
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t u = text[i];
        if (IsHighSurrogate(u) && i + 1 < n && IsLowSurrogate(text[i + 1])) {
            f(0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else {
            f(char32_t(u));
        }
    }
}

inline std::uint64_t FnvByte(std::uint64_t h, unsigned byte) {
    return (h ^ byte) * kFnvPrime;
}

inline std::uint64_t FnvCodePoint(std::uint64_t h, char32_t c) {
    if (c >= 0xD800 && c <= 0xDFFF) {
        c = 0xFFFD;
    }
    if (c < 0x80) {
        return FnvByte(h, c);
    }
    if (c < 0x800) {
        h = FnvByte(h, 0xC0 | (c >> 6));
        return FnvByte(h, 0x80 | (c & 0x3F));
    }
    if (c < 0x10000) {
        h = FnvByte(h, 0xE0 | (c >> 12));
        h = FnvByte(h, 0x80 | ((c >> 6) & 0x3F));
        return FnvByte(h, 0x80 | (c & 0x3F));
    }
    h = FnvByte(h, 0xF0 | (c >> 18));
    h = FnvByte(h, 0x80 | ((c >> 12) & 0x3F));
    h = FnvByte(h, 0x80 | ((c >> 6) & 0x3F));
    return FnvByte(h, 0x80 | (c & 0x3F));
}

inline std::uint64_t HashShingle(const char32_t* codePoints, std::size_t length) {
    std::uint64_t h = kFnvOffset;
    for (std::size_t i = 0; i < length; ++i) {
        h = FnvCodePoint(h, codePoints[i]);
    }
    return h;
}

// The per-bit votes of a text's distinct shingles. Eight bits at a time are
// spread into the bytes of a word and added there, so one shingle costs
// eight additions instead of sixty-four; the byte counters are emptied
// into the totals before they can overflow.
class BitVotes {
public:
    void Add(std::uint64_t hash) {
        for (int k = 0; k < 8; ++k) {
            bytes_[k] += Spread()[(hash >> (8 * k)) & 0xFF];
        }
        ++total_;
        if (++pending_ == 255) {
            Flush();
        }
    }

    std::uint64_t Fingerprint() {
        Flush();
        std::uint64_t fingerprint = 0;
        for (int i = 0; i < 64; ++i) {
            if (ones_[i] * 2 > total_) {
                fingerprint |= std::uint64_t{1} << i;
            }
        }
        return fingerprint;
    }

private:
    // Byte j of Spread()[v] is bit j of v.
    static const std::array<std::uint64_t, 256>& Spread() {
        static const std::array<std::uint64_t, 256> kTable = [] {
            std::array<std::uint64_t, 256> t{};
            for (unsigned v = 0; v < 256; ++v) {
                for (int j = 0; j < 8; ++j) {
                    t[v] |= std::uint64_t{(v >> j) & 1u} << (8 * j);
                }
            }
            return t;
        }();
        return kTable;
    }

    void Flush() {
        for (int k = 0; k < 8; ++k) {
            for (int j = 0; j < 8; ++j) {
                ones_[8 * k + j] += (bytes_[k] >> (8 * j)) & 0xFF;
            }
            bytes_[k] = 0;
        }
        pending_ = 0;
    }

    std::array<std::uint64_t, 8> bytes_{};
    std::array<std::uint64_t, 64> ones_{};
    std::uint64_t total_ = 0;
    int pending_ = 0;
};

std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return x;
}

std::uint64_t Mix(unsigned __int128 x) {
    return Mix(static_cast<std::uint64_t>(x) ^ Mix(static_cast<std::uint64_t>(x >> 64)));
}

// A shingle as a whole number: its symbols (each a code point's number in
// the texts' alphabet, from 1) packed `bits` apart, the first one highest.
// As no symbol is 0, a shorter shingle never packs like a longer one, and the
// empty shingle is 0.
//
// The set of both texts' distinct shingles is open-addressed and at most half
// full; a slot holds the packed shingle shifted left by two and the flags of
// the texts it occurs in (never both 0, so 0 is a free slot). Slots are
// looked up a batch at a time, fetched from memory ahead of use.
template <typename Key> class ShingleSet {
public:
    static constexpr Key kInA = 1, kInB = 2, kFlags = 3;

    explicit ShingleSet(std::size_t shingles) {
        int bits = 4;
        while ((std::size_t{1} << bits) < 2 * shingles) {
            ++bits;
        }
        shift_ = 64 - bits;
        mask_ = (std::size_t{1} << bits) - 1;
        slots_.assign(mask_ + 1, Key{0});
    }

    std::size_t Home(Key key) const { return static_cast<std::size_t>(Mix(key) >> shift_); }
    void Prefetch(std::size_t home) const { __builtin_prefetch(&slots_[home]); }

    // Marks `key` as seen in `side`; returns the flags it had before (0 when new).
    Key Visit(Key key, std::size_t home, Key side) {
        const Key wanted = key << 2;
        for (std::size_t at = home;; at = (at + 1) & mask_) {
            Key& slot = slots_[at];
            if (slot == 0) {
                slot = wanted | side;
                return 0;
            }
            if ((slot & ~kFlags) == wanted) {
                const Key before = slot & kFlags;
                slot |= side;
                return before;
            }
        }
    }

private:
    std::vector<Key> slots_;
    std::size_t mask_ = 0;
    int shift_ = 0;
};

// Both texts' figures from their symbols and code points, A's first, then
// B's, White_Space removed.
template <typename Key>
ShingleComparison Compare(const std::vector<std::uint32_t>& symbols,
                          const std::vector<char32_t>& points, std::size_t countA, int bits) {
    const std::size_t countB = points.size() - countA;
    const std::size_t lengthA = std::min(countA, kShingleLength);
    const std::size_t lengthB = std::min(countB, kShingleLength);
    const std::size_t shinglesA = countA >= kShingleLength ? countA - kShingleLength + 1 : 1;
    const std::size_t shinglesB = countB >= kShingleLength ? countB - kShingleLength + 1 : 1;
    const Key keyMask = (Key{1} << (bits * kShingleLength)) - 1;

    ShingleSet<Key> set(shinglesA + shinglesB);
    ShingleComparison result;
    result.all = 0;
    BitVotes votesA, votesB;

    constexpr std::size_t kBatch = 32;
    std::array<Key, kBatch> keys;
    std::array<std::size_t, kBatch> homes;
    // The shingles of the text whose code points start at `begin`.
    auto run = [&](std::size_t begin, std::size_t length, std::size_t shingles, Key side,
                   auto&& found) {
        Key key = 0;
        for (std::size_t i = 0; i + 1 < length; ++i) {
            key = (key << bits) | symbols[begin + i];
        }
        if (length < kShingleLength) {
            key = length == 0 ? Key{0} : ((key << bits) | symbols[begin + length - 1]);
        }
        for (std::size_t first = 0; first < shingles; first += kBatch) {
            const std::size_t n = std::min(kBatch, shingles - first);
            for (std::size_t j = 0; j < n; ++j) {
                if (length == kShingleLength) {
                    key =
                        ((key << bits) | symbols[begin + first + j + kShingleLength - 1]) & keyMask;
                }
                keys[j] = key;
                homes[j] = set.Home(key);
                set.Prefetch(homes[j]);
            }
            for (std::size_t j = 0; j < n; ++j) {
                const Key before = set.Visit(keys[j], homes[j], side);
                if ((before & side) == 0) {
                    found(HashShingle(points.data() + begin + first + j, length), before);
                }
            }
        }
    };
    run(0, lengthA, shinglesA, ShingleSet<Key>::kInA, [&](std::uint64_t hash, Key) {
        votesA.Add(hash);
        ++result.all;
    });
    run(countA, lengthB, shinglesB, ShingleSet<Key>::kInB, [&](std::uint64_t hash, Key before) {
        votesB.Add(hash);
        if (before & ShingleSet<Key>::kInA) {
            ++result.shared;
        } else {
            ++result.all;
        }
    });
    result.fingerprintA = votesA.Fingerprint();
    result.fingerprintB = votesB.Fingerprint();
    return result;
}

} // namespace

std::uint64_t Fnv1a64(std::u32string_view codePoints) {
    return HashShingle(codePoints.data(), codePoints.size());
}

std::size_t CountCodePoints(std::u16string_view text) {
    std::size_t count = 0;
    ForEachCodePoint(text, [&](char32_t) { ++count; });
    return count;
}

ShingleComparison CompareShingles(std::u16string_view a, std::u16string_view b) {
    std::vector<char32_t> points;
    points.reserve(a.size() + b.size());
    auto keep = [&](char32_t c) {
        if (!IsWhiteSpace(c)) {
            points.push_back(c);
        }
    };
    ForEachCodePoint(a, keep);
    const std::size_t countA = points.size();
    ForEachCodePoint(b, keep);

    // Articles use a few thousand characters: numbered densely, five of them
    // pack into 64 bits. Beyond 4,095 distinct characters each symbol is its
    // code point plus one, 21 bits, and five take 128.
    constexpr std::uint32_t kDenseLimit = 4095;
    std::vector<std::uint32_t> symbols(points.size());
    std::vector<std::uint16_t> bmp(0x10000, 0);
    std::unordered_map<char32_t, std::uint16_t> astral;
    std::uint32_t alphabet = 0;
    for (std::size_t i = 0; i < points.size() && alphabet <= kDenseLimit; ++i) {
        const char32_t c = points[i];
        std::uint16_t& number = c < 0x10000 ? bmp[c] : astral[c];
        if (number == 0) {
            number = static_cast<std::uint16_t>(++alphabet);
        }
        symbols[i] = number;
    }
    if (alphabet <= kDenseLimit) {
        const int bits = std::max(1, static_cast<int>(std::bit_width(alphabet)));
        return Compare<std::uint64_t>(symbols, points, countA, bits);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        symbols[i] = static_cast<std::uint32_t>(points[i]) + 1;
    }
    return Compare<unsigned __int128>(symbols, points, countA, 21);
}

double RewriteFigures::Changed() const {
    return articleCodePoints == 0
               ? 0.0
               : static_cast<double>(removedCodePoints) / static_cast<double>(articleCodePoints);
}

double RewriteFigures::Similarity() const {
    return static_cast<double>(sharedShingles) / static_cast<double>(allShingles);
}

int RewriteFigures::Originality() const {
    return RoundedPercent(allShingles - sharedShingles, allShingles);
}

RewriteFigures MeasureRewrite(std::u16string_view a, std::u16string_view b,
                              std::size_t replacements, std::size_t removedCodePoints) {
    RewriteFigures figures;
    figures.replacements = replacements;
    figures.articleCodePoints = CountCodePoints(a);
    figures.removedCodePoints =
        replacements == 0 ? 0 : std::min(removedCodePoints, figures.articleCodePoints);
    const ShingleComparison shingles = CompareShingles(a, b);
    figures.sharedShingles = shingles.shared;
    figures.allShingles = shingles.all;
    figures.simhashDistance = shingles.Distance();
    return figures;
}

namespace {

// round(numerator × scale / denominator), an exact half up.
unsigned __int128 RoundedScaled(std::size_t numerator, std::size_t denominator,
                                unsigned __int128 scale) {
    if (denominator == 0) {
        return 0;
    }
    const unsigned __int128 d = denominator;
    return (2 * static_cast<unsigned __int128>(numerator) * scale + d) / (2 * d);
}

} // namespace

std::string FormatRatio(std::size_t numerator, std::size_t denominator, int decimals) {
    decimals = std::clamp(decimals, 0, 18);
    unsigned __int128 scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    const unsigned __int128 scaled = RoundedScaled(numerator, denominator, scale);
    std::string whole = std::to_string(static_cast<unsigned long long>(scaled / scale));
    if (decimals == 0) {
        return whole;
    }
    std::string fraction = std::to_string(static_cast<unsigned long long>(scaled % scale));
    return whole + "." + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') +
           fraction;
}

int RoundedPercent(std::size_t numerator, std::size_t denominator) {
    return static_cast<int>(RoundedScaled(numerator, denominator, 100));
}

} // namespace rewrix::engine
