#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rewrix::engine {

// How far a rewrite moved an article, in figures anyone can recompute from
// two texts: A, the article after the line-break clean-up (what the shuffle
// starts from), and B, the text the command writes back. On an HTML article
// both are its text content.
//
// A code point is a Unicode scalar value; a lone surrogate counts as one code
// point of its own value and hashes as U+FFFD.
//
// Shingles: the text with every White_Space character removed, cut into its
// distinct runs of five consecutive code points; a text with fewer than five
// code points left has exactly one shingle, all of it (possibly empty), so
// that no text has an empty set of shingles.
//
// SimHash: every distinct shingle of a text is hashed with 64-bit FNV-1a over
// its UTF-8 bytes, with weight 1; bit i of the fingerprint is 1 when more of
// the shingles have bit i set than not (a tie gives 0).

// The two texts' shingle sets side by side.
struct ShingleComparison {
    std::size_t shared = 0;         // |S(A) ∩ S(B)|
    std::size_t all = 1;            // |S(A) ∪ S(B)|, never 0
    std::uint64_t fingerprintA = 0; // SimHash of A
    std::uint64_t fingerprintB = 0; // SimHash of B

    int Distance() const { return std::popcount(fingerprintA ^ fingerprintB); }
};

// Linear in the texts' lengths; exact (shingles are compared by their code
// points, never by their hashes alone).
ShingleComparison CompareShingles(std::u16string_view a, std::u16string_view b);

// 64-bit FNV-1a over the UTF-8 bytes of `codePoints`, lone surrogates taken
// as U+FFFD.
std::uint64_t Fnv1a64(std::u32string_view codePoints);

// Code points of a UTF-16 text, a lone surrogate counting as one.
std::size_t CountCodePoints(std::u16string_view text);

struct RewriteFigures {
    std::size_t replacements = 0;      // occurrences the synonym pass replaced
    std::size_t removedCodePoints = 0; // of A's, by the synonym pass; 0 with no replacement
    std::size_t articleCodePoints = 0; // A's code points, White_Space included
    std::size_t sharedShingles = 0;
    std::size_t allShingles = 1;
    int simhashDistance = 0;

    // The share of A's code points that the synonym pass removed.
    double Changed() const;
    // |S(A) ∩ S(B)| / |S(A) ∪ S(B)|.
    double Similarity() const;
    // round(100 × (|S(A) ∪ S(B)| − |S(A) ∩ S(B)|) / |S(A) ∪ S(B)|), an exact
    // half rounded up: 0 to 100.
    int Originality() const;
};

// `replacements` and `removedCodePoints` are what the synonym pass reported
// (0 and 0 when it did not run). A self-map or an undo pair can leave B = A
// with a share changed above 0; that is how it is meant. `removedCodePoints`
// is taken as at most A's code points.
RewriteFigures MeasureRewrite(std::u16string_view a, std::u16string_view b,
                              std::size_t replacements, std::size_t removedCodePoints);

// numerator / denominator in decimal with `decimals` places, an exact half
// rounded up, worked out in whole numbers ("0.3700"); a zero denominator
// reads as 0.
std::string FormatRatio(std::size_t numerator, std::size_t denominator, int decimals);

// round(100 × numerator / denominator), an exact half rounded up; 0 for a
// zero denominator.
int RoundedPercent(std::size_t numerator, std::size_t denominator);

} // namespace rewrix::engine
