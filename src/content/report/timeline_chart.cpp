/*
 * Draws a match's samples and marks onto a raster canvas, in three stacked panels that share one
 * time axis: economy, event marks and standing towers. DrawTimeline fixes the layout, derives the
 * time and value ranges from the samples, and then paints from back to front: panel backgrounds,
 * grid and labels, curves, and marks. The ranges must be known before any tick or curve is drawn,
 * as both scale by them. Values and times are clamped to the ranges, which keeps curve points
 * inside their panel. WriteTimelinePng draws the same picture and saves it.
 */
#include "content/report/timeline_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/presentation/palette.h"

namespace VYR::Content {
namespace {

using platform::RasterCanvas;
using platform::Rgb;

using platform::ToRgb;
Rgb Lighter(Rgb c) {
    // Moves a channel halfway to white: 100 becomes 100 + 155 / 2 = 177 in integer division. The
    // result cannot exceed 255.
    const auto up = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) / 2); };
    return {up(c.r), up(c.g), up(c.b)};
}

const Rgb kBackground{22, 22, 26}, kPanel{30, 30, 36}, kGrid{52, 52, 60}, kAxis{150, 150, 160},
    kText{236, 236, 236};
// The order must match TeamSlot, which indexes this array: HEAVEN 0, HELL 1.
const Rgb kTeam[2] = {ToRgb(Palette::TeamColor(::Team::HEAVEN)),
                      ToRgb(Palette::TeamColor(::Team::HELL))};
const Rgb kMonster = ToRgb(Palette::kRiverMonster);
const char* const kTeamName[2] = {"HEAVEN", "HELL"};

/// A round axis top at or above `value`: 1, 2 or 5 times a power of ten.
double NiceCeiling(double value) {
    // Zero has no logarithm, and callers divide by the result, so an empty or all-zero chart gets
    // a top of 1.
    if (value <= 0) return 1.0;
    // The power of ten at or below the value. For 3400 it is 1000; the steps 1000 and 2000 are too
    // small, so the top becomes 5000.
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 5.0, 10.0})
        if (step * power >= value) return step * power;
    return 10.0 * power;
}

// A rectangle in pixels with y growing downwards, so bottom is the larger number and higher values
// are drawn at smaller y.
struct Panel {
    float left, top, right, bottom;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
};

/// Time to x across every panel.
struct TimeAxis {
    float left = 0, right = 0;
    double duration = 1;
    // Times outside the range land on the nearer edge. The duration must not be 0. With left 90,
    // right 1250 and a duration of 600, t = 300 gives 90 + 0.5 * 1160 = 670.
    float X(double t) const {
        return left + static_cast<float>(std::clamp(t / duration, 0.0, 1.0)) * (right - left);
    }
};

/// `labelBelow`: the label goes in the bottom corner, away from lines that start high.
void Frame(RasterCanvas& c, const Panel& p, std::string_view label, bool labelBelow) {
    c.FillRect({p.left, p.top}, {p.right, p.bottom}, kPanel);
    const float y = labelBelow ? p.bottom - 6 - RasterCanvas::TextHeight() : p.top + 6;
    c.Text({p.left + 6, y}, label, kAxis);
}

/// Vertical lines at each tick across `panels`, labels under the last one.
void MinuteTicks(RasterCanvas& c, const TimeAxis& axis, const std::vector<Panel>& panels) {
    const double minutes = axis.duration / 60.0;
    const float pixelsPerMinute = (axis.right - axis.left) / static_cast<float>(minutes);
    int step = 1;
    // Takes the first step that keeps ticks at least 40 pixels apart, or 120 if none does. A 30
    // minute match on 1160 pixels has about 38.7 pixels per minute, so 1 is too tight and 2 is
    // used.
    for (int candidate : {1, 2, 5, 10, 15, 30, 60, 120}) {
        step = candidate;
        if (pixelsPerMinute * static_cast<float>(candidate) >= 40.0f) break;
    }
    // Truncation leaves a started last minute without a tick: 17.5 minutes ends with the label 17.
    for (int m = 0; m <= static_cast<int>(minutes); m += step) {
        const float x = axis.X(m * 60.0);
        for (const Panel& p : panels) c.Line({x, p.top}, {x, p.bottom}, kGrid);
        const Panel& last = panels.back();
        c.Line({x, last.bottom}, {x, last.bottom + 5}, kAxis);
        const std::string label = std::to_string(m);
        c.Text({x - RasterCanvas::TextWidth(label) / 2.0f, last.bottom + 9}, label, kText);
    }
    const Panel& last = panels.back();
    const std::string_view unit = "MINUTES";
    c.Text({last.right - RasterCanvas::TextWidth(unit), last.bottom + 24}, unit, kAxis);
}

/// Horizontal value ticks on the left of `p`, 0..top.
void ValueTicks(RasterCanvas& c, const Panel& p, double top, int count) {
    // Draws count + 1 lines, both ends included, so count must be at least 1. A top of 5000 with
    // count 5 labels 0, 1000 and so on up to 5000.
    for (int i = 0; i <= count; ++i) {
        const double value = top * i / count;
        const float y = p.bottom - p.Height() * static_cast<float>(i) / static_cast<float>(count);
        c.Line({p.left, y}, {p.right, y}, kGrid);
        c.Line({p.left - 5, y}, {p.left, y}, kAxis);
        char text[24];
        std::snprintf(text, sizeof text, "%.0f", value);
        c.Text({p.left - 9 - RasterCanvas::TextWidth(text), y - RasterCanvas::TextHeight() / 2.0f},
               text, kText);
    }
}

template <class Value>
void Series(RasterCanvas& c, const TimeAxis& axis, const Panel& p, double top,
            const std::vector<TimelineSample>& samples, Value value, Rgb colour, float width,
            bool steps, float lift = 0.0f) {
    // The lift shifts the whole curve by pixels after scaling, positive being up; top must be
    // above 0.
    const auto y = [&](double v) {
        return p.bottom - lift - p.Height() * static_cast<float>(std::clamp(v / top, 0.0, 1.0));
    };
    // Joins neighbouring samples, so fewer than two draw nothing. The samples are expected in time
    // order.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const glm::vec2 a(axis.X(samples[i - 1].time), y(value(samples[i - 1])));
        const glm::vec2 b(axis.X(samples[i].time), y(value(samples[i])));
        // A stepped curve holds the old value until the new sample's time and then jumps. A count
        // going from 3 to 2 shows as a flat line and a vertical drop, not as a slope through
        // values that never existed.
        if (steps) {
            c.Line(a, {b.x, a.y}, colour, width);
            c.Line({b.x, a.y}, b, colour, width);
        } else {
            c.Line(a, b, colour, width);
        }
    }
}

void Triangle(RasterCanvas& c, glm::vec2 at, Rgb colour) {
    c.FillPolygon({{at.x, at.y - 6}, {at.x + 5, at.y + 4}, {at.x - 5, at.y + 4}}, colour);
}
void Square(RasterCanvas& c, glm::vec2 at, Rgb colour) {
    c.FillRect({at.x - 4, at.y - 4}, {at.x + 4, at.y + 4}, colour);
}

void Marks(RasterCanvas& c, const TimeAxis& axis, const Panel& p,
           const std::vector<TimelineMark>& marks) {
    // Three equal rows; the factors below count in rows from the panel's top. In a panel 66 high a
    // row is 22, so a HEAVEN kill sits at 6.6, a HELL kill at 15.4 and a monster kill at 33.
    const float rowHeight = p.Height() / 3.0f;
    const char* const rows[3] = {"KILLS", "MONSTER", "TOWERS"};
    for (int row = 0; row < 3; ++row)
        c.Text({axis.left - 9 - RasterCanvas::TextWidth(rows[row]),
                p.top + rowHeight * (row + 0.5f) - RasterCanvas::TextHeight() / 2.0f},
               rows[row], kText);
    for (const TimelineMark& m : marks) {
        const float x = axis.X(m.time);
        switch (m.kind) {
            case TimelineMark::Kind::HeroKill:
                // The killing side's kills above the middle of the row (HEAVEN) or below it.
                Triangle(c, {x, p.top + rowHeight * (m.team == ::Team::HEAVEN ? 0.3f : 0.7f)},
                         kTeam[TeamSlot(m.team)]);
                break;
            case TimelineMark::Kind::MonsterKill:
                c.Disc({x, p.top + rowHeight * 1.5f}, 5, kMonster);
                break;
            case TimelineMark::Kind::TowerFall:
                // The team here is the side that lost the tower, so position and colour show the
                // loser, unlike the kills above, which show the side credited.
                Square(c, {x, p.top + rowHeight * (m.team == ::Team::HEAVEN ? 2.3f : 2.7f)},
                       kTeam[TeamSlot(m.team)]);
                break;
        }
    }
}

void Legend(RasterCanvas& c, glm::vec2 at) {
    // Draws one symbol with its text and moves the shared position to the right by the text's
    // width plus 44, so the order of the calls is the order on the picture.
    const auto entry = [&](auto&& symbol, std::string_view text) {
        symbol(glm::vec2(at.x + 8, at.y + 5));
        c.Text({at.x + 22, at.y}, text, kText);
        at.x += 22 + RasterCanvas::TextWidth(text) + 22;
    };
    const float rowStart = at.x;
    for (int side = 0; side < 2; ++side) {
        const std::string name = kTeamName[side];
        entry(
            [&](glm::vec2 p) {
                c.Line({p.x - 8, p.y}, {p.x + 8, p.y}, kTeam[side], 3);
            },
            name + " GOLD");
        entry(
            [&](glm::vec2 p) {
                c.Line({p.x - 8, p.y}, {p.x + 8, p.y}, Lighter(kTeam[side]));
            },
            name + " EXPERIENCE");
    }
    // Back to the saved left edge for the second row, since the entries above have moved x along.
    at = {rowStart, at.y + 18};
    entry([&](glm::vec2 p) { Triangle(c, p, kText); }, "HERO KILL (COLOUR OF THE KILLERS)");
    entry([&](glm::vec2 p) { c.Disc(p, 5, kMonster); }, "MONSTER KILL");
    entry([&](glm::vec2 p) { Square(c, p, kText); }, "TOWER FALL (COLOUR OF ITS SIDE)");
}

}  // namespace

RasterCanvas DrawTimeline(const TimelineChart& chart) {
    RasterCanvas c(chart.width, chart.height, kBackground);
    const float left = 90, right = static_cast<float>(chart.width) - 30;
    const float h = static_cast<float>(chart.height);
    c.Text({left, 14}, chart.title, kText, 3);
    Legend(c, {left, 44});
    // The marks panel has a fixed height and the towers panel takes what is left. At the default
    // height of 760, economy ends at 425.6, marks span 439.6 to 505.6 and towers 519.6 to 712. The
    // towers panel needs a chart height above roughly 323 to have any room.
    const Panel economy{left, 88, right, h * 0.56f};
    const Panel marks{left, economy.bottom + 14, right, economy.bottom + 14 + 66};
    const Panel towers{left, marks.bottom + 14, right, h - 48};
    TimeAxis axis{left, right, 60.0};
    // The last sample sets the end of the axis, and marks later than it are drawn at the right
    // edge. The minimum of one minute keeps the divisions by the duration valid for short or empty
    // histories.
    if (!chart.samples.empty()) axis.duration = std::max(60.0, chart.samples.back().time);

    Frame(c, economy, "GOLD AND EXPERIENCE", false);
    c.FillRect({marks.left, marks.top}, {marks.right, marks.bottom}, kPanel);
    Frame(c, towers, "TOWERS STANDING", true);

    double topValue = 0;
    // Starts at 1 because the tower curves divide by it, even when no tower was ever sampled.
    int topTowers = 1;
    for (const TimelineSample& s : chart.samples)
        for (int side = 0; side < 2; ++side) {
            // Gold and experience of both sides share one scale, so their curves can be compared
            // directly.
            topValue = std::max({topValue, double(s.gold[side]), double(s.experience[side])});
            topTowers = std::max(topTowers, s.towers[side]);
        }
    topValue = NiceCeiling(topValue);
    ValueTicks(c, economy, topValue, 5);
    // Up to nine towers get one line per tower, so those labels are whole counts.
    ValueTicks(c, towers, topTowers, std::min(topTowers, 9));
    MinuteTicks(c, axis, {economy, marks, towers});

    for (int side = 0; side < 2; ++side) {
        // Experience goes first so that the thicker gold line stays visible where the two cross.
        Series(
            c, axis, economy, topValue, chart.samples,
            [side](const TimelineSample& s) { return double(s.experience[side]); },
            Lighter(kTeam[side]), 1.5f, false);
        Series(
            c, axis, economy, topValue, chart.samples,
            [side](const TimelineSample& s) { return double(s.gold[side]); }, kTeam[side], 2.5f,
            false);
        Series(
            c, axis, towers, topTowers, chart.samples,
            [side](const TimelineSample& s) { return double(s.towers[side]); }, kTeam[side], 2.5f,
            true, side == 0 ? 2.0f : -2.0f);  // equal counts stay apart
    }
    Marks(c, axis, marks, chart.marks);
    c.Line({left, towers.bottom}, {right, towers.bottom}, kAxis);
    return c;
}

platform::Status WriteTimelinePng(const std::string& path, const TimelineChart& chart) {
    return DrawTimeline(chart).WritePng(path);
}

}  // namespace VYR::Content
