/*
 * Rebuilds the jump-target table from the Script section's items, reading each item's label from
 * its record.
 */
#include "document/LabelTable.h"

#include "core/Values.h"

namespace dw {

int RebuildLabelTable(const CalendarDocument& doc, LabelTable& labels) {
    labels.clear();
    const DocNode* script = FindSection(doc, kScriptSection);
    // Without a Script section the table stays empty and 0 is answered.
    if (!script) return 0;
    for (int i = 0; i < script->childCount(); ++i) {
        const DocNode* item = script->child(i);
        // Blank labels are skipped, but a kept label is stored with its blanks, and counter starts
        // at 0.
        if (!TrimBlanks(item->data.xlabel).isEmpty())
            labels.push_back({item->data.xlabel, item, 0});
    }
    return static_cast<int>(labels.size());
}

}  // namespace dw
