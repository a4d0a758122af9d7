/*
 * Keeps the main menu in constant tables and derives everything else from them: the menus for the
 * bar, the command behind a choice and the help for the status row. defineMainMenu numbers each
 * item by its place in the tables, and commandOf turns such a number back into a command. Entries
 * beyond the screen mode are disabled but not left out, so an item has the same number in every
 * mode. Their help then names the graphics card they need.
 */
#include "main/main_menu.h"

#include <array>
#include <optional>
#include <span>

#include "text/code_page.h"

namespace orvantis {
namespace {

// The tables fill this by position, so the order of the members matters. Members left out keep
// their defaults: text mode suffices and there is no shortcut.
struct Entry {
    std::optional<MenuCommand> command;  ///< None for a separator.
    std::string_view text;
    // Must occur in text in the same case, since it is searched for there; the first occurrence is
    // the one marked.
    char hotKey = 0;
    StatusHelp help;
    // Compared with >=, which relies on ScreenMode rising from text to vga.
    ScreenMode leastMode = ScreenMode::text;
    // The key named in text, such as "F2", is only lettering; change both together.
    Key shortcut = Key::none;
};

// Has no command and no hot key, so choosing it leads to nothing.
constexpr Entry separator{.text = menuSeparator.text};

// Four entries of the time menu share this text and help topic 7.
constexpr auto changesTime = "Ermöglicht Änderungen des Datums, der Zonenzeit und der Zeitzone."_cp;
constexpr auto showsEquatorialSky = "Stellt den Sternenhimmel im Äquatorialsystem dar."_cp;
constexpr auto showsHorizontalSky = "Stellt den Sternenhimmel im Horizontalsystem dar.";

// clang-format off
constexpr std::array orvantisEntries{
    Entry{MenuCommand::editor, "Editor          F2", 'E',
          {"Editiert Präsentationsdateien und Ephemeridentabellen."_cp, 1}, ScreenMode::text, Key::f2},
    Entry{MenuCommand::graphicsLevel, "Grafikebene     F3", 'G',
          {"Schaltet in den Grafikmodus und stellt die aktive Grafik dar.", 2}, ScreenMode::cga, Key::f3},
    separator,
    Entry{MenuCommand::calendar, "Kalender        F4", 'K',
          {"Erstellt einen Monatskalender für den gewählten Zeitpunkt."_cp, 3}, ScreenMode::text, Key::f4},
    Entry{MenuCommand::julianDateCalculator, "Zeitrechnung", 'i',
          {"Wandelt ein Julianisches Datum in das Format TT.MM.±JJJJ um."_cp, 4}},
    separator,
    Entry{MenuCommand::equinox, "Äquinoktium"_cp, 'q',
          {"Transformiert Äquatorialkoordinaten in das Äquinoktium des Datums."_cp, 5}, ScreenMode::cga},
    separator,
    Entry{MenuCommand::quit, "DOS-Ebene      ESC", 'D',
          {"Beendet die Programmausführung von ORVANTIS."_cp, 6}, ScreenMode::text, Key::escape},
};

// The hot keys differ within a menu. "Zonenzeit" has the Z, so "Zeitzone" is marked at its second
// letter, e.
constexpr std::array timeEntries{
    Entry{MenuCommand::date, "Datum", 'D', {changesTime, 7}},
    Entry{MenuCommand::zoneTime, "Zonenzeit", 'Z', {changesTime, 7}},
    Entry{MenuCommand::timeZone, "Zeitzone", 'e', {changesTime, 7}},
    Entry{MenuCommand::dateAndTime, "Datum und Zeit", 'a', {changesTime, 7}},
    separator,
    Entry{MenuCommand::systemTime, "Systemzeit       F5", 'S',
          {"Liest die Systemuhr und setzt Datum und Zonenzeit.", 8}, ScreenMode::text, Key::f5},
};

constexpr std::array locationEntries{
    Entry{MenuCommand::chooseLocation, "Standort auswählen"_cp, 'S',
          {"Wählt einen geografischen Ort aus dem Datenbestand aus."_cp, 9}},
    Entry{MenuCommand::enterLocation, "Standort aufnehmen", 't',
          {"Nimmt einen geografischen Ort neu in den Datenbestand auf.", 10}},
    Entry{MenuCommand::deleteLocation, "Standort löschen"_cp, 'a',
          {"Entfernt einen geografischen Ort aus dem Datenbestand.", 11}},
    separator,
    Entry{MenuCommand::sortLocations, "Datenbestand sortieren", 'D',
          {"Sortiert den Datenbestand der Datei ORTE.DAT aufsteigend.", 12}},
};

// No entry here names a least mode, because the whole menu is disabled below CGA in
// menuDefinitions. helpOf looks only at the entry, so in text mode it still gives the ordinary
// help for these commands.
constexpr std::array chartEntries{
    Entry{MenuCommand::dayAndNight, "Tag und Nacht", 'T',
          {"Stellt Tages- und Nachtstunden grafisch dar.", 13}},
    separator,
    Entry{MenuCommand::equatorial360, "Äquatorialsystem 360°"_cp, 'q', {showsEquatorialSky, 14}},
    Entry{MenuCommand::equatorial180, "Äquatorialsystem 180°"_cp, 'u', {showsEquatorialSky, 15}},
    Entry{MenuCommand::equatorial90, "Äquatorialsystem  90°"_cp, 'a', {showsEquatorialSky, 16}},
    separator,
    Entry{MenuCommand::horizontal360, "Horizontalsystem 360°"_cp, 'H', {showsHorizontalSky, 17}},
    Entry{MenuCommand::horizontal180, "Horizontalsystem 180°"_cp, 'o', {showsHorizontalSky, 18}},
    Entry{MenuCommand::horizontal60, "Horizontalsystem  60°"_cp, 'r', {showsHorizontalSky, 19}},
    separator,
    Entry{MenuCommand::constellation, "Sternbilder", 'S',
          {"Ermöglicht die Darstellung einzelner Sternbilder."_cp, 20}},
    separator,
    Entry{MenuCommand::solarSystem, "Sonnensystem", 'n',
          {"Ermöglicht die Darstellung unseres Sonnensystems."_cp, 21}},
    Entry{MenuCommand::body, "Himmelskörper"_cp, 'i',
          {"Stellt einzelne Objekte unseres Sonnensystems grafisch dar.", 22}},
    separator,
    Entry{MenuCommand::presentation, "Präsentation"_cp, 'P',
          {"Startet eine bereits programmierte Präsentationsdatei."_cp, 23}},
};

// Neither these entries nor their menu names a least mode, so the tables can be had in text mode
// too.
constexpr std::array tableEntries{
    Entry{MenuCommand::riseSetResults, "Auf- und Untergangszeiten ∙"_cp, 'A',
          {"Tabelliert Auf- und Untergangszeiten (Sonne, Mond, Planeten).", 24}},
    separator,
    Entry{MenuCommand::geocentricResults, "Geozentrische Koordinaten", 'G',
          {"Tabelliert geozentrische Koordinaten (Sonne, Mond, Planeten).", 25}},
    Entry{MenuCommand::heliocentricResults, "Heliozentrische Koordinaten", 'H',
          {"Tabelliert heliozentrische Koordinaten (Sonne, Mond, Planeten).", 26}},
    Entry{MenuCommand::physicalResults, "Kartografische Koordinaten", 'K',
          {"Tabelliert kartografische Koordinaten (Sonne, Mond, Planeten).", 27}},
    separator,
    Entry{MenuCommand::riseSetTable, "AUZ-Tabellen              ∙"_cp, 'U',
          {"Generiert AUZ-Tabellen auszuwählender Himmelskörper."_cp, 28}},
    separator,
    Entry{MenuCommand::ephemerisTable, "Ephemeridentabellen", 'E',
          {"Generiert Ephemeridentabellen auszuwählender Himmelskörper."_cp, 29}},
};

// The least mode varies from entry to entry: twilight works even in text mode, the colours need
// EGA and the palettes VGA. The mouse entry also depends on a mouse being present.
constexpr std::array optionEntries{
    Entry{MenuCommand::mouseOptions, "Maus", 'M',
          {"Bestimmt Cursor und Sensitivität der Maussteuerung."_cp, 30}, ScreenMode::cga},
    separator,
    Entry{MenuCommand::twilight, "Dämmerung"_cp, 'D',
          {"Wechselt bürgerliche, nautische und astronomische Dämmerung."_cp, 31}},
    separator,
    Entry{MenuCommand::chartElements, "Grafik", 'G',
          {"Ermöglicht die Gestaltung der grafischen Darstellung."_cp, 32}, ScreenMode::cga},
    Entry{MenuCommand::trailOptions, "Animation I", 'A',
          {"Bestimmt Bahnspuren und Art der Horizontalsystemanimation.", 33}, ScreenMode::cga},
    Entry{MenuCommand::animationSteps, "Animation II", 'n',
          {"Legt Werte der Zeitsprungweiten und Länge der Pause fest."_cp, 34}, ScreenMode::cga},
    separator,
    Entry{MenuCommand::chartColours, "Farbattribute I", 'F',
          {"Verändert die Farbattribute der grafischen Darstellung."_cp, 35}, ScreenMode::ega},
    Entry{MenuCommand::starColours, "Farbattribute II", 'r',
          {"Verändert die Farbattribute der Fixsterne (Spektralklassen)."_cp, 36}, ScreenMode::ega},
    Entry{MenuCommand::bodyColours, "Farbattribute III", 'b',
          {"Verändert die Farbattribute für Sonne, Mond und Planeten."_cp, 37}, ScreenMode::ega},
    separator,
    Entry{MenuCommand::palette, "Farbpaletten", 'p',
          {"Aktiviert eine bereits definierte Farbpalette.", 38}, ScreenMode::vga},
    separator,
    Entry{MenuCommand::paletteEditor, "Paletteneditor     F6", 'l',
          {"Ermöglicht Änderung der aktiven Farbpalette."_cp, 39}, ScreenMode::vga, Key::f6},
};

// dispatch answers the last four with one and the same call, so their topics, 40 to 43, are what
// distinguishes them.
constexpr std::array informationEntries{
    Entry{MenuCommand::version, "Version", 'V',
          {"Gibt Informationen zur vorliegenden Programmversion.", noHelpTopic}},
    separator,
    Entry{MenuCommand::aboutDeltaT, "TDT - UT", 'T',
          {"Informiert über die Differenz TDT - UT (Dynamische Zeit)."_cp, 40}},
    Entry{MenuCommand::aboutWesternZones, "Zeitzonen I", 'Z',
          {"Tabelliert die unterstützten, westlichen Zeitzonen."_cp, 41}},
    Entry{MenuCommand::aboutEasternZones, "Zeitzonen II", 'e',
          {"Tabelliert die unterstützten, östlichen Zeitzonen."_cp, 42}},
    separator,
    Entry{MenuCommand::aboutColours, "Farbattribute", 'F',
          {"Gibt Informationen zu den 16 Farbattributen (EGA, VGA).", 43}},
};
// clang-format on

struct MenuDefinition {
    std::string_view title;
    // Only a view; the tables it points to are constants that last as long as the program.
    std::span<const Entry> entries;
    // Disables the menu as a whole, in addition to the limits of its entries.
    ScreenMode leastMode = ScreenMode::text;
};

// The position here is the first part of an item's number. Menus may be moved freely, since
// numbering and lookup both read this table.
constexpr std::array<MenuDefinition, 7> menuDefinitions{{
    {"Orvantis", orvantisEntries},
    {"Zeit", timeEntries},
    {"Standorte", locationEntries},
    {"Grafiken", chartEntries, ScreenMode::cga},
    {"Tabellen", tableEntries},
    {"Optionen", optionEntries},
    {"Informationen", informationEntries},
}};

// Gives the entry's own text if the mode suffices, otherwise a text naming the cards that would
// do. The topic is the same in both cases, so online help can still explain a disabled entry.
StatusHelp helpOf(const Entry& entry, ScreenMode screenMode) {
    const int topic = entry.help.helpTopic;
    if (screenMode >= entry.leastMode) {
        // In text mode dispatch offers only tables for editing, so the entry's usual text would
        // promise too much.
        const bool editsTablesOnly = entry.command == MenuCommand::editor && screenMode == ScreenMode::text;
        return {editsTablesOnly ? "Editiert Ephemeridentabellen." : entry.help.text, topic};
    }
    // Goes by what the entry needs, not by what the machine has: the star colours need EGA, so
    // under CGA the second text appears.
    switch (entry.leastMode) {
        case ScreenMode::vga: return {"Benötigt eine VGA-Grafikkarte !"_cp, topic};
        case ScreenMode::ega: return {"Benötigt eine EGA- oder VGA-Grafikkarte !"_cp, topic};
        // Meets the entries that need CGA; those content with text mode have already returned
        // above.
        default: return {"Benötigt eine CGA-, HGC-, EGA- oder VGA-Grafikkarte !"_cp, topic};
    }
}

/// The bar knows an entry by its place in the tables above, and gives that back when it is chosen.
constexpr int itemsPerMenu = 100;

// Example: menu 3, item 2 gives 302, and commandOf gets back 302 / 100 = 3 and 302 % 100 = 2, the
// 360° equatorial chart. This is unambiguous as long as a menu has at most 100 entries. Separators
// are counted too.
int entryNumber(int menu, int item) {
    return menu * itemsPerMenu + item;
}

MenuItem menuItemOf(const Entry& entry, int number, ScreenMode screenMode, bool mousePresent) {
    // The mouse entry needs both graphics and a mouse; the others depend on the mode alone.
    const bool enabled =
        screenMode >= entry.leastMode && (mousePresent || entry.command != MenuCommand::mouseOptions);
    // The hot key's position counts from 1: the i of "Zeitrechnung" is found at index 2 and
    // becomes 3. If the letter does not occur, find returns npos and adding 1 wraps round to 0, as
    // for a separator.
    return {.id = number,
            .text = entry.text,
            .hotKeyPos = static_cast<int>(entry.text.find(entry.hotKey) + 1),
            .help = helpOf(entry, screenMode),
            .shortcut = entry.shortcut,
            .state = enabled ? MenuState::enabled : MenuState::disabled};
}

}  // namespace

// The result depends only on the two arguments, so the main level builds the menus once, before
// its loop.
std::vector<Menu> defineMainMenu(ScreenMode screenMode, bool mousePresent) {
    std::vector<Menu> menus;
    for (int menu = 0; menu < std::ssize(menuDefinitions); ++menu) {
        const MenuDefinition& definition = menuDefinitions.at(menu);
        // The menu has to be in the vector before its items, which are added through back().
        menus.push_back({.title = definition.title, .enabled = screenMode >= definition.leastMode});
        for (int item = 0; item < std::ssize(definition.entries); ++item) {
            menus.back().items.push_back(
                menuItemOf(definition.entries[item], entryNumber(menu, item), screenMode, mousePresent));
        }
    }
    return menus;
}

std::optional<MenuCommand> commandOf(MenuChoice choice) {
    // Accepts only numbers made by entryNumber: at() throws for a menu out of range, but the index
    // into the entries is not checked. A separator gives nullopt, and the main level goes on
    // waiting.
    return menuDefinitions.at(choice.id / itemsPerMenu).entries[choice.id % itemsPerMenu].command;
}

// Searches by command rather than by number, so it also serves commands that came from a click.
// Each command stands in the tables once, so the first match is the only one.
StatusHelp statusHelpOf(MenuCommand command, ScreenMode screenMode) {
    for (const MenuDefinition& definition : menuDefinitions) {
        for (const Entry& entry : definition.entries) {
            // An empty optional is unequal to every command, so separators are passed over.
            if (entry.command == command) {
                return helpOf(entry, screenMode);
            }
        }
    }
    // A command without an entry gets a default StatusHelp instead of an error.
    return {};
}

}  // namespace orvantis
