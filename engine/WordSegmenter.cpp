#include "engine/WordSegmenter.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <sstream>
#include <system_error>
#include <thread>

#include <cppjieba/MPSegment.hpp>

namespace rewrix::engine {

struct WordSegmenter::Impl {
    explicit Impl(const std::string& path) : trie(path), segment(&trie) {}
    cppjieba::DictTrie trie;
    cppjieba::MPSegment segment;
};

WordSegmenter::WordSegmenter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

WordSegmenter::~WordSegmenter() = default;

std::filesystem::path
WordSegmenter::ShippedDictionary(const std::filesystem::path& programDirectory) {
    return programDirectory / "data" / "segmenter" / "jieba.dict.utf8";
}

namespace {

// The library stops the whole process on a line it cannot read, so the file
// is checked first: every line three fields apart by single blanks, the
// second a number, and at least one line.
bool CheckDictionary(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return false;
    }
    std::string line;
    std::size_t number = 0, words = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) {
            continue;
        }
        const std::size_t first = line.find(' ');
        const std::size_t second =
            first == std::string::npos ? std::string::npos : line.find(' ', first + 1);
        const bool shaped = second != std::string::npos && first > 0 &&
                            line.find(' ', second + 1) == std::string::npos && second > first + 1 &&
                            line.find_first_not_of("0123456789.", first + 1) == second;
        if (!shaped) {
            error = path.string() + ": line " + std::to_string(number) +
                    " is not \"word frequency tag\"";
            return false;
        }
        ++words;
    }
    if (in.bad()) {
        error = path.string() + ": cannot be read";
        return false;
    }
    if (words == 0) {
        error = path.string() + ": holds no words";
        return false;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::unique_ptr<WordSegmenter> WordSegmenter::Load(const std::filesystem::path& dictionary,
                                                   std::string& error) {
    if (!CheckDictionary(dictionary, error)) {
        return nullptr;
    }
    try {
        return std::unique_ptr<WordSegmenter>(
            new WordSegmenter(std::make_unique<Impl>(dictionary.string())));
    } catch (const std::exception& e) {
        error = dictionary.string() + ": " + e.what();
        return nullptr;
    }
}

namespace {

std::vector<std::size_t> PieceBoundaries(const cppjieba::MPSegment& segment,
                                         std::u16string_view text) {
    // The library cuts UTF-8 and counts in code points: each code point's
    // place in the UTF-16 text is kept to map its cuts back.
    std::string utf8;
    utf8.reserve(text.size() * 3);
    std::vector<std::size_t> unitOf;
    unitOf.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        unitOf.push_back(i);
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD; // a lone half: a character of its own
        }
        AppendUtf8(utf8, c);
    }
    unitOf.push_back(text.size());

    std::vector<cppjieba::Word> words;
    segment.Cut(utf8, words);
    std::vector<std::size_t> boundaries{0};
    for (const cppjieba::Word& w : words) {
        for (std::size_t end :
             {std::size_t{w.unicode_offset}, std::size_t{w.unicode_offset} + w.unicode_length}) {
            if (end < unitOf.size() && unitOf[end] > boundaries.back()) {
                boundaries.push_back(unitOf[end]);
            }
        }
    }
    if (boundaries.back() != text.size()) {
        boundaries.push_back(text.size());
    }
    return boundaries;
}

} // namespace

std::vector<std::size_t> WordSegmenter::Boundaries(std::u16string_view text) const {
    // The library's cost and memory grow fast with the length of what it is
    // given at once, so the text goes in pieces of at most kPiece code units,
    // ended at a mark where words end anyway. A stretch without one (a very
    // long "word") is cut where it must be, and no boundary is invented there.
    constexpr std::size_t kPiece = 2048;
    constexpr std::u16string_view kBreaks = u"\n\r\t 。，！？；：、,.!?;:";
    struct Piece {
        std::size_t start, end;
        bool forced;
    };
    std::vector<Piece> pieces;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.size(), start + kPiece);
        bool forced = false;
        if (end < text.size()) {
            std::size_t cut = end;
            while (cut > start + kPiece / 2 &&
                   kBreaks.find(text[cut - 1]) == std::u16string_view::npos) {
                --cut;
            }
            if (cut > start + kPiece / 2) {
                end = cut;
            } else {
                forced = true;
                if (text[end - 1] >= 0xD800 && text[end - 1] <= 0xDBFF) {
                    --end; // never between the halves of a pair
                }
            }
        }
        pieces.push_back({start, end, forced});
        start = end;
    }

    // Pieces are independent, so a long text is shared among the processors.
    auto segmentPieces = [&](std::size_t first, std::size_t last) {
        std::vector<std::size_t> found;
        for (std::size_t p = first; p < last; ++p) {
            const Piece& piece = pieces[p];
            const std::vector<std::size_t> local =
                PieceBoundaries(impl_->segment, text.substr(piece.start, piece.end - piece.start));
            for (std::size_t b : local) {
                const bool inventedCut = piece.forced && piece.start + b == piece.end;
                if (b > 0 && !inventedCut) {
                    found.push_back(piece.start + b);
                }
            }
        }
        return found;
    };
    constexpr std::size_t kPiecesPerThread = 16;
    const std::size_t threads =
        std::clamp<std::size_t>(std::min<std::size_t>(std::thread::hardware_concurrency(), 4), 1,
                                std::max<std::size_t>(pieces.size() / kPiecesPerThread, 1));
    std::vector<std::future<std::vector<std::size_t>>> others;
    for (std::size_t t = 1; t < threads; ++t) {
        const std::size_t first = pieces.size() * t / threads;
        const std::size_t last = pieces.size() * (t + 1) / threads;
        try {
            others.push_back(std::async(std::launch::async, segmentPieces, first, last));
        } catch (const std::system_error&) {
            // No thread to be had: this one does that share too, later.
            others.push_back(std::async(std::launch::deferred, segmentPieces, first, last));
        }
    }
    std::vector<std::size_t> boundaries{0};
    std::vector<std::size_t> mine = segmentPieces(0, pieces.size() / threads);
    boundaries.insert(boundaries.end(), mine.begin(), mine.end());
    for (auto& other : others) {
        std::vector<std::size_t> theirs = other.get();
        boundaries.insert(boundaries.end(), theirs.begin(), theirs.end());
    }
    if (boundaries.back() != text.size()) {
        boundaries.push_back(text.size());
    }
    return boundaries;
}

} // namespace rewrix::engine
