/*
 * Runs the built rewrix-cli through the shell on an HTML article, to check that --traditional with
 * --html converts only the text a reader sees and attribute text such as title and alt. Scripts,
 * comments, link targets, class names and image sources must stay simplified, and without --html
 * the whole input is converted. An empty dictionary is written before each run, so the synonym
 * step has nothing to replace.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/TempDirTest.h"

namespace {

class RewrixCliTraditional : public rewrix::test::TempDirTest {
protected:
    RewrixCliTraditional() : TempDirTest("rewrix-cli-traditional") {}

    // The program's standard output for `article` given as a file, without
    // the line breaks that the rewrite running first lays out between blocks.
    std::string Convert(const std::string& options, const std::string& article) {
        // The dictionary file is written again on every call and left empty, so it adds no
        // replacements and only the conversion shows in the output.
        Write("dict.dict", "");
        Write("article.html", article);
        // The command runs through the shell, so each path is wrapped in single quotes and
        // standard output is redirected to out.html.
        const std::string command = std::string(REWRIX_PROGRAM_DIR "/rewrix-cli --dict '") +
                                    (dir_ / "dict.dict").string() + "' " + options + " '" +
                                    (dir_ / "article.html").string() + "' > '" +
                                    (dir_ / "out.html").string() + "'";
        // A nonzero status fails the test, but the output is still read and compared so that both
        // failures show.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::string out = Read(dir_ / "out.html");
        std::erase(out, '\n');
        return out;
    }
};

} // namespace

TEST_F(RewrixCliTraditional, HtmlKeepsItsLinksCommentsAndScripts) {
    const std::string article =
        "<html><head><title>头发</title><script>var s = \"头发\";</script></head><body>"
        "<p class=\"头发\" title=\"头发\">头发<a href=\"/文章/头发.html\">发展</a><!-- 头发 --></p>"
        "<pre>头发</pre><img src=\"头发.png\" alt=\"头发\"></body></html>";
    EXPECT_EQ(
        Convert("--html --no-synonyms --traditional", article),
        "<html><head><title>頭髮</title><script>var s = \"头发\";</script></head><body>"
        "<p class=\"头发\" title=\"頭髮\">頭髮<a href=\"/文章/头发.html\">發展</a><!-- 头发 --></p>"
        "<pre>頭髮</pre><img src=\"头发.png\" alt=\"頭髮\"></body></html>");
    // The twp standard also swaps whole words, 软件 to 軟體 and 信息 to 資訊, while the href keeps its
    // simplified path.
    EXPECT_EQ(Convert("--html --no-synonyms --traditional=twp",
                      "<p title=\"软件\">信息<a href=\"/软件\">软件</a></p>"),
              "<p title=\"軟體\">資訊<a href=\"/软件\">軟體</a></p>");
    // Without --html the article is plain text, converted whole.
    EXPECT_EQ(Convert("--no-synonyms --traditional", "<a href=\"/头发\">头发</a><!--头发-->"),
              "<a href=\"/頭髮\">頭髮</a><!--頭髮-->");
}
