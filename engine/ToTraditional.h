#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rewrix::engine {

// Which Traditional forms the conversion writes: the general standard, the
// Taiwan standard, the Taiwan standard with Taiwan's own words (软件 → 軟體,
// 信息 → 資訊), or the Hong Kong standard.
enum class TraditionalStandard { General, Taiwan, TaiwanPhrases, HongKong };

// "t", "tw", "twp", "hk": the names the command line takes.
std::optional<TraditionalStandard> TraditionalStandardFromName(std::string_view name);
std::string_view TraditionalStandardName(TraditionalStandard standard);

// Simplified Chinese characters turned into their Traditional forms,
// phrase by phrase (头发 → 頭髮, 发展 → 發展), as OpenCC's conversion for the
// standard writes them. Every character keeps its width in code page 936
// (only Taiwan's own words may replace a word by one of another length,
// 方便面 → 泡麵): where the Traditional form is not in code page 936, the
// character stays as it was. ASCII, and so all HTML markup, comes back unchanged, and so do
// characters code page 936 cannot hold (emoji, rare characters, lone
// surrogates) and U+0000.
//
// Text that is already Traditional is left as it stands where its reading as
// Simplified text says so (萬里 stays 萬里, where converting character by
// character would write 萬裏), so converting the result again changes
// next to nothing; a phrase the dictionary knows in a mixed spelling is
// still converted as the dictionary says.
std::u16string ToTraditional(std::u16string text,
                             TraditionalStandard standard = TraditionalStandard::General);

// `text` converted as ToTraditional converts it, appended to `out`: for a
// caller that converts many stretches of one text (the text and attribute
// values of an HTML source) and copies what lies between them.
void AppendTraditional(std::u16string& out, std::u16string_view text,
                       TraditionalStandard standard = TraditionalStandard::General);

} // namespace rewrix::engine
