#include <stdexcept>

#include <gmock/gmock.h>

#include "packer/star_tables.h"
#include "packer/texts.h"

namespace orvantis {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

std::string copiesOf(std::string_view line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += line;
    }
    return text;
}

std::string packHelp(std::string_view source) {
    return packHelpTopics(parseSourceText("help", source));
}

TEST(Packer, TextsBecomeCodePageWithDosLineEnds) {
    EXPECT_EQ(packPlainText(parseSourceText("text", "Höhe 5°\n\n# kept\r\nend")),
              "H\x94he 5\xF8\r\n\r\n# kept\r\nend\r\n");
}

TEST(Packer, HelpTopicsFillTheirBlocksAndAFullOneHasNoEndMark) {
    const std::string widest = repeated('x', 72);
    EXPECT_EQ(packHelp(concat("== 0 short\na\n\nb\n\n== 1\n", copiesOf(widest + "\n", 16), "\n")),
              concat("a\r\n\r\nb\r\n...\r\n", copiesOf("\r\n", 12), copiesOf(widest + "\r\n", 16)));
}

TEST(Packer, FaultyHelpIsRejectedWithItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"stray\n== 0\n", "help:1:"},
        {"== 0\na\n== 2\n", "help:3:"},
        {"== 0\n" + copiesOf("a\n", 17), "help:18:"},
        {"== 0\n" + repeated('x', 73), "help:2:"},
        {"== 0\na|b\n", "help:2:"},
        {"== 0\n...\nhidden\n", "help:2:"},
        {"== 0\n5 €\n", "help:2:"},
    };
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { packHelp(faulty.first); },
                    ThrowsMessage<std::runtime_error>(StartsWith(faulty.second)))
            << faulty.first;
    }
}

TEST(Packer, FaultyRowsAreRejectedWithTheirLine) {
    const SkyNames names{.constellations = {{.abbreviation = "Tau"}}};
    const auto read = [&](std::string_view row) {
        return readDeepSkyObjects(parseTable(parseSourceText("table", concat("# name\n", row))), names);
    };
    EXPECT_EQ(read("M 1 | | Tau | nebula | 05 34 32 | -00 30 00 | 8 | 8.4 | 6500").at(0).declination, -0.5F);
    for (const char* row : {
             "M 1 | | Tau | nebula | 05 34 32 | -00 30 00 | 8 | 8.4",
             "M 1 | | Ori | nebula | 05 34 32 | -00 30 00 | 8 | 8.4 | 6500",
             "M 1 | | Tau | nebula | 05 34    | -00 30 00 | 8 | 8.4 | 6500",
             "M 1 | | Tau | nebula | 05 34 32 | -00 30 00 | 8 |     | 6500",
             "M 1 | Einundzwanzig Zeichen | Tau | nebula | 05 34 32 | -00 30 00 | 8 | 8.4 | 6500",
         }) {
        EXPECT_THAT([&] { read(row); }, ThrowsMessage<std::runtime_error>(StartsWith("table:2:"))) << row;
    }
}

}  // namespace
}  // namespace orvantis
