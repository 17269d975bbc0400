// The picture of one match over time, from a MatchObserver's samples and marks: both teams'
// gold and experience, the towers each still has, and the kills, river monster kills and tower
// falls as marks on the time axis (minute ticks, a legend).
#pragma once

#include <string>
#include <vector>

#include "content/report/match_observer.h"
#include "platform/files/status.h"
#include "platform/render/raster_canvas.h"

namespace VYR::Content {

struct TimelineChart {
    std::string title;  ///< e.g. "SEED 1 - HEAVEN WINS AT 17:32"
    std::vector<TimelineSample> samples;
    std::vector<TimelineMark> marks;
    int width = 1280;
    int height = 760;
};

platform::RasterCanvas DrawTimeline(const TimelineChart& chart);
/// Draws and writes the PNG; a failure's message names the file.
platform::Status WriteTimelinePng(const std::string& path, const TimelineChart& chart);

}  // namespace VYR::Content
