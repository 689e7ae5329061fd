/*
 * Reads a loaded calendar's Defaults section and hands each recognised item to the target set up
 * for it: Printer items go to a callback, ExportImage items to export settings and DateSet items
 * to date controls. Items are walked in section order, so a later item of a type overwrites what
 * an earlier one set, and unknown item types are skipped. LoadCalendarWithDefaults applies them
 * only after a successful load.
 */
#include "output/Defaults.h"

#include "document/CalendarSession.h"
#include "document/DateControls.h"
#include "document/Document.h"
#include "document/ItemParameters.h"

namespace dw {

void ApplyExportImageItem(const DocNode& item, ExportSettings& settings) {
    // Each size is parsed by ReadSizeField from the text of the item parameter of that name.
    const auto size = [&](QStringView name) {
        return ReadSizeField(ItemParameterValue(item, name));
    };
    PageGeometry& page = settings.geometry;
    page.width = size(u"ImageWidth");
    page.height = size(u"ImageHeight");
    page.left = size(u"LeftMargin");
    page.right = size(u"RightMargin");
    page.top = size(u"TopMargin");
    page.bottom = size(u"BottomMargin");
    settings.imageColor = TextToColor(ItemParameterValue(item, u"ImageColor"));
}

void ApplyDefaults(const CalendarDocument& document, DefaultsTargets& targets, DaySerial today) {
    const DocNode* section = FindSection(document, kDefaultsSection);
    // A calendar without a Defaults section leaves every target unchanged.
    if (!section) return;
    for (int i = 0; i < section->childCount(); ++i) {
        const DocNode& item = *section->child(i);
        // The item type is compared exactly, so any other spelling or case is skipped.
        const QString& type = item.data.item;
        if (type == QLatin1String("Printer")) {
            if (targets.applyPrinter) targets.applyPrinter(item);
        } else if (type == QLatin1String("ExportImage")) {
            if (targets.exportSettings) ApplyExportImageItem(item, *targets.exportSettings);
        } else if (type == QLatin1String("DateSet")) {
            if (targets.dateControls) ApplyDateSet(item, *targets.dateControls, today);
        }
    }
}

bool LoadCalendarWithDefaults(CalendarSession& session, const QString& path, MessageSink& sink,
                              DefaultsTargets& targets, DaySerial today) {
    if (!session.load(path, sink)) return false;
    // Runs only after the load succeeded, so a failed load never touches the targets.
    ApplyDefaults(session.document, targets, today);
    return true;
}

}  // namespace dw
