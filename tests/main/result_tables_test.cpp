/*
 * Runs the whole program on a scripted PC and compares the result tables it draws on the text
 * screen with expected rows. Each test starts the program, enters date, time and zone, and then
 * opens a table from the menu behind Alt+T. That order matters, since a table is computed for the
 * instant that was set before it was opened. What the program shows is read back through `pc` as
 * text and colours, so layout, rounding and computed values are checked together. A table is left
 * with Escape before the next one is opened in the same run.
 */
#include "whole_program.h"

namespace orvantis {
namespace {

struct ResultTables : WholeProgram {
    // Compares consecutive screen rows, starting at `row`, with the given lines. The mismatches
    // are expectations and not assertions, so one wrong row does not hide those below it. Rows
    // count from 1: 24 lines given from row 1 cover rows 1 to 24, and a table's heading in row 9
    // puts the Moon in row 12.
    void expectRows(int row, std::initializer_list<std::string_view> lines) const {
        for (const std::string_view line : lines) {
            EXPECT_EQ(pc.row(row++), line);
        }
    }
};

// JPL's DE431 has the Moon at 06:20 and 20:40, the Sun at 06:09 and 18:19, Venus at 06:44 and 19:56, and
// Saturn at 06:31 and 18:34. In Greenwich it is still the 19th.
TEST_F(ResultTables, RiseAndSetTimesStandUnderTheDateOfTheZone) {
    start();
    // Half past midnight in zone 1 is 23:30 UT of the 19th. The Julian date in the expected rows
    // shows it: midnight UT of the 20th is 2461119.5, and half an hour less gives 2461119.47917.
    // The times below must nevertheless be those of the 20th, the date that stands in the head of
    // the table.
    setDateAndTime("20.03.+2026", "00:30:00", "1");
    choose('T', 'A');
    expectRows(1, {"  ORVANTIS 4.50                                      Auf- und Untergangszeiten  ",
                   "                                                                                ",
                   " ┌────────────────────────────────────────────────────────────────────────────┐ ",
                   " │Standort             BERLIN              Datum               Fr  20.03.+2026│ ",
                   " │Geogr. Breite      +52.52 N              Jul. Datum           +2461119.47917│ ",
                   " │Geogr. Länge       -13.41 O              Uhrzeit                00:30:00 MEZ│ ",
                   " └────────────────────────────────────────────────────────────────────────────┘ ",
                   " ┌────────────────────────────────────────────────────────────────────────────┐ ",
                   " │   Objekt                        Aufgang                        Untergang   │ ",
                   " │                                                                            │ ",
                   " │                                                                            │ ",
                   " │   Mond                         06:20 Uhr                       20:40 Uhr   │ ",
                   " │   Sonne                        06:09 Uhr                       18:19 Uhr   │ ",
                   " │                                                                            │ ",
                   " │   Merkur                       05:29 Uhr                       16:17 Uhr   │ ",
                   " │   Venus                        06:44 Uhr                       19:56 Uhr   │ ",
                   " │                                                                            │ ",
                   " │   Mars                         05:52 Uhr                       16:43 Uhr   │ ",
                   " │   Jupiter                      11:02 Uhr                       03:40 Uhr   │ ",
                   " │   Saturn                       06:31 Uhr                       18:34 Uhr   │ ",
                   " │   Uranus                       08:04 Uhr                       23:52 Uhr   │ ",
                   " │   Neptun                       06:22 Uhr                       18:23 Uhr   │ ",
                   " │   Pluto                        04:57 Uhr                       12:39 Uhr   │ ",
                   " └────────────────────────────────────────────────────────────────────────────┘ "});
    // The three cells are the first letters of the heading "Objekt" and of "Mond", and the first
    // digit of 06:20. Heading, name and value each have a colour of their own, which the
    // comparison of text above cannot see.
    EXPECT_EQ(pc.coloursAt({9, 6}), TextColours{Colour::lightCyan});
    EXPECT_EQ(pc.coloursAt({12, 6}), TextColours{Colour::lightGrey});
    EXPECT_EQ(pc.coloursAt({12, 35}), TextColours{Colour::cyan});
}

// The angles are those of DE431 to 0.02 degrees, and the distances to 0.2 % for the Moon and 0.02 %
// otherwise.
TEST_F(ResultTables, GiveGeocentricAndHeliocentricPlaces) {
    start();
    setDateAndTime("24.12.+2026", "22:39:39", "0");
    choose('T', 'G');
    // These 14 lines cover rows 9 to 22. The Earth, from which the places are seen, keeps its row
    // with zeros. The last column agrees with 149600000 km to the AE but comes from the unrounded
    // distance: for Pluto 36.504733 gives 5461108057, and the row has 5461108035. Half a unit of
    // the sixth decimal is about 75 km, so the two columns can differ by that much.
    expectRows(9, {" │   Objekt        Rekt. (RA)     Dekl. (DE)      Entf. (AE)     Entf. (km)   │ ",
                   " │                                                                            │ ",
                   " │                                                                            │ ",
                   " │   Mond            07:10          +25.51          0.002389         357465   │ ",
                   " │   Sonne           18:14          -23.40          0.983545      147138359   │ ",
                   " │   Merkur          17:54          -24.59          1.440438      215489459   │ ",
                   " │   Venus           15:01          -13.67          0.599934       89750162   │ ",
                   " │   Erde            00:00           +0.00          0.000000              0   │ ",
                   " │   Mars            10:46          +11.08          0.971246      145298450   │ ",
                   " │   Jupiter         09:57          +13.43          4.691981      701920427   │ ",
                   " │   Saturn          00:34           +0.93          9.271678     1387042970   │ ",
                   " │   Uranus          04:02          +20.53         18.571978     2778367901   │ ",
                   " │   Neptun          00:08           -0.61         29.882362     4470401409   │ ",
                   " │   Pluto           20:30          -23.35         36.504733     5461108035   │ "});
    // The geocentric table has to be left first, so that Alt+T reaches the menu again for the
    // heliocentric one at the same instant.
    pc.press(Key::escape);
    choose('T', 'H');
    // Now the Sun has the row of zeros. The Earth's distance must repeat the Sun's from the table
    // before, 0.983545 AE and 147138359 km, because it is the same line seen from its other end.
    expectRows(9, {" │   Objekt        Länge (°l)     Breite (°b)     Entf. (AE)     Entf. (km)   │ ",
                   " │                                                                            │ ",
                   " │                                                                            │ ",
                   " │   Mond             93.16          +0.01          0.985874      147486819   │ ",
                   " │   Sonne             0.00          +0.00          0.000000              0   │ ",
                   " │   Merkur          259.36          -3.59          0.466649       69810637   │ ",
                   " │   Venus           130.39          +2.73          0.718460      107481580   │ ",
                   " │   Erde             93.13          +0.00          0.983545      147138359   │ ",
                   " │   Mars            125.71          +1.79          1.642189      245671451   │ ",
                   " │   Jupiter         138.25          +0.79          5.333629      797910897   │ ",
                   " │   Saturn           14.09          -2.45          9.408905     1407572150   │ ",
                   " │   Uranus           64.00          -0.14         19.425857     2906108133   │ ",
                   " │   Neptun            3.54          -1.38         29.876119     4469467371   │ ",
                   " │   Pluto           304.97          -4.35         35.669805     5336202790   │ "});
}

// The instant of the examples for Jupiter and Saturn in Meeus, Astronomical Algorithms, chapters 43 and 45:
// Jupiter's axis at 24.8 degrees and tilted by -2.5, Saturn's at 6.7 and tilted by 16.4.
TEST_F(ResultTables, GiveEachBodyAColumnOfPhysicalData) {
    start();
    setDateAndTime("16.12.+1992", "00:00:00", "0");
    choose('T', 'K');
    // Rows 9 to 23, with one column for each body. A quantity that a body lacks leaves its cell
    // blank instead of showing zero: the Sun has no elongation or phase here, and Jupiter alone
    // has a second central meridian. The values named above stand in the row "RotA PosW", 24.8 and
    // 6.7, and in the row below it, -2.5 and 16.4.
    expectRows(9, {" │        MOND   SONNE    MER    VEN    MAR    JUP    SAT    URA    NEP    PLU│ ",
                   " │                                                                            │ ",
                   " │                                                                            │ ",
                   " │SchD  1941.1  1950.2    5.9   17.8   14.1   34.8   15.8    3.4    2.2    0.1│ ",
                   " │VisH           -26.9   -0.3   -3.7   -0.9   -1.5   +0.9   +6.2   +7.8  +13.8│ ",
                   " │Elong  100.5           19.8   44.2  148.5   72.5   50.5   22.5   23.5   33.1│ ",
                   " │BelW   113.4          104.8  257.0   95.5  113.4  253.8  263.9  260.9  126.3│ ",
                   " │Phase   59 %           78 %   66 %   97 %   99 %  100 %  100 %  100 %  100 %│ ",
                   " │                                                                            │ ",
                   " │RotA RA        19:04  18:44  18:11  21:11  17:52  02:41  17:09  19:57  20:52│ ",
                   " │RotA DE       +63.95 +61.44 +67.21 +52.86 +64.49 +83.51 -15.17 +42.93  +6.14│ ",
                   " │RotA PosW        9.5   17.2  346.0  348.2   24.8    6.7  279.1    8.1   82.7│ ",
                   " │HelB / PlaB     -1.0   -3.5    2.1   11.1   -2.5   16.4  -59.8  -24.8  -11.6│ ",
                   " │ZentrMer  I    115.1  323.9  115.2  133.8  267.6   86.0  183.6  111.4  206.7│ ",
                   " │ZentrMer II                                 72.2                            │ "});

    // Taken before the help opens, so that the last check can tell whether closing it restores the
    // table in full.
    const std::string table = pc.screenText();
    pc.press(Key::f1);
    // The help that F1 opens over this table is recognised by 37 characters of its row 16,
    // starting at column 22.
    EXPECT_EQ(pc.textAt({16, 22}, 37), "Kartograf. Koordinaten     Kap. 5.5.4");
    pc.click({1, 1}, MouseButton::right);
    // Comparing inside `EXPECT_TRUE` keeps two whole screens out of the message if they differ.
    EXPECT_TRUE(pc.screenText() == table);
}

// The planets listed depend on the year, and the list must break off at the right one: Mars is
// there in 4500 but Jupiter is not, Neptune is there in 2151 but Pluto is not. Both years are
// tried in one run with the distant one first, so planets that were left out must also come back.
TEST_F(ResultTables, ListOnlyThePlanetsOfTheYear) {
    start();
    // The first entry spells out `std::tuple`, from which the element type of the list is deduced;
    // the bare braces of the second are then converted to it.
    for (const auto& [date, last, beyond] :
         {std::tuple{"01.01.+4500", "Mars", "Jupiter"}, {"01.01.+2151", "Neptun", "Pluto"}}) {
        setDateAndTime(date, "12:00:00", "0");
        for (const char table : {'A', 'G', 'H'}) {
            choose('T', table);
            // Both halves are needed: an empty table would pass the second, and a complete one the
            // first. The screen is printed on failure because the condition alone does not tell
            // which half failed.
            EXPECT_TRUE(pc.shows(last) && !pc.shows(beyond)) << pc.screenText();
            // Closes the table, since the next step, another table or another date, starts with a
            // menu key.
            pc.press(Key::escape);
        }
    }
}

}  // namespace
}  // namespace orvantis
