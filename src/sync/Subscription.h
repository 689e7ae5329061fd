#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "core/Dates.h"

class QSettings;

namespace dw {

// An online calendar the program keeps as an ordinary event file: an
// iCalendar link (https://.../calendar.ics, webcal://...) or a CalDAV
// collection (a URL ending in "/"), the user name it is read with, the
// dates whose occurrences the event file holds and what the server said
// last time, so that an unchanged calendar is not fetched or written again.
// The password is never part of it: it lives in the system keyring.
struct Subscription {
    QString url;        // as the user gave it, never with a password in it
    QString user;       // empty: the calendar is public
    QString eventFile;  // the event file the subscription keeps
    // The dates expanded occurrences cover; 0 for both: the default range
    // (January 1 of last year to December 31 nine years ahead).
    DaySerial from = 0, to = 0;
    QString caFile;  // a certificate trusted besides the system's, or empty

    // Left by the last successful sync.
    QDateTime lastSync;        // UTC; invalid when never synced
    QString etag;              // the .ics link's ETag
    QString ctag;              // the CalDAV collection's CTag
    DaySerial syncedFrom = 0;  // the range the tags were made for
    DaySerial syncedTo = 0;

    bool operator==(const Subscription&) const = default;
};

// At most this many subscriptions are read from the settings file.
constexpr int kMaxSubscriptions = 500;

// The subscriptions of the settings group "Subscriptions", in their order.
// Entries without a URL or event file are left out; dates that are no day
// serial of the years 1-9999 read as 0 (the default range).
std::vector<Subscription> ReadSubscriptions(QSettings& store);
// Replaces the group with `subscriptions` (every value written as text).
void WriteSubscriptions(QSettings& store, const std::vector<Subscription>& subscriptions);

// The index of the subscription that keeps `eventFile` (compared as
// absolute, clean paths), or -1.
int FindSubscriptionByFile(const std::vector<Subscription>& subscriptions,
                           const QString& eventFile);

}  // namespace dw
