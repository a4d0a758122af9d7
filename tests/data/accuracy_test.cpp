// The accuracy that README.md and HANDBUCH.TXT give is what the reference rows show, neither less nor more.
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "accuracy_table.h"
#include "rise_set_accuracy.h"
#include "text/strings.h"

namespace orvantis {
namespace {

std::string sourceFile(const std::string& name) {
    std::ifstream file(SOURCE_DIR "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The cells of each body's row, in the order of the eras, empty where the table has none.
using DocumentedTable = PerBody<std::vector<std::string>>;

/// The rows of README's table begin with the body's English name between bars.
DocumentedTable readmeTable() {
    const std::string text = sourceFile("README.md");
    const std::string_view section = std::string_view(text).substr(text.find("## Accuracy and speed"));
    DocumentedTable table;
    for (const std::string_view line : split(section, '\n')) {
        std::vector<std::string_view> cells = split(line, '|');
        if (cells.size() < 3 || !cells.front().empty()) {
            continue;
        }
        for (const Body body : allBodies) {
            if (trim(cells[1]) == englishBodyNames[body] && table[body].empty()) {
                for (std::size_t i = 2; i + 1 < cells.size(); ++i) {
                    table[body].emplace_back(trim(cells[i]));
                }
                while (!table[body].empty() && table[body].back().empty()) {
                    table[body].pop_back();
                }
            }
        }
    }
    return table;
}

/// In the manual's chapter on accuracy, below the heading of the eras, the rows begin with the German name
/// and the cells follow it, right-aligned.
DocumentedTable manualTable() {
    const std::string text = sourceFile("data/texts/HANDBUCH.TXT");
    const std::string_view chapter =
        std::string_view(text).substr(text.find("1850 bis", text.find("\n12  Genauigkeit\n")));
    DocumentedTable table;
    for (const std::string_view line : split(chapter, '\n')) {
        for (const Body body : allBodies) {
            const std::string start = concat("  ", bodyName(body), ' ');
            if (!line.starts_with(start) || !table[body].empty()) {
                continue;
            }
            for (const std::string_view cell : split(trim(line.substr(start.size())), ' ')) {
                if (!cell.empty()) {
                    table[body].emplace_back(cell);
                }
            }
        }
    }
    return table;
}

void expectAsFound(const DocumentedTable& table, const ErrorBounds& found) {
    for (const Body body : allBodies) {
        SCOPED_TRACE(bodyName(body));
        if (body == Body::earth) {
            EXPECT_THAT(table[body], testing::IsEmpty());
            continue;
        }
        std::size_t offered = 0;
        for (std::size_t e = 0; e < accuracyEras.size(); ++e) {
            SCOPED_TRACE(accuracyEras[e].label);
            EXPECT_EQ(found[body][e].has_value(), offersThroughout(body, accuracyEras[e]));
            if (!found[body][e]) {
                continue;
            }
            ++offered;
            ASSERT_LT(e, table[body].size());
            EXPECT_EQ(table[body][e], angleText(*found[body][e]));
        }
        // The eras in which a body is not offered are the last, and have no cell.
        EXPECT_EQ(table[body].size(), offered);
    }
}

TEST(Accuracy, EachCellOfTheDocumentsIsWhatTheRandomInstantsGive) {
    const ErrorBounds found = measureErrorBounds();
    {
        SCOPED_TRACE("README.md");
        expectAsFound(readmeTable(), found);
    }
    SCOPED_TRACE("HANDBUCH.TXT");
    expectAsFound(manualTable(), found);
}

/// Lines wrapped anywhere read as one.
std::string joinedLines(const std::string& text) {
    std::string joined;
    for (const std::string_view word : split(text, ' ')) {
        for (const std::string_view part : split(word, '\n')) {
            if (!trim(part).empty()) {
                joined += concat(joined.empty() ? "" : " ", trim(part));
            }
        }
    }
    return joined;
}

TEST(Accuracy, TheDocumentsGiveTheRiseAndSetTimesAsTheRandomPlacesShowThem) {
    const PerEra<RiseSetCell> cells = measureRiseSet(false);
    EXPECT_THAT(joinedLines(sourceFile("README.md")), testing::HasSubstr(riseSetSentence(cells)));
    EXPECT_THAT(joinedLines(sourceFile("data/texts/HANDBUCH.TXT")),
                testing::HasSubstr(riseSetSentenceInGerman(cells)));
}

TEST(Accuracy, AnglesAreWrittenRoundedUpAndReadBack) {
    const std::pair<double, std::string_view> cases[] = {{6.81, "6.9\""}, {6.8, "6.8\""},   {9.96, "10\""},
                                                         {58.2, "59\""},  {59.6, "1.0'"},   {1552, "26'"},
                                                         {3541, "1.0°"},  {3600.5, "1.1°"}, {41000, "12°"}};
    for (const auto& [arcseconds, text] : cases) {
        EXPECT_EQ(angleText(arcseconds), text) << arcseconds;
        EXPECT_GE(parseAngle(text).value(), arcseconds - 1e-9) << text;
    }
    EXPECT_EQ(parseAngle("1.6"), std::nullopt);
    EXPECT_EQ(parseAngle("x'"), std::nullopt);
}

}  // namespace
}  // namespace orvantis
