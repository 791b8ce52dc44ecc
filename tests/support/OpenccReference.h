#pragma once

// OpenCC's own library and data, as the yardstick for our conversion: the
// phrases of a dictionary file and the library's conversion of a text.

#include <opencc/DictEntry.hpp>
#include <opencc/Lexicon.hpp>
#include <opencc/MarisaDict.hpp>
#include <opencc/SimpleConverter.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/Charset.h"

namespace rewrix::test {

inline std::u16string FromUtf8(const std::string& text) {
    return platform::Charset::Utf8().Decode(text);
}

inline std::string ToUtf8(std::u16string_view text) {
    return *platform::Charset::Utf8().Encode(text);
}

// The keys (or values) of one of OpenCC's dictionaries, e.g. "STPhrases".
inline std::vector<std::u16string> OpenccPhrases(const std::string& dictionary,
                                                 bool values = false) {
    std::vector<std::u16string> phrases;
    std::string path = "/usr/share/opencc/" + dictionary + ".ocd2";
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return phrases;
    }
    opencc::MarisaDictPtr dict = opencc::MarisaDict::NewFromFile(file);
    std::fclose(file);
    for (const std::unique_ptr<opencc::DictEntry>& entry : *dict->GetLexicon()) {
        phrases.push_back(FromUtf8(values ? entry->GetDefault() : entry->Key()));
    }
    return phrases;
}

// OpenCC's library converting lines of text in one call (no phrase spans a
// line break), line by line back.
inline std::vector<std::u16string> OpenccConvertLines(const std::string& config,
                                                      const std::vector<std::u16string>& lines) {
    std::u16string joined;
    for (const std::u16string& line : lines) {
        joined += line;
        joined.push_back(u'\n');
    }
    opencc::SimpleConverter converter("/usr/share/opencc/" + config + ".json");
    std::u16string converted = FromUtf8(converter.Convert(ToUtf8(joined)));
    std::vector<std::u16string> result;
    for (std::size_t start = 0, end; (end = converted.find(u'\n', start)) != std::u16string::npos;
         start = end + 1) {
        result.push_back(converted.substr(start, end - start));
    }
    return result;
}

// Lines of `perLine` phrases each, run together: text where phrases meet
// and overlap as in prose.
inline std::vector<std::u16string> RunTogether(const std::vector<std::u16string>& phrases,
                                               std::size_t perLine, std::u16string_view between) {
    std::vector<std::u16string> lines;
    for (std::size_t i = 0; i < phrases.size(); i += perLine) {
        std::u16string line;
        for (std::size_t k = i; k < std::min(phrases.size(), i + perLine); ++k) {
            line += phrases[k];
            line += between;
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace rewrix::test
