// The bodies of the solar system, and tables with a row for each.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace orvantis {

/// The numbers are those that data files and scripts use.
enum class Body : int {
    moon = -1,
    sun,
    mercury,
    venus,
    earth,
    mars,
    jupiter,
    saturn,
    uranus,
    neptune,
    pluto
};

inline constexpr std::array<Body, 11> allBodies{Body::moon,   Body::sun,     Body::mercury, Body::venus,
                                                Body::earth,  Body::mars,    Body::jupiter, Body::saturn,
                                                Body::uranus, Body::neptune, Body::pluto};

constexpr int bodyNumber(Body body) {
    return static_cast<int>(body);
}

/// The body's place in `allBodies`.
constexpr std::size_t bodyIndex(Body body) {
    return static_cast<std::size_t>(bodyNumber(body) - bodyNumber(Body::moon));
}

/// The Moon, the Sun and the planets up to `validPlanets`, the Earth among them.
constexpr std::span<const Body> validBodies(Body validPlanets) {
    return {allBodies.data(), bodyIndex(validPlanets) + 1};
}

template <typename T>
struct PerBody {
    std::array<T, allBodies.size()> values{};

    constexpr T& operator[](Body body) { return values[bodyIndex(body)]; }
    constexpr const T& operator[](Body body) const { return values[bodyIndex(body)]; }
    bool operator==(const PerBody&) const = default;
};

constexpr std::string_view bodyName(Body body) {
    constexpr PerBody<std::string_view> names{{"Mond", "Sonne", "Merkur", "Venus", "Erde", "Mars", "Jupiter",
                                               "Saturn", "Uranus", "Neptun", "Pluto"}};
    return names[body];
}

/// The outermost planet whose series holds in the year: Pluto, Neptune or Mars.
constexpr Body validPlanetsInYear(int calendarYear) {
    if (calendarYear < -500 || calendarYear > 4499) {
        return Body::mars;
    }
    return calendarYear < 1850 || calendarYear > 2150 ? Body::neptune : Body::pluto;
}

}  // namespace orvantis
