#include "engine/LoadDict.h"

#include "engine/LineBreaks.h"
#include "textio/FSO.h"

namespace rewrix::engine {

namespace {

// The fields from the second on, as the choices a varied rewrite draws from:
// empty ones and those that would leave the word as it is are no choice.
std::vector<std::u16string> Alternatives(std::u16string_view word, std::u16string_view fields) {
    std::vector<std::u16string> choices;
    while (true) {
        const std::size_t bar = fields.find(u'|');
        std::u16string_view field = fields.substr(0, bar);
        if (!field.empty() && field != word) {
            choices.emplace_back(field);
        }
        if (bar == std::u16string_view::npos) {
            break;
        }
        fields.remove_prefix(bar + 1);
    }
    if (choices.size() < 2) {
        choices.clear();
    }
    return choices;
}

} // namespace

DictTable LoadDict(const std::filesystem::path& path) {
    std::u16string text;
    {
        textio::FSO reader;
        reader.OpenFile(path); // a failed read leaves the text empty
        text = reader.GetFileText();
    }
    return DictFromText(std::move(text));
}

DictTable DictFromText(std::u16string text) {
    text = ClearVBCRlF(text, kCrLf);
    if (text.empty()) {
        return {};
    }
    std::vector<std::u16string_view> lines = SplitPieces(text, kCrLf);
    std::vector<DictTable::Entry> entries(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::u16string_view line = lines[i];
        std::size_t bar = line.find(u'|');
        if (bar == std::u16string_view::npos) {
            entries[i].word = line;
            continue;
        }
        entries[i].word = line.substr(0, bar);
        std::u16string_view rest = line.substr(bar + 1);
        entries[i].replacement = rest.substr(0, rest.find(u'|'));
        if (rest.find(u'|') != std::u16string_view::npos) {
            entries[i].alternatives = Alternatives(entries[i].word, rest);
        }
    }
    DictTable table(std::move(entries));
    table.Automaton(); // built here, once, rather than on the first rewrite
    return table;
}

} // namespace rewrix::engine
