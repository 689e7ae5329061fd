#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "output/PageGeometry.h"
#include "output/PageRun.h"

namespace dw {

class CalendarSession;

// The calendar's page drawn on the thumbnail page (1024 x 768 or 768 x 1024,
// white, 25-pixel margins) and resampled to the thumbnail file's size.
QImage RenderThumbnail(const ScriptEnvironment& env, PageOrientation orientation);

// Makes the thumbnail file of the calendar saved at `calendarPath` (the same
// name with the extension ".dwtn"): a colour JPEG of quality 90. Says in
// env.sink "Thumbnail image saved to <file>" or "Error creating thumbnail:
// <file>"; for a calendar never saved (empty path) "Current calendar is
// untitled. Select File/Save before creating thumbnail." and nothing else.
// `beforeWriting`, when given, is called once the page is drawn, just
// before the file is written. With `savedNotice` the sentence about the
// saved file goes there instead of to env.sink (a status bar).
bool CreateThumbnail(const ScriptEnvironment& env, const QString& calendarPath,
                     PageOrientation orientation, const std::function<void()>& beforeWriting = {},
                     const std::function<void(const QString&)>& savedNotice = {});

// A CalendarSession::makeThumbnail callback: draws the session's calendar
// for the date and printer orientation in force when it is called; the
// sentence about the saved file goes to `savedNotice` when given.
std::function<void(CalendarSession&)> ThumbnailMaker(
    PageServices services, std::function<CurrentDate()> pageDate,
    std::function<PageOrientation()> orientation,
    std::function<void(const QString&)> savedNotice = {});

}  // namespace dw
