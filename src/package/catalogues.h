// The catalogues that the charts draw from, held in memory.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/time_scales.h"
#include "package/constellation_files.h"
#include "package/deep_sky_file.h"
#include "package/star_files.h"
#include "package/vector_font_file.h"
#include "platform/machine.h"

namespace orvantis {

/// A star as the charts need it, at its place for `Catalogues::equinoxDate`.
struct StarTableRecord {
    int starNumber = 0;
    int nameCode = 0;
    int constellation = 0;
    EquatorialPosition position;
    ProperMotion properMotion;
    int colourClass = 0;
};

/// Stars and constellations are numbered from 1.
class Catalogues {
public:
    /// Loads the figures, the font and the stars, for J2000.
    explicit Catalogues(Machine& machine);

    const VectorFont& vectorFont() const { return vectorFont_; }
    const ConstellationFigure& constellationFigure(int number) const {
        return constellationFigures_[number - 1];
    }

    const std::vector<StarTableRecord>& starTable() const { return starTable_; }
    const StarTableRecord& star(int number) const { return starTable_[number - 1]; }
    const FixedStarRecord& starRecord(int number) const { return starRecords_[number - 1]; }

    /// These are read when they are first needed, so that the program starts without their files.
    const std::vector<ConstellationNameRecord>& constellationNames() const;
    const ConstellationNameRecord& constellationName(int number) const {
        return constellationNames()[number - 1];
    }

    /// At this program's own equinox: J2000 from the start, as the stars, then as its last transformation
    /// within 1850 to 2150 left them. NEBEL.TRA is written, never read back: another program on the data
    /// directory may have brought it to another equinox meanwhile.
    const std::vector<DeepSkyRecord>& deepSkyObjects() const;

    /// The date of the last transformation; before the first, that of J2000.
    CalendarDate equinoxDate() const { return equinoxDate_.value_or(CalendarDate{1, 1, 2000}); }

    /// Until then NEBEL.TRA may be missing or differ from NEBEL.DAT, so even J2000 needs a transformation.
    bool wasTransformed() const { return equinoxDate_.has_value(); }

    /// Brings the stars, and from 1850 to 2150 the deep-sky objects and NEBEL.TRA, to the equinox of date.
    /// A NEBEL.TRA that the disk does not take is kept unsaved: the charts draw from memory, so the run loses
    /// nothing by it, and the main level asks whether to try again.
    void precessCatalogues(const TimeScales& time);

    bool hasUnsavedDeepSkyFile() const { return unsavedDeepSkyFile_.has_value(); }

    /// Writes NEBEL.TRA if it is unsaved; after a failure it is still unsaved.
    void saveDeepSkyFile();

    /// Leaves NEBEL.TRA as it is on the disk, until the next transformation.
    void forgetUnsavedDeepSkyFile() { unsavedDeepSkyFile_.reset(); }

private:
    void precessDeepSkyObjects(const EquinoxOfDate& equinox);

    Machine& machine_;
    std::vector<ConstellationFigure> constellationFigures_;
    VectorFont vectorFont_;
    std::vector<FixedStarRecord> starRecords_;
    std::vector<StarTableRecord> starTable_;
    std::optional<CalendarDate> equinoxDate_;
    mutable std::optional<std::vector<ConstellationNameRecord>> constellationNames_;
    mutable std::optional<std::vector<DeepSkyRecord>> deepSkyObjects_;
    std::optional<std::string> unsavedDeepSkyFile_;
};

}  // namespace orvantis
