/*
 * Checks LoadDict, which turns a dictionary file into a DictTable of word and replacement pairs. A
 * fixture writes raw bytes to a file in a fresh temporary directory and loads that file back. The
 * cases pin down several behaviours: lines split on CR LF only, fields split on the bar, and bad
 * bytes and NUL survive. They also cover what missing or unreadable paths give, and how fields
 * after the second become alternatives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/LoadDict.h"
#include "engine/ReplaceSynonyms.h"

using namespace rewrix::engine;
namespace fs = std::filesystem;

namespace {

class LoadDictTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the X's in place, so the template must be a writable array; the result
        // is copied into dir_ before the array goes out of scope.
        char tmpl[] = "/tmp/rewrix-dict-XXXXXX";
        dir_ = mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(dir_); }

    DictTable Load(const std::string& bytes) {
        fs::path p = dir_ / "dict.dict";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before LoadDict opens the same path; binary mode keeps CR LF bytes as written and trunc
        // drops the previous case's contents.
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
        return LoadDict(p);
    }

    fs::path dir_;
};

using Entries = std::vector<std::pair<std::u16string, std::u16string>>;

// Flattens the table into pairs so one EXPECT_EQ compares the whole table and prints both sides on
// failure.
Entries EntriesOf(const DictTable& table) {
    Entries out;
    for (int32_t i = 0; i < table.Count(); ++i) {
        out.emplace_back(table.Word(i), table.Replacement(i));
    }
    return out;
}

} // namespace

TEST_F(LoadDictTest, LinesBecomeEntriesExactlyAsWritten) {
    struct Case {
        std::string file;
        Entries entries;
    } cases[] = {
        {"A|B\r\nC|D\r\n", {{u"A", u"B"}, {u"C", u"D"}}},
        {"\r\n\r\nA|B", {{u"A", u"B"}}},
        {"A|B\r\n\r\nC|D", {{u"A", u"B"}, {u"", u""}, {u"C", u"D"}}},
        {"A|B|C", {{u"A", u"B"}}},
        {"A", {{u"A", u""}}},
        {"|B", {{u"", u"B"}}},
        {"A | B", {{u"A ", u" B"}}},
        {"A|B\r\nA|C", {{u"A", u"B"}, {u"A", u"C"}}},
        {"A|B\n\r\nC|D\r", {{u"A", u"B\n"}, {u"C", u"D\r"}}}, // lone LF, lone CR
        {"A|B\nC|D", {{u"A", u"B\nC"}}},                      // a lone LF ends no line
        {"\xCD\xB7\xB7\xA2|\xCD\xB7\xC3\xAB\r\n", {{u"头发", u"头毛"}}},
        {"\xFF|A\x81", {{u"\uFFFD", u"A\uFFFD"}}}, // undecodable bytes
        {std::string("A\0B|C\r\n", 7), {{std::u16string(u"A\0B", 3), u"C"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EntriesOf(Load(c.file)), c.entries) << c.file;
    }
}

TEST_F(LoadDictTest, UnreadableEmptyOrBlankFilesGiveNoEntries) {
    EXPECT_EQ(Load("").Count(), 0);
    EXPECT_EQ(Load("\r\n\r\n\r\n").Count(), 0);
    // A path that does not exist and one that names a directory both load as an empty table.
    EXPECT_EQ(LoadDict(dir_ / "missing.dict").Count(), 0);
    fs::create_directory(dir_ / "folder.dict");
    EXPECT_EQ(LoadDict(dir_ / "folder.dict").Count(), 0);

    NullProgress progress;
    EXPECT_EQ(ReplaceSynonyms(u"头发很长", Load(""), progress), u"头发很长");
}

TEST_F(LoadDictTest, AMillionLinesLoadInOrder) {
    std::string file;
    for (int i = 0; i < 1'000'000; ++i) {
        file += "w" + std::to_string(i) + "|r" + std::to_string(i) + "\r\n";
    }
    DictTable table = Load(file);
    ASSERT_EQ(table.Count(), 1'000'000);
    EXPECT_EQ(table.Word(0), u"w0");
    EXPECT_EQ(table.Replacement(999'999), u"r999999");
}

TEST_F(LoadDictTest, FurtherFieldsAreKeptAsAlternativesWhenThereIsAChoice) {
    using Alternatives = std::vector<std::u16string>;
    // Builds w|a0|a1|…|a999: one word with a thousand further fields, of which a0 becomes the
    // replacement and all thousand are kept as alternatives.
    std::string thousand = "w";
    for (int i = 0; i < 1'000; ++i) {
        thousand += "|a" + std::to_string(i);
    }
    struct Case {
        std::string line;
        Alternatives alternatives;
    } cases[] = {
        {"A|B|C|D", {u"B", u"C", u"D"}},
        {"A|B||C|", {u"B", u"C"}}, // empty fields are no choice
        {"A||C", {}},              // one choice is none: field 2 (empty) stays the rule
        {"A|A|C", {}},             // the word itself is no choice
        {"A|B|A|C", {u"B", u"C"}},
        {"A|B", {}},
    };
    for (const Case& c : cases) {
        const DictTable table = Load(c.line);
        ASSERT_EQ(table.Count(), 1);
        EXPECT_EQ(table.Entries()[0].alternatives, c.alternatives) << c.line;
    }
    EXPECT_EQ(Load("A||C").Replacement(0), u"");
    const DictTable many = Load(thousand);
    EXPECT_EQ(many.Replacement(0), u"a0");
    EXPECT_EQ(many.Entries()[0].alternatives.size(), 1'000u);
}
