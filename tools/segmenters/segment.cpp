// Runs one word segmenter over sentences (UTF-8, one a line) and prints, for
// each sentence, the positions of its word boundaries in code points. The
// first line of output is "load_ms<TAB>rss_kb<TAB>cut_ms": the time to load
// the segmenter, what loading added to the resident memory, and the time to
// cut all the sentences. One segmenter per process keeps those figures apart.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <cppjieba/FullSegment.hpp>
#include <cppjieba/HMMSegment.hpp>
#include <cppjieba/MPSegment.hpp>
#include <cppjieba/MixSegment.hpp>
#include <cppjieba/QuerySegment.hpp>

extern "C" {
#include <friso/friso.h>
}
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/WordSegmenter.h"

namespace {

// Reads the VmRSS line of /proc/self/status; stol skips the spaces after the label and stops at
// the unit, leaving kilobytes. Without that line both readings are -1 and rss_kb prints 0.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Code point index of every byte offset that starts a character, plus the end.
std::vector<int> CodePointOfByte(const std::string& s) {
    // Continuation bytes (10xxxxxx) map to -1, so an offset inside a character can be told from
    // one at its start. For "a" followed by a three-byte character the table is 0, 1, -1, -1 and a
    // final 2.
    std::vector<int> at(s.size() + 1, -1);
    int cp = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            at[i] = cp++;
        }
    }
    at[s.size()] = cp;
    return at;
}

std::u16string ToUtf16(const std::string& s) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(s);
    return std::u16string(reinterpret_cast<const char16_t*>(u.getBuffer()),
                          static_cast<std::size_t>(u.length()));
}

// UTF-16 unit offset -> code point offset.
int CodePointOfUnit(const std::u16string& u, std::size_t unit) {
    // Counts the units before `unit`, skipping a low surrogate that follows a high one so each
    // pair counts once. For units A, high, low, B, unit 3 gives 2. Offsets past the end stop at
    // the string's length.
    int cp = 0;
    for (std::size_t i = 0; i < unit && i < u.size(); ++i) {
        if (!(u[i] >= 0xDC00 && u[i] <= 0xDFFF && i > 0 && u[i - 1] >= 0xD800 &&
              u[i - 1] <= 0xDBFF)) {
            ++cp;
        }
    }
    return cp;
}

using Cutter = std::function<std::set<int>(const std::string&)>;

// The closure shares ownership of the segment, so its dictionaries stay loaded for as long as the
// cutter lives. Extra arguments, such as the `true` given for the mix and query segmenters, follow
// the word list in Cut. Each word adds its start and end in code points, and the set merges one
// word's end with the next word's start.
template <class Segment, class... Extra>
Cutter JiebaCutter(std::shared_ptr<Segment> seg, Extra... extra) {
    return [seg, extra...](const std::string& s) {
        std::vector<cppjieba::Word> words;
        seg->Cut(s, words, extra...);
        std::set<int> b;
        for (const auto& w : words) {
            b.insert(static_cast<int>(w.unicode_offset));
            b.insert(static_cast<int>(w.unicode_offset + w.unicode_length));
        }
        return b;
    };
}

// Frees the friso instance and its configuration when the last cutter holding them goes.
struct Friso {
    friso_t friso = nullptr;
    friso_config_t config = nullptr;
    ~Friso() {
        if (friso)
            friso_free(friso);
        if (config)
            friso_free_config(config);
    }
};

// Loads the named segmenter now, so main can time loading apart from cutting. An unknown name or a
// failed load throws.
Cutter Make(const std::string& name) {
    const std::string dict = std::string(CPPJIEBA_DICT) + "/jieba.dict.utf8";
    const std::string hmm = std::string(CPPJIEBA_DICT) + "/hmm_model.utf8";
    if (name == "program") {
        std::string error;
        std::shared_ptr<rewrix::engine::WordSegmenter> seg =
            rewrix::engine::WordSegmenter::Load(dict, error);
        if (!seg) {
            throw std::runtime_error(error);
        }
        return [seg](const std::string& s) {
            const std::u16string u = ToUtf16(s);
            std::set<int> b;
            // Boundaries come back as UTF-16 unit offsets and are converted to code points to
            // match the other segmenters.
            for (std::size_t unit : seg->Boundaries(u)) {
                b.insert(CodePointOfUnit(u, unit));
            }
            return b;
        };
    }
    if (name == "jieba-mp") {
        return JiebaCutter(std::make_shared<cppjieba::MPSegment>(dict));
    }
    if (name == "jieba-hmm") {
        return JiebaCutter(std::make_shared<cppjieba::HMMSegment>(hmm));
    }
    if (name == "jieba-mix") {
        return JiebaCutter(std::make_shared<cppjieba::MixSegment>(dict, hmm), true);
    }
    if (name == "jieba-query") {
        return JiebaCutter(std::make_shared<cppjieba::QuerySegment>(dict, hmm), true);
    }
    if (name == "jieba-full") {
        return JiebaCutter(std::make_shared<cppjieba::FullSegment>(dict));
    }
    if (name.rfind("friso-", 0) == 0) {
        auto f = std::make_shared<Friso>();
        f->friso = friso_new();
        f->config = friso_new_config();
        char ini[] = "/etc/friso/friso.ini";
        // friso_init_from_ifile reports success with 1; anything else ends the run.
        if (friso_init_from_ifile(f->friso, f->config, ini) != 1) {
            throw std::runtime_error("friso: cannot load /etc/friso/friso.ini");
        }
        f->config->add_syn = 0; // synonyms would come out as extra tokens
        const std::string mode = name.substr(6);
        friso_set_mode(f->config, mode == "simple"    ? __FRISO_SIMPLE_MODE__
                                  : mode == "complex" ? __FRISO_COMPLEX_MODE__
                                                      : __FRISO_DETECT_MODE__);
        if (mode != "simple" && mode != "complex" && mode != "detect") {
            throw std::runtime_error("friso modes: simple, complex, detect");
        }
        return [f](const std::string& s) {
            // Each sentence is copied into a mutable buffer with a trailing zero for
            // friso_set_text.
            std::vector<char> text(s.begin(), s.end());
            text.push_back('\0');
            const std::vector<int> at = CodePointOfByte(s);
            // A fresh task is made for each sentence and freed after its last token.
            friso_task_t task = friso_new_task();
            friso_set_text(task, text.data());
            std::set<int> b;
            while (f->config->next_token(f->friso, f->config, task) != nullptr) {
                // Token offsets are byte offsets into the sentence, which the at table turns into
                // code points.
                const int start = task->token->offset;
                int end = start + task->token->rlen;
                // Complex mode gives a full stop at the very end a length of
                // two characters; the converted length is right there.
                if (end > static_cast<int>(s.size())) {
                    end = start + task->token->length;
                }
                // A token that ends past the text, or starts or ends inside a multi-byte character
                // (an at entry of -1), is reported and skipped.
                if (start >= 0 && end <= static_cast<int>(s.size()) && at[start] >= 0 &&
                    at[end] >= 0) {
                    b.insert(at[start]);
                    b.insert(at[end]);
                } else {
                    std::cerr << "friso: token outside the text at byte " << start << "\n";
                }
            }
            friso_free_task(task);
            return b;
        };
    }
    if (name == "icu") {
        UErrorCode status = U_ZERO_ERROR;
        std::shared_ptr<icu::BreakIterator> it(
            icu::BreakIterator::createWordInstance(icu::Locale("zh"), status));
        if (U_FAILURE(status)) {
            throw std::runtime_error(std::string("icu: ") + u_errorName(status));
        }
        // The dictionary behind Han text loads on the first text that needs it.
        it->setText(icu::UnicodeString::fromUTF8("中文分词"));
        // Running over the sample here makes that load count towards load_ms instead of the first
        // sentence's cut.
        for (int32_t p = it->first(); p != icu::BreakIterator::DONE; p = it->next()) {
        }
        return [it](const std::string& s) {
            const std::u16string u = ToUtf16(s);
            // The iterator yields UTF-16 offsets into this text, and u holds the same text for
            // converting them to code points.
            it->setText(icu::UnicodeString::fromUTF8(s));
            std::set<int> b;
            for (int32_t p = it->first(); p != icu::BreakIterator::DONE; p = it->next()) {
                b.insert(CodePointOfUnit(u, static_cast<std::size_t>(p)));
            }
            return b;
        };
    }
    throw std::runtime_error("unknown segmenter " + name);
}

} // namespace

// Exits with 2 on a wrong argument count and with 1 when the file cannot be read or the segmenter
// fails.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: segment SEGMENTER SENTENCES.txt\n"
                     "segmenters: program jieba-mp jieba-hmm jieba-mix jieba-query jieba-full\n"
                     "            friso-simple friso-complex friso-detect icu\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << argv[2] << ": cannot be read\n";
        return 1;
    }
    std::vector<std::string> sentences;
    for (std::string line; std::getline(in, line);) {
        sentences.push_back(line);
    }
    try {
        using Clock = std::chrono::steady_clock;
        // Resident memory is read just before and just after Make, so rss_kb covers only what
        // loading added.
        const long before = ResidentKb();
        const auto t0 = Clock::now();
        Cutter cut = Make(argv[1]);
        const auto t1 = Clock::now();
        const long after = ResidentKb();
        std::vector<std::set<int>> all;
        for (const std::string& s : sentences) {
            std::set<int> b = cut(s);
            // Every sentence gets 0 and its code point count as boundaries, whatever the segmenter
            // returned. An empty line prints just 0.
            b.insert(0);
            b.insert(CodePointOfByte(s).back());
            all.push_back(std::move(b));
        }
        // Timing stops before any printing, so cut_ms counts only the cutting.
        const auto t2 = Clock::now();
        auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
        std::printf("%.1f\t%ld\t%.1f\n", ms(t1 - t0), after - before, ms(t2 - t1));
        for (const auto& b : all) {
            const char* sep = "";
            for (int p : b) {
                std::printf("%s%d", sep, p);
                sep = " ";
            }
            std::printf("\n");
        }
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
