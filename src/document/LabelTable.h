#pragma once

#include <QString>
#include <vector>

#include "Document.h"

namespace dw {

// One labelled Script item, as jumps look their targets up.
struct TLabelRec {
    QString xlabel;                 // the label as the item has it, blanks included
    const DocNode* node = nullptr;  // the item; valid while the document is unchanged
    int counter = 0;
};

using LabelTable = std::vector<TLabelRec>;

// Refills `labels` with every Script item whose label is not blank, in Script
// order (duplicates included), and answers how many there are.
int RebuildLabelTable(const CalendarDocument& doc, LabelTable& labels);

}  // namespace dw
