/*
 * Writes the caption and its dots over the whole width, then lays the value over their end: at
 * width 20, a value of 5 characters and its blank start 14 cells in.
 */
#include "charts/chart_context.h"

#include "text/strings.h"

namespace orvantis {

void ChartContext::writeLeaderLine(TextPos start, int width, std::string_view caption,
                                   std::string_view value) const {
    writeCaption(start, concat(caption, ' ', repeated('.', width - lengthOf(caption) - 1)));
    if (!value.empty()) {
        const std::string shown = concat(' ', cutTo(value, width - 1));
        writeValue({start.row, start.col + width - lengthOf(shown)}, shown);
    }
}

}  // namespace orvantis
