/*
 * Turns the program's arguments into CliOptions, or into the first error found, and holds the help
 * text. Each argument is read in turn. After "--", and for "-", empty or dashless words, it is an
 * input; any other argument names an option, whose value comes after "=" on a long option or from
 * the next argument. A repeated option keeps its last setting. Once the loop ends, --check-dict is
 * refused if anything else was given.
 */
#include "cli/CommandLine.h"

#include <charconv>

#include "platform/Charset.h"

namespace rewrix::cli {

// Written to standard output for --help and to standard error after a parse error; it lists the
// same options that ParseCommandLine recognises.
const char* const kUsage =
    "Usage: rewrix-cli [--dict FILE] [--shuffle none|paragraph|sentence] [--no-synonyms]\n"
    "                  [--traditional[=t|tw|twp|hk]] [--seed N] [--encoding NAME]\n"
    "                  [--progress] [-o DIR] [--whole-words] [--protect-tokens]\n"
    "                  [--protect FILE] [--vary] [--report] [--html] [FILE...]\n"
    "       rewrix-cli --check-dict FILE\n"
    "\n"
    "Rewrites each FILE (or standard input) and writes the result in UTF-8: to\n"
    "standard output for standard input or a single FILE, else into DIR under the\n"
    "same file name. Inputs and dictionaries are read whole, so any larger than\n"
    "256 MB is refused.\n"
    "\n"
    "  --dict FILE        the synonym dictionary (default: data/dict.dict beside\n"
    "                     the program); a pipe such as /dev/stdin is read too,\n"
    "                     when the article comes from a FILE\n"
    "  --shuffle MODE     shuffle paragraphs or sentences (default: none)\n"
    "  --no-synonyms      leave out the synonym replacement\n"
    "  --traditional[=STANDARD]\n"
    "                     convert the result to Traditional characters: t, the\n"
    "                     general standard (default), tw Taiwan's, twp Taiwan's\n"
    "                     with its own words (软件 → 軟體), hk Hong Kong's; with\n"
    "                     --html, text and attribute values are converted, while\n"
    "                     addresses, comments, scripts and styles are kept\n"
    "  --html             each input is an HTML article (a body fragment or a whole\n"
    "                     page): only its text is rewritten, its markup is kept\n"
    "  --seed N           start the random source at N instead of its fixed state\n"
    "  --encoding NAME    the inputs' character set: utf-8 (default), gb2312, gbk,\n"
    "                     gb18030 or big5\n"
    "  --progress         show the progress reports on standard error\n"
    "  -o, --output DIR   write the results into DIR\n"
    "  --report           after each rewritten input, one line of JSON on standard\n"
    "                     error: {\"input\", \"replacements\", \"changed\",\n"
    "                     \"similarity\", \"originality\", \"simhash_distance\",\n"
    "                     \"milliseconds\"}\n"
    "  --whole-words      replace only whole words, as a Chinese word segmenter\n"
    "                     cuts the text; numbers, Latin words and addresses stay\n"
    "  --protect-tokens   leave numbers, dates, Latin words, web and e-mail\n"
    "                     addresses and Chinese numbers unchanged\n"
    "  --protect FILE     never change the terms listed in FILE (UTF-8, one a line)\n"
    "  --vary             pick each replacement at random among a dictionary\n"
    "                     line's synonyms (word|one|two|...)\n"
    "  --check-dict FILE  list, with line numbers, the lines of dictionary FILE\n"
    "                     that would harm an article; exit status 0 when none,\n"
    "                     1 when some, 2 when FILE cannot be read\n"
    "  -h, --help         show this help\n";

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    CliOptions& o = result.options;
    bool optionsEnded = false;
    // The loop ends at the first error, so only that error is reported and the remaining arguments
    // are never looked at.
    for (std::size_t i = 0; i < args.size() && result.error.empty(); ++i) {
        // A copy, since a long option's "=value" is cut off it below.
        std::string arg = args[i];
        // A lone "-" is an input too, standing for standard input, and so is an empty argument.
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            o.inputs.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        // Only long options split, at the first '=': "--dict=a=b" names the file "a=b", while
        // "-o=x" stays whole and is rejected as an unknown option.
        if (arg.starts_with("--")) {
            if (std::size_t eq = arg.find('='); eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg.resize(eq);
            }
        }
        // Takes the next argument whatever it looks like and steps i past it, so "--dict --html"
        // reads a dictionary named "--html"; "--dict=" gives an empty value rather than an error.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) {
                return inlineValue;
            }
            if (i + 1 < args.size()) {
                return args[++i];
            }
            result.error = "option " + arg + " needs a value";
            return std::nullopt;
        };
        // Sets the flag even when it records an error; the error ends the loop regardless.
        auto flag = [&](bool& target) {
            if (inlineValue) {
                result.error = "option " + arg + " takes no value";
            }
            target = true;
        };
        if (arg == "-h" || arg == "--help") {
            flag(o.help);
        } else if (arg == "--no-synonyms") {
            // flag() runs on a throwaway only for its check that no "=value" was given.
            bool off = false;
            flag(off);
            o.synonyms = false;
        } else if (arg == "--traditional") {
            // The standard only after "=": "--traditional tw" names a file tw.
            o.traditional = true;
            // Without "=", the standard stays as it was: the default, or what an earlier
            // --traditional= chose.
            if (inlineValue) {
                if (auto standard = engine::TraditionalStandardFromName(*inlineValue)) {
                    o.traditionalStandard = *standard;
                } else {
                    result.error =
                        "--traditional= takes t, tw, twp or hk, not \"" + *inlineValue + "\"";
                }
            }
        } else if (arg == "--html") {
            flag(o.html);
        } else if (arg == "--progress") {
            flag(o.progress);
        } else if (arg == "--report") {
            flag(o.report);
        } else if (arg == "--whole-words") {
            flag(o.wholeWords);
        } else if (arg == "--protect-tokens") {
            flag(o.protectTokens);
        } else if (arg == "--vary") {
            flag(o.vary);
        } else if (arg == "--protect") {
            if (auto v = value()) {
                o.protectFile = *v;
            }
        } else if (arg == "--dict") {
            if (auto v = value()) {
                o.dict = *v;
            }
        } else if (arg == "-o" || arg == "--output") {
            if (auto v = value()) {
                o.outputDir = *v;
            }
        } else if (arg == "--shuffle") {
            if (auto v = value()) {
                if (*v == "none") {
                    o.shuffle = engine::Separator::None;
                } else if (*v == "paragraph") {
                    o.shuffle = engine::Separator::Paragraph;
                } else if (*v == "sentence") {
                    o.shuffle = engine::Separator::Sentence;
                } else {
                    result.error =
                        "--shuffle takes none, paragraph or sentence, not \"" + *v + "\"";
                }
            }
        } else if (arg == "--seed") {
            if (auto v = value()) {
                std::uint64_t seed = 0;
                // from_chars reads plain decimal digits into the unsigned type, so "-1" and "+1"
                // fail, "12x" fails the end check, and 18446744073709551616 fails as out of range.
                auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
                if (ec != std::errc() || end != v->data() + v->size() || v->empty()) {
                    result.error =
                        "--seed takes a whole number from 0 to 2^64-1, not \"" + *v + "\"";
                } else {
                    o.seed = seed;
                }
            }
        } else if (arg == "--encoding") {
            if (auto v = value()) {
                // Checked here so that RunCli can dereference FromName's result without a check;
                // the name is stored as typed.
                if (!platform::Charset::FromName(*v)) {
                    result.error =
                        "unknown encoding \"" + *v + "\" (utf-8, gb2312, gbk, gb18030 or big5)";
                } else {
                    o.encoding = *v;
                }
            }
        } else if (arg == "--check-dict") {
            if (auto v = value()) {
                o.checkDict = *v;
            }
        } else {
            // Bundled short options such as "-ho" land here too.
            result.error = "unknown option " + arg;
        }
    }
    // Compares every option with a default set that carries only the dictionary to check, so an
    // option that leaves its field at the default passes: "--check-dict d --shuffle none" is
    // accepted, "--check-dict d x" is not.
    if (result.error.empty() && o.checkDict) {
        CliOptions alone;
        alone.checkDict = o.checkDict;
        if (!(o == alone)) {
            result.error = "--check-dict takes no other option or input";
        }
    }
    return result;
}

} // namespace rewrix::cli
