// The text of the rise/set and ephemeris tables. Every line ends in CR LF.
#pragma once

#include <string>
#include <variant>

#include "engine/coordinates.h"
#include "engine/time_scales.h"
#include "package/star_files.h"

namespace orvantis {

/// A header, one line for each of a series of instants, and a footer.
class TableFile {
public:
    virtual ~TableFile() = default;

    virtual std::string name() const = 0;
    virtual std::string header() const = 0;
    virtual std::string line(const TimeScales& time) const = 0;
    virtual std::string footer() const = 0;

    /// The table ends in the first year for which this body's series does not hold.
    virtual Body body() const = 0;
};

/// A body, or a star at its place of date.
using RisingObject = std::variant<Body, EquatorialPosition>;

EquatorialPosition starPlaceOfDate(const FixedStarRecord& star, const TimeScales& time);

/// The object's times beside the Sun's: in zone time, on the calendar day that the line's UT date names.
class RiseSetTableFile : public TableFile {
public:
    RiseSetTableFile(RisingObject object, std::string objectName, Observer observer);

    std::string name() const override;
    std::string header() const override;
    std::string line(const TimeScales& time) const override;
    std::string footer() const override;
    Body body() const override;

private:
    RisingObject object_;
    std::string objectName_;
    Observer observer_;
};

enum class EphemerisFrame { geocentric = 1, heliocentric };

class EphemerisTableFile : public TableFile {
public:
    /// The Sun's heliocentric table is that of the Earth.
    EphemerisTableFile(Body body, EphemerisFrame frame);

    std::string name() const override;
    std::string header() const override;
    std::string line(const TimeScales& time) const override;
    std::string footer() const override;
    Body body() const override { return body_; }

private:
    bool geocentric_;
    Body body_;
};

}  // namespace orvantis
