/*
 * Tests choosing, adding, deleting and sorting the places in ORTE.DAT. The fixture writes three
 * unsorted places, and stored() reads the file afresh, so the tests see what has reached the disk
 * and not what a dialog holds in memory. The later tests let another program change or lock the
 * file, or let disk operations fail, and check that neither the stored places nor the user's entry
 * is lost.
 */
#include "dialogs/location_dialogs.h"

#include "dialog_test.h"
#include "package/location_file.h"
#include "platform/runtime_error.h"
#include "text/strings.h"

namespace orvantis {
namespace {

using Places = std::vector<LocationRecord>;

class Locations : public DialogTest {
protected:
    Locations() { store(places); }

    void store(const Places& stored) { disk["ORTE.DAT"] = encodeLocations(stored); }
    Places stored() { return loadLocations(pc.machine); }

    // The initialiser runs before the constructor's body, which stores these. Eastern longitudes
    // are negative. The second name fills the 20 characters of a record and is in small letters,
    // as the dialogs themselves would not write it.
    const Places places{{"ZUERICH", 47, -8}, {"santiago de composte", 43, 9}, {"ADEN", 13, -45}};
};

TEST_F(Locations, ChoosingMovesTheObserverButNotTheZone) {
    pc.start([&] { chooseLocation(desktop, options.observer); });
    pc.press({Key::down, Key::enter});
    // The observer's name holds 18 characters, so the last two are cut off; the zone stays 1.
    EXPECT_EQ(options.observer, (Observer{"santiago de compos", 43, 9, 1}));

    disk.erase("ORTE.DAT");
    pc.start([&] { chooseLocation(desktop, options.observer); });
    EXPECT_FALSE(pc.running());
    EXPECT_EQ(beeps(), 1U);
}

TEST_F(Locations, ANameIsTestedAsItWillBeStored) {
    store({});
    pc.start([&] { enterNewLocation(desktop); });
    // The name is trimmed and put in capitals, with ß as SS. That makes 22 characters, of which 20
    // are stored.
    pc.type(" Großgroßgroßgrößen \t-90\t11,5\r");
    const Places expected{{concat("GROSSGROSSGROSSGRÖSS"_cp), -90, 11.5}};
    EXPECT_EQ(stored(), expected);

    // A blank name stores nothing and empties the form.
    pc.type("   \t1\t2\r");
    EXPECT_FALSE(pc.shows("│1 "));
    // This name differs from the first only in its last letter, which falls beyond the 20
    // characters, so both would be stored alike.
    pc.type("großgroßgroßgrößer\t1\t2\r");
    EXPECT_TRUE(pc.shows("Ein Ort gleichen Namens befindet sich bereits im Datenbestand !"));
    pc.press(Key::enter);
    EXPECT_TRUE(pc.shows("großgroßgroßgrößer"));
    EXPECT_EQ(stored(), expected);
}

TEST_F(Locations, ABadFieldKeepsItsTextAndGetsTheFocus) {
    pc.start([&] { enterNewLocation(desktop); });
    // Quotation marks are not allowed in a name, 90.5 lies beyond the pole and 181 beyond the
    // longitudes. The fields are tested in order, and nothing is stored until the last is good.
    pc.type("Ort \"X\"\t90,5\t181\r");
    EXPECT_EQ(cursorRow(), placeOf("Ort \"X\"").row);
    fill('s', "Ort X\r");
    EXPECT_EQ(cursorRow(), placeOf("90,5").row);
    fill('b', "89,5\r");
    EXPECT_TRUE(pc.shows("│89.5"));
    EXPECT_EQ(cursorRow(), placeOf("181").row);
    EXPECT_EQ(stored(), places);
    EXPECT_EQ(beeps(), 0U);
}

TEST_F(Locations, TheFileTakesFiveHundredAndNoMore) {
    // A becomes the 500th place and B would be the 501st.
    store(Places(499, places.front()));
    pc.start([&] { enterNewLocation(desktop); });
    pc.type("A\t1\t2\rB\t1\t2\r");
    EXPECT_TRUE(pc.shows("Die zulässige Anzahl geografischer Orte wurde überschritten !"));
    pc.press(Key::enter);
    EXPECT_FALSE(pc.running());
    EXPECT_EQ(stored().size(), 500U);
}

TEST_F(Locations, DeletingAsksFirst) {
    pc.start([&] { chooseLocationToDelete(desktop); });
    pc.press(Key::enter);
    EXPECT_TRUE(pc.shows("Soll ZUERICH aus der Datei ORTE.DAT entfernt werden ?"));
    // Enter alone declines, as the default answer leaves the file as it was; Tab leads to the
    // deletion.
    pc.press(Key::enter);
    EXPECT_EQ(stored(), places);

    // An incomplete record at the end is not listed and is gone once the file is rewritten.
    disk["ORTE.DAT"] += "more than half a record";
    pc.start([&] { chooseLocationToDelete(desktop); });
    pc.press({Key::down, Key::enter, Key::tab, Key::enter});
    EXPECT_EQ(disk["ORTE.DAT"], encodeLocations({places[0], places[2]}));
}

TEST_F(Locations, ADeletionTakesThePlaceFromTheFileAsAnotherProgramHasLeftIt) {
    const LocationRecord added{"BERN", 46.95F, -7.45F};
    const struct {
        Places meanwhile;
        Places expected;
    } cases[] = {
        {{added, places[0], places[1], places[2]}, {added, places[0], places[2]}},
        {{places[2]}, {places[2]}},
        {sortedLocations(places), {places[2], places[0]}},  // the sort has written its name anew
    };
    for (const auto& [meanwhile, expected] : cases) {
        store(places);
        pc.start([&] { chooseLocationToDelete(desktop); });
        pc.press({Key::down, Key::enter});
        EXPECT_TRUE(pc.shows("Soll santiago de composte aus der Datei ORTE.DAT entfernt werden ?"));
        store(meanwhile);
        pc.press({Key::tab, Key::enter});
        EXPECT_EQ(stored(), expected);
    }
}

TEST_F(Locations, SortingLeavesEveryPlaceWhicheverStepFails) {
    pc.system.disk.writeLimit = 30;
    int stepsBeforeFailure = 0;
    pc.system.disk.beforeOperation = [&](auto, const std::string& path) {
        // Only one operation fails in each run: the count is 0 once and negative from then on.
        if (stepsBeforeFailure-- == 0) {
            throw RuntimeError(ErrorNumber::diskFull, path);
        }
    };
    // Each round fails one operation later than the last, until a round gets through without an
    // error. More than five operations must have been tried by then.
    for (int steps = 0;; ++steps) {
        stepsBeforeFailure = steps;
        pc.start([&] { sortLocationFile(desktop); });
        if (!pc.running()) {
            EXPECT_GT(steps, 5);
            break;
        }
        EXPECT_TRUE(pc.shows("Kapazität des Datenträgers erschöpft !")) << steps;
        EXPECT_EQ(disk["ORTE.DAT"], encodeLocations(places)) << steps;
        pc.press(Key::escape);
        EXPECT_FALSE(pc.running());
    }
    // Sorting also puts the names in capitals.
    EXPECT_EQ(disk["ORTE.DAT"], encodeLocations({places[2], {"SANTIAGO DE COMPOSTE", 43, 9}, places[0]}));
}

TEST_F(Locations, AnotherProgramThatKeepsThePlacesLockedIsWaitedForThenTheUserIsAsked) {
    const LocationRecord bern{"BERN", 46.95F, -7.45F};
    const std::string inUse = "Die Datei ORTE.DAT wird von einem anderen Programm benutzt !";
    const std::string waiting =
        "Die Datei ORTE.DAT wird von einem anderen Programm benutzt, bitte warten ...";
    // The test holds the lock itself in place of the other program; reset() releases it.
    std::unique_ptr<FileLock> otherProgram = pc.system.disk.lock(".ORTE.DAT.lock");
    pc.start([&] { enterNewLocation(desktop); });
    pc.type("Bern\t46,95\t-7,45");
    const std::string statusRow = pc.textAt({textRows, 1}, textColumns);
    pc.press(Key::enter);
    // Within the waiting time there is only a message in the status row, which gets its old text
    // back once the lock is free.
    pc.runFor(std::chrono::seconds(4));
    EXPECT_TRUE(pc.shows(waiting));
    otherProgram.reset();
    pc.runFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(pc.shows(inUse));
    EXPECT_EQ(pc.textAt({textRows, 1}, textColumns), statusRow);
    EXPECT_EQ(stored().back(), bern);

    // Takes Bern out again, or the second entry would be refused as a duplicate.
    store(places);
    otherProgram = pc.system.disk.lock(".ORTE.DAT.lock");
    pc.type("Bern\t46,95\t-7,45\r");
    pc.runFor(std::chrono::seconds(10));
    EXPECT_TRUE(pc.shows(inUse));
    // Enter waits for the lock once more; Escape gives up but keeps the entry, so the next Enter
    // on the form can store it.
    pc.press(Key::enter);
    pc.runFor(std::chrono::seconds(10));
    pc.press(Key::escape);
    EXPECT_TRUE(pc.shows("Bern"));
    EXPECT_EQ(stored(), places);

    pc.press(Key::enter);
    pc.runFor(std::chrono::seconds(10));
    otherProgram.reset();
    pc.press(Key::enter);
    EXPECT_FALSE(pc.shows(inUse));
    EXPECT_EQ(stored().back(), bern);
    EXPECT_TRUE(pc.running());
}

TEST_F(Locations, AFullDiskKeepsThePlaceToBeAddedUntilTheUserTriesAgainOrGivesUp) {
    bool full = true;
    pc.system.disk.beforeOperation = [&](auto operation, const std::string& path) {
        // The hook reads full at each write, so the test can fill and clear the disk while the
        // dialog is open.
        if (full && operation == MemoryFileSystem::Operation::write) {
            throw RuntimeError(ErrorNumber::diskFull, path);
        }
    };
    pc.start([&] { enterNewLocation(desktop); });
    pc.type("Bern\t46,95\t-7,45\r");
    EXPECT_TRUE(pc.shows("Kapazität des Datenträgers erschöpft !"));
    pc.press(Key::enter);
    EXPECT_TRUE(pc.shows("Kapazität des Datenträgers erschöpft !"));
    full = false;
    pc.press(Key::enter);
    EXPECT_EQ(stored().back(), (LocationRecord{"BERN", 46.95F, -7.45F}));

    full = true;
    pc.type("Chur\t46,85\t-9,53\r");
    // Giving up returns to the form with its text; only Bern has been added.
    pc.press(Key::escape);
    EXPECT_TRUE(pc.shows("Chur"));
    EXPECT_EQ(stored().size(), places.size() + 1);
    EXPECT_TRUE(pc.running());
}

}  // namespace
}  // namespace orvantis
