#pragma once

#include <QString>

#include "TestSupport.h"
#include "core/Dates.h"
#include "events/EventRecord.h"

namespace dw::test {

// A day serial from "yyyy-mm-dd".
DaySerial D(const char* isoDate);

// A recurring event: the interval, every, start and stop dates, and the
// fields that the interval uses.
TEventRec Recurring(const QString& interval, const QString& every, const QString& start,
                    const QString& month = {}, const QString& day = {}, const QString& offset = {},
                    const QString& stop = QStringLiteral("3999-12-31"));

}  // namespace dw::test
