// The words of a script line, and the vocabularies in which they are looked up.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/body.h"

namespace orvantis {

/// What follows the keyword. Words that the line lacks are empty.
struct ScriptArguments {
    std::string_view first;
    std::string_view second;
    std::string_view third;
    Body validPlanets = Body::pluto;
};

/// A word with a long and a short spelling, and what it stands for.
template <typename Meaning>
struct Term {
    std::string_view longForm;
    std::string_view shortForm;
    Meaning meaning;
};

template <typename Meaning, std::size_t Size>
using Vocabulary = std::array<Term<Meaning>, Size>;

template <typename Meaning, std::size_t Size>
constexpr std::optional<Meaning> lookUp(const Vocabulary<Meaning, Size>& vocabulary, std::string_view word) {
    for (const Term<Meaning>& term : vocabulary) {
        if (word == term.longForm || word == term.shortForm) {
            return term.meaning;
        }
    }
    return std::nullopt;
}

/// "EIN" or "1", "AUS" or "0".
std::optional<bool> parseSwitch(std::string_view word);

/// A body's name in capitals, or its first three letters.
std::optional<Body> parseBody(std::string_view word);

}  // namespace orvantis
