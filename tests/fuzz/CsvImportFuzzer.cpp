// Imports any bytes as an appointment export under several regional
// settings; whatever rows come out survive an event file unchanged.
#include <QCoreApplication>
#include <QLocale>
#include <cstdint>
#include <cstdlib>

#include "core/FlatXml.h"
#include "core/TextCodec.h"
#include "events/AppointmentImport.h"
#include "events/EventFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_csvimport";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::Swedish, QLocale::Sweden),
                                      QLocale(QLocale::Korean, QLocale::SouthKorea)};

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QLocale& locale = locales[size > 0 ? data[size - 1] % 4 : 0];
    dw::AppointmentImport result =
        dw::ImportAppointments(bytes, locale, dw::EncodeDate(2026, 6, 1));
    if (result.ok == result.message.isEmpty()) {
        // ok without a message, or a message without rows
    } else {
        std::abort();
    }
    if (!result.ok) return 0;
    for (dw::TEventRec& e : result.rows) {
        if (e.StartDate.size() != 10 || e.StopDate.size() != 10) std::abort();
        e.modified = false;  // not stored in files
    }
    std::vector<dw::TEventRec> back;
    const QString written = dw::DecodeFileText(dw::EventFileBytes(result.rows));
    if (dw::ParseEventFileLines(dw::FlatXml::parse(written), back) != dw::EventFileStatus::Ok ||
        back != result.rows)
        std::abort();
    return 0;
}
