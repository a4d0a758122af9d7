/*
 * Pins the formats of small user files to literal bytes, so an encoder and decoder that err alike
 * are still caught. Tests that need a clock, a disk or installed programs script them in a
 * ScriptedPc. Input that ends too early raises inputPastEnd, and a value out of range raises
 * illegalValue.
 */
#include "package/delta_t_file.h"
#include "package/editor_handoff.h"
#include "package/help_files.h"
#include "package/location_file.h"
#include "package/palette_file.h"
#include "package/start_config_file.h"
#include "support/error_matcher.h"
#include "support/scripted_pc.h"
#include "text/code_page.h"

namespace orvantis {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Field;

TEST(DeltaT, TheClockGivesZoneTimeAndTheZoneYearsDifference) {
    ScriptedPc pc;
    pc.system.disk.contents["TDT_UT.DIF"] = "1990\r\n56.9,57.2\n";
    // In UTC this is 23:30 on 31 December 1990, in zone +1 already 00:30 on 1 January 1991. The
    // date stays that of UTC, but the difference is the one for the zone's year: 57.2 for 1991,
    // not 56.9 for 1990.
    pc.host.startTime = std::chrono::sys_days(std::chrono::year(1991) / 1 / 1) - std::chrono::minutes(30);

    const Instant now = readClockAndDeltaT(pc.machine, 1);

    const TimeScales time = computeTimeScales(now, {.zoneOffsetHours = 1});
    EXPECT_EQ(dateString(time.date) + " " + zoneTimeString(time), "31.12.+1990 00:30:00");
    EXPECT_EQ(now.deltaTSeconds, 57.2F);
    EXPECT_FALSE(instantOfZoneTime(pc.machine, {1, 1, 1989}, 12, 0).deltaTKnown);
    EXPECT_FALSE(instantOfZoneTime(pc.machine, {1, 1, 1992}, 12, 0).deltaTKnown);
    EXPECT_THAT([] { decodeDeltaT(""); }, raises(ErrorNumber::inputPastEnd));
}

TEST(LocationFile, HasRecordsOfTwentyEightBytesOfWhichOnlyWholeOnesCount) {
    const std::vector<LocationRecord> places{{std::string("KÖLN"_cp), 51, -7}};
    // Twenty bytes of name, padded with blanks, then 51 and -7 as little-endian floats. The s
    // suffix is needed because a plain literal would end at the first zero byte.
    const std::string bytes = "K\x99LN                \0\0\x4C\x42\0\0\xE0\xC0"s;

    EXPECT_EQ(encodeLocations(places), bytes);
    EXPECT_EQ(decodeLocations(bytes + bytes.substr(0, 27)), places);
    EXPECT_THAT(loadLocations(ScriptedPc().machine), ElementsAre());
}

TEST(LocationFile, SortsInCapitalsWithUmlautsSpelledOut) {
    const auto named = [](std::string_view name) { return Field(&LocationRecord::name, name); };
    // Ä sorts as AE, so ÄGYPTEN falls between AACHEN and AFRIKA, but it is still written with its
    // umlaut.
    EXPECT_THAT(sortedLocations({{"AFRIKA"}, {std::string("ägypten"_cp)}, {"Aachen"}}),
                ElementsAre(named("AACHEN"), named("ÄGYPTEN"_cp), named("AFRIKA")));
}

TEST(PaletteFile, HasLinesOfBlueGreenRedUpToSixtyThree) {
    const std::string bytes = encodePalette(standardPalette);

    EXPECT_THAT(bytes, testing::StartsWith("0,0,0\r\n42,0,0\r\n0,42,0\r\n42,42,0\r\n0,0,42\r\n"));
    EXPECT_EQ(decodePalette(bytes, ""), standardPalette);
    EXPECT_THAT([&] { decodePalette("64" + bytes.substr(1), ""); }, raises(ErrorNumber::illegalValue));
    // The first line, "0,0,0" with its line end, is seven bytes; without it one colour is missing.
    EXPECT_THAT([&] { decodePalette(bytes.substr(7), ""); }, raises(ErrorNumber::inputPastEnd));
}

TEST(StartConfig, NeedsThreeItemsAndAModeThatExists) {
    EXPECT_EQ(decodeStartConfig("9,\"EGA\",0\r\n"), ScreenMode::ega);
    EXPECT_THAT([] { decodeStartConfig("9,EGA"); }, raises(ErrorNumber::inputPastEnd));
    EXPECT_THAT([] { decodeStartConfig("7,x,0"); }, raises(ErrorNumber::illegalValue));
}

TEST(HelpFile, ATopicEndsAtItsMarkAndOneBeyondTheFileIsTheLast) {
    // The mark and the blank lines after it belong to no topic. The last topic has no mark and
    // ends with the file.
    const std::string bytes = "first\n...\n" + std::string(14, '\n') + "second\r\nand last\r\n";

    EXPECT_THAT(decodeHelpTopic(bytes, 0), ElementsAre("first"));
    EXPECT_THAT(decodeHelpTopic(bytes, 43), ElementsAre("second", "and last"));
}

TEST(EditorHandoffFile, TheEditorEndsAtACommaButTheFileIsReadWhole) {
    const EditorHandoffFile handoff = decodeEditorHandoff(" /bin/ed,x\r\ndata\\A,B.PRG\r\n");

    EXPECT_EQ(encodeEditorHandoff(handoff), "/bin/ed\r\ndata\\A,B.PRG\r\n");
}

TEST(EditorHandoffFile, TheDefaultPathStandsForTheHostsEditor) {
    ScriptedPc pc;
    const auto command = [&] {
        return findEditor(pc.machine, defaultEditorPath).value_or(EditorCommand()).arguments;
    };
    EXPECT_THAT(command(), ElementsAre());

    pc.system.programs = {{"editor", {}}, {"vi", {}}, {"code", {}}};
    EXPECT_THAT(command(), ElementsAre("editor"));
    // Each step adds a stronger choice while the weaker ones remain: VISUAL goes before EDITOR,
    // and EDITOR before the program named editor.
    pc.system.variables["EDITOR"] = "vi";
    EXPECT_THAT(command(), ElementsAre("vi"));
    pc.system.variables["VISUAL"] = "code --wait";
    EXPECT_THAT(command(), ElementsAre("code", "--wait"));
}

}  // namespace
}  // namespace orvantis
