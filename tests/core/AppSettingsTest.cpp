/*
 * Checks the default settings record and the conversion of a UTC offset in seconds to whole
 * timezone hours.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/AppSettings.h"

using namespace dw;

TEST(AppSettings, FreshRecordHasTheDefaults) {
    const AppSettings s = AppSettings::defaults();
    EXPECT_EQ(s.weekstart, 0);
    EXPECT_EQ(s.maxjumps, 1000);
    EXPECT_EQ(s.sectioncolor, RGBColor(128, 0, 0));
    EXPECT_EQ(s.remarkcolor, RGBColor(0, 0, 255));
    EXPECT_EQ(s.eventcolor, RGBColor(255, 0, 0));
    EXPECT_TRUE(s.autoloadcal);
    EXPECT_TRUE(s.autoloadevents);
    EXPECT_TRUE(s.balancemargins);
    EXPECT_FALSE(s.ttgraphics);
    EXPECT_FALSE(s.eventcoloroverride);
    // Only the range of the timezone default is pinned, from -12 to 14 hours, not one value.
    EXPECT_GE(s.timezone, -12);
    EXPECT_LE(s.timezone, 14);
    EXPECT_TRUE(s.cfolder.endsWith("Datewright/Calendars/"));
    EXPECT_TRUE(s.efolder.endsWith("Datewright/Events/"));
    EXPECT_TRUE(s.ifolder.endsWith("Datewright/Images/"));
    // The event folder must lie under the documents folder, not merely end with the right suffix.
    EXPECT_TRUE(s.efolder.startsWith(DocumentsFolder()));
}

TEST(AppSettings, TimezoneHoursTruncateTowardZero) {
    // Offsets truncate toward zero. 5:30 gives 5, -3:30 gives -3 rather than -4, and 45 minutes
    // gives 0.
    EXPECT_EQ(TimezoneHoursFromOffset(5 * 3600 + 30 * 60), 5);
    EXPECT_EQ(TimezoneHoursFromOffset(-(3 * 3600 + 30 * 60)), -3);
    EXPECT_EQ(TimezoneHoursFromOffset(-10 * 3600), -10);
    EXPECT_EQ(TimezoneHoursFromOffset(14 * 3600), 14);
    EXPECT_EQ(TimezoneHoursFromOffset(45 * 60), 0);
    EXPECT_EQ(TimezoneHoursFromOffset(0), 0);
}
