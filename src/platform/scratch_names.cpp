/*
 * Builds the names of scratch files and takes them apart again. Parsing works from the end, where
 * the parts have fixed sizes, towards the writer's fields, so the layout that is written and the
 * steps that read it must change together. A name may count as a scratch file's and still yield no
 * writer.
 */
#include "platform/scratch_names.h"

#include <charconv>
#include <vector>

#include "text/strings.h"

namespace orvantis {
namespace {

constexpr std::string_view scratchEnd = ".tmp";
constexpr std::size_t randomDigits = 16;
constexpr std::string_view hexadecimalDigits = "0123456789abcdef";
constexpr char fieldSeparator = '-';

// Pads with zeros to exactly 16 digits, so 31 ends in "001f"; the parser cuts off that fixed
// number.
std::string hexadecimal(std::uint64_t number) {
    constexpr int bitsPerDigit = 4;
    std::string digits;
    for (std::size_t shift = randomDigits * bitsPerDigit; shift > 0;) {
        // Lowered before use, so the shifts run from 60 to 0; shifting a 64-bit number by 64 is
        // undefined.
        shift -= bitsPerDigit;
        digits += hexadecimalDigits[(number >> shift) % hexadecimalDigits.size()];
    }
    return digits;
}

/// What stands between the file's name and the random part: the writer, or in earlier versions its number
/// alone. Nothing if the name is not that of a scratch file.
std::optional<std::string_view> writerPart(std::string_view name) {
    // At least 21 characters, the leading dot included, so that neither the cuts nor the substr
    // below can run past the start.
    if (!name.starts_with('.') || !name.ends_with(scratchEnd) ||
        name.size() < randomDigits + scratchEnd.size() + 1) {
        return std::nullopt;
    }
    name.remove_suffix(scratchEnd.size());
    const std::string_view random = name.substr(name.size() - randomDigits);
    name.remove_suffix(randomDigits);
    if (!name.ends_with(fieldSeparator) ||
        random.find_first_not_of(hexadecimalDigits) != std::string_view::npos) {
        return std::nullopt;
    }
    name.remove_suffix(1);
    // A value of 1 means that the leading dot is the only one, so no file name is set off from the
    // writer. For ".A.DAT.4711-00c0ffee00c0ffee.tmp" it is 7 and the part is "4711": a scratch
    // name, but with too few fields to tell its writer.
    const std::size_t writerStart = name.rfind('.') + 1;
    if (writerStart < 2 || writerStart == name.size()) {
        return std::nullopt;
    }
    return name.substr(writerStart);
}

// The whole text must be one number that fits the type: "", "47x" and an overflow are refused.
template <typename Number>
bool readNumber(std::string_view digits, Number& number) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

std::string scratchPathBeside(const std::string& path, const ProcessIdentity& writer, std::uint64_t random) {
    const std::size_t nameStart = path.rfind('/') + 1;  // 0 without a slash
    return concat(path.substr(0, nameStart), '.', path.substr(nameStart), '.', writer.host, fieldSeparator,
                  writer.boot, fieldSeparator, std::to_string(writer.pidNamespace), fieldSeparator,
                  std::to_string(writer.number), fieldSeparator, std::to_string(writer.startTime),
                  fieldSeparator, hexadecimal(random), scratchEnd);
}

bool isScratchName(std::string_view name) {
    return writerPart(name).has_value();
}

std::optional<ProcessIdentity> scratchWriter(std::string_view name) {
    const std::optional<std::string_view> part = writerPart(name);
    if (!part) {
        return std::nullopt;
    }
    std::vector<std::string_view> fields = split(*part, fieldSeparator);
    // Earlier versions gave no boot id, and leave the writer's host in doubt.
    constexpr std::size_t fieldCount = 5;
    // "atlas-4026531836-4711-81723" has four fields; an empty boot id goes in second, so that one
    // set of indexes serves both layouts.
    if (fields.size() == fieldCount - 1) {
        fields.insert(fields.begin() + 1, {});
    }
    ProcessIdentity writer;
    // The count is tested first because the later tests index the fields. An empty boot id passes
    // the digit test, an empty host does not.
    if (fields.size() != fieldCount || fields[0].empty() ||
        fields[1].find_first_not_of(hexadecimalDigits) != std::string_view::npos ||
        !readNumber(fields[2], writer.pidNamespace) || !readNumber(fields[3], writer.number) ||
        !readNumber(fields[4], writer.startTime) || writer.number <= 0) {
        return std::nullopt;
    }
    writer.host = fields[0];
    writer.boot = fields[1];
    return writer;
}

}  // namespace orvantis
