// The objects that a chart can show, and the pixel at which each of them was drawn.
#pragma once

#include <array>
#include <optional>

#include "engine/body.h"
#include "package/deep_sky_file.h"
#include "package/star_files.h"
#include "platform/geometry.h"

namespace orvantis {

enum class ObjectKind { body, star, deepSky };

/// -11 to -1 for the Moon to Pluto, 1 to 843 for the stars, 844 to 893 for the deep-sky objects.
class ObjectId {
public:
    static constexpr int first = -11;
    static constexpr int last = catalogueStarCount + maxDeepSkyObjects;

    /// From a star's `starNumber` or a deep-sky record's `objectId`.
    constexpr explicit ObjectId(int number) : number_(number) {}
    constexpr explicit ObjectId(Body body) : number_(bodyNumber(body) - bodyOffset) {}

    constexpr int number() const { return number_; }
    constexpr ObjectKind kind() const {
        if (number_ < 0) {
            return ObjectKind::body;
        }
        return number_ <= catalogueStarCount ? ObjectKind::star : ObjectKind::deepSky;
    }

    /// Each only for its own kind. The index is that of `Catalogues::deepSkyObjects`.
    constexpr Body body() const { return static_cast<Body>(number_ + bodyOffset); }
    constexpr int deepSkyIndex() const { return number_ - catalogueStarCount - 1; }

    bool operator==(const ObjectId&) const = default;

private:
    static constexpr int bodyOffset = 10;

    int number_;
};

class ObjectPositionTable {
public:
    void record(ObjectId object, Point pixel) { pixels_[object.number() - ObjectId::first] = pixel; }

    /// Where the object was last drawn, which may be off the screen.
    std::optional<Point> pixelOf(ObjectId object) const { return pixels_[object.number() - ObjectId::first]; }

    /// The object on exactly this pixel. Of several, a body comes before a star and a star before a nebula.
    std::optional<ObjectId> objectAt(Point pixel) const {
        for (int number = ObjectId::first; number <= ObjectId::last; ++number) {
            if (pixelOf(ObjectId(number)) == pixel) {
                return ObjectId(number);
            }
        }
        return std::nullopt;
    }

private:
    std::array<std::optional<Point>, ObjectId::last - ObjectId::first + 1> pixels_;
};

}  // namespace orvantis
