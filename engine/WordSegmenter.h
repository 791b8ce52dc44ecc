#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rewrix::engine {

// Where a Chinese text's words begin and end, by the most probable cut of the
// text into the words of the segmenter's own dictionary (characters it does
// not know stand alone). Loading reads a dictionary of about 350,000 words,
// which takes a good part of a second: do it off the window's thread or on
// first use. A loaded segmenter may be used from any thread.
class WordSegmenter {
public:
    ~WordSegmenter();

    // Reads the dictionary (lines "word frequency tag" in UTF-8). Null, with
    // the reason in `error`, when the file is missing, unreadable or not in
    // that form; nothing is ever half loaded.
    static std::unique_ptr<WordSegmenter> Load(const std::filesystem::path& dictionary,
                                               std::string& error);

    // The dictionary the program ships, under its directory.
    static std::filesystem::path ShippedDictionary(const std::filesystem::path& programDirectory);

    // The word boundaries of `text`: ascending positions in UTF-16 code units,
    // from 0 to text.size() (an empty text has the one boundary 0). A
    // surrogate pair is never cut; a lone surrogate is a word of its own.
    std::vector<std::size_t> Boundaries(std::u16string_view text) const;

private:
    struct Impl;
    explicit WordSegmenter(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace rewrix::engine
