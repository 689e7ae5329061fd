/*
 * Stores the subscription list in one QSettings group as numbered subgroups 1..size plus a "size"
 * key, with every value written as text. Reading parses that text back, caps the count, drops
 * incomplete entries and resets dates that are not valid serials to 0. Reading and writing must
 * use the same keys and numbering. FindSubscriptionByFile matches event files by normalised
 * absolute path.
 */
#include "sync/Subscription.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace dw {

namespace {

const QString kGroup = QStringLiteral("Subscriptions");
// These bounds reject serials outside the years 1-9999.
const DaySerial kFirstSerial = EncodeDate(1, 1, 1);
const DaySerial kLastSerial = EncodeDate(9999, 12, 31);

// Missing, non-numeric or out-of-range values read as 0, the default-range marker. The value is
// parsed from text because that is how it was written.
DaySerial ReadSerial(QSettings& store, const QString& key) {
    bool ok = false;
    const qlonglong v = store.value(key).toString().toLongLong(&ok);
    if (!ok || v < kFirstSerial || v > kLastSerial) return 0;
    return static_cast<DaySerial>(v);
}

// A relative path is resolved against the current directory, then "." and ".." are removed, so
// "x/../b.evt" and "./b.evt" compare equal.
QString CleanPath(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

std::vector<Subscription> ReadSubscriptions(QSettings& store) {
    std::vector<Subscription> list;
    store.beginGroup(kGroup);
    // A missing or non-numeric size reads as 0, and a negative one runs no iterations.
    const int size =
        std::min(store.value(QStringLiteral("size")).toString().toInt(), kMaxSubscriptions);
    for (int i = 0; i < size; ++i) {
        // Groups are numbered from 1, as WriteSubscriptions writes them.
        store.beginGroup(QString::number(i + 1));
        Subscription s;
        s.url = store.value(QStringLiteral("Url")).toString();
        s.user = store.value(QStringLiteral("User")).toString();
        s.eventFile = store.value(QStringLiteral("EventFile")).toString();
        s.from = ReadSerial(store, QStringLiteral("From"));
        s.to = ReadSerial(store, QStringLiteral("To"));
        // Either end missing, or a reversed range, resets both ends to 0. For example, a valid
        // From with no To falls back to the default range.
        if (s.from == 0 || s.to == 0 || s.from > s.to) s.from = s.to = 0;
        s.caFile = store.value(QStringLiteral("CaFile")).toString();
        // Empty or unparseable text gives an invalid QDateTime, meaning never synced.
        s.lastSync =
            QDateTime::fromString(store.value(QStringLiteral("LastSync")).toString(), Qt::ISODate);
        s.etag = store.value(QStringLiteral("ETag")).toString();
        s.ctag = store.value(QStringLiteral("CTag")).toString();
        // A 0 here never equals a computed range, so the stored tags go unused on the next sync.
        s.syncedFrom = ReadSerial(store, QStringLiteral("SyncedFrom"));
        s.syncedTo = ReadSerial(store, QStringLiteral("SyncedTo"));
        store.endGroup();
        // Because entries are dropped here, a list index can differ from its group number.
        if (!s.url.isEmpty() && !s.eventFile.isEmpty()) list.push_back(std::move(s));
    }
    store.endGroup();
    return list;
}

void WriteSubscriptions(QSettings& store, const std::vector<Subscription>& subscriptions) {
    // The whole group is removed first, so entries of an earlier, longer list do not linger past
    // the new size.
    store.remove(kGroup);
    store.beginGroup(kGroup);
    store.setValue(QStringLiteral("size"), QString::number(subscriptions.size()));
    for (size_t i = 0; i < subscriptions.size(); ++i) {
        const Subscription& s = subscriptions[i];
        store.beginGroup(QString::number(i + 1));
        store.setValue(QStringLiteral("Url"), s.url);
        store.setValue(QStringLiteral("User"), s.user);
        store.setValue(QStringLiteral("EventFile"), s.eventFile);
        store.setValue(QStringLiteral("From"), QString::number(s.from));
        store.setValue(QStringLiteral("To"), QString::number(s.to));
        store.setValue(QStringLiteral("CaFile"), s.caFile);
        // An invalid time is written empty and reads back invalid.
        store.setValue(QStringLiteral("LastSync"),
                       s.lastSync.isValid() ? s.lastSync.toUTC().toString(Qt::ISODate) : QString());
        store.setValue(QStringLiteral("ETag"), s.etag);
        store.setValue(QStringLiteral("CTag"), s.ctag);
        store.setValue(QStringLiteral("SyncedFrom"), QString::number(s.syncedFrom));
        store.setValue(QStringLiteral("SyncedTo"), QString::number(s.syncedTo));
        store.endGroup();
    }
    store.endGroup();
    store.sync();
}

int FindSubscriptionByFile(const std::vector<Subscription>& subscriptions,
                           const QString& eventFile) {
    const QString wanted = CleanPath(eventFile);
    for (size_t i = 0; i < subscriptions.size(); ++i)
        if (CleanPath(subscriptions[i].eventFile) == wanted) return static_cast<int>(i);
    return -1;
}

}  // namespace dw
