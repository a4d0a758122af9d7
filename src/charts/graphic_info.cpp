/*
 * Describes the current chart in words, either in the info panel or, while an animation runs, in
 * one centred line at the top of the screen. Both forms share the text from describeInstant. The
 * summary line is remembered in DrawnChart from one frame to the next, because each frame has to
 * wipe out the line before it.
 */
#include "charts/graphic_info.h"

#include <cmath>

#include "charts/chart_context.h"
#include "charts/status_bar.h"
#include "text/code_page.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

struct DateAndTime {
    std::string date;
    std::string time;
};

// Only the sign of the shift counts.
std::string_view dayMark(int zoneDayShift) {
    if (zoneDayShift == 0) {
        return "±0"_cp;
    }
    return zoneDayShift < 0 ? "-1" : "+1";
}

/// A constellation chart knows no time of day, only the catalogue's date and the years of proper motion.
DateAndTime describeInstant(const ChartContext& context) {
    const ChartState& chart = context.options.chart;
    if (chart.activeChart == ChartKind::constellation) {
        std::string date = dateString(context.catalogues.equinoxDate());
        // An offset of 0.5 centuries adds " +50 JAHRE" and one of -2 adds " -200 JAHRE"; at 0 the
        // date stands alone.
        if (const double years = 100.0 * chart.chartCenturyOffset; years != 0) {
            date += concat(years > 0 ? " +" : " -", numberText(std::abs(years)), " JAHRE");
        }
        // The time stays empty, so the panel's time line has no value and the summary line is
        // trimmed.
        return {.date = date};
    }
    const TimeScales& time = context.time;
    return {
        concat(cutTo(weekdayName(time.date), 2), ' ', dateString(time.date), ' ', dayMark(time.zoneDayShift)),
        concat(zoneTimeString(time), ' ', zoneName(context.options.observer.zoneOffsetHours))};
}

void writeCentredInTopRow(const ChartContext& context, std::string_view text) {
    context.writeValue({1, roundToInt((80 - lengthOf(text)) / 2.0)}, text);
}

void writeSummaryLine(const ChartContext& context, const DateAndTime& instant, std::string& summaryLine) {
    // Blanks of the old length are centred by the same formula and so fall on exactly the old
    // cells. On the first frame the stored line is empty and nothing is wiped.
    writeCentredInTopRow(context, repeated(' ', lengthOf(summaryLine)));
    summaryLine = concat(' ', trimRight(concat(instant.date, ' ', instant.time)), ' ');
    writeCentredInTopRow(context, summaryLine);
    drawScreenFrame(context.canvas, context.options.chartColours);
}

}  // namespace

void writeGraphicInfo(Canvas& canvas, const Session& session, DrawnChart& drawn) {
    const ChartContext context(canvas, session, drawn.objectPositionTable);
    const DateAndTime instant = describeInstant(context);
    if (drawn.animationRunning) {
        // This relies on the order of ChartKind: kinds up to and including dayAndNight write
        // nothing during an animation.
        if (session.options.chart.activeChart > ChartKind::dayAndNight) {
            writeSummaryLine(context, instant, drawn.summaryLine);
        }
        return;
    }
    showGraphicInfoPanel(canvas, drawn.infoPanel, session.options.chartColours);
    const TextRect area = graphicInfoTextArea(canvas.mode());
    const auto line = [&](int row, std::string_view caption, std::string_view value) {
        context.writeLeaderLine({area.row1 + row, area.col1}, area.width(), caption, value);
    };
    line(0, "Grafik", session.activeChartTitle());
    line(1, "Ort", session.options.observer.placeName);
    line(2, "Datum", instant.date);
    line(3, "Zeit", instant.time);
}

}  // namespace orvantis
