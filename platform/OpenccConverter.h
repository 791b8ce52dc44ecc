#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rewrix::platform {

// One of OpenCC's conversions, read from its own configuration and
// dictionaries and run on UTF-16 text the way OpenCC runs it: the text is cut
// by longest match in the segmentation dictionary (characters it knows no
// phrase for gathered into one piece), and each piece goes through the
// conversion chain, each step taking the longest match of the first
// dictionary of its group that has one. The dictionaries are copied into
// hash tables of UTF-16 keys once, so converting costs no UTF-8 round trip.
class OpenccConverter {
public:
    struct Segment {
        std::size_t start = 0;  // in the source text, UTF-16 units
        std::size_t length = 0; // in the source text
        bool phrase = false;    // a key of the segmentation dictionary
        std::size_t resultStart = 0;
        std::size_t resultLength = 0;
    };

    // The configuration by its OpenCC name ("s2t", "s2tw", "s2twp", "s2hk",
    // "t2s", ...), loaded on first use and kept for the program's life; null
    // when OpenCC's files for it cannot be read. Safe to call from any thread.
    static const OpenccConverter* Get(std::string_view config);

    // `text` converted; `segments`, when given, receives the pieces in order.
    std::u16string Convert(std::u16string_view text,
                           std::vector<Segment>* segments = nullptr) const;

    // False when no text holding `c` can come out changed in the characters
    // a dictionary entry rewrites at that place: a cheap test that lets
    // callers skip texts this conversion leaves alone.
    bool MayChange(char16_t c) const;

    class Table;
    ~OpenccConverter();
    OpenccConverter(const OpenccConverter&) = delete;
    OpenccConverter& operator=(const OpenccConverter&) = delete;

private:
    OpenccConverter();
    static std::unique_ptr<OpenccConverter> Load(const std::string& config);
    void ConvertSegment(std::u16string_view piece, std::u16string& out) const;

    std::shared_ptr<const Table> segmentation_;
    std::vector<std::vector<std::shared_ptr<const Table>>> chain_; // each step a group
    std::vector<bool> mayChange_;                                  // by UTF-16 unit
};

} // namespace rewrix::platform
