#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "document/Document.h"
#include "document/ItemParameters.h"

namespace dw::test {

// Rows from short texts: "Name=Value" is a parameter, "Name:" opens a group
// and "  Name=Value" (two leading blanks) is a member of the group above.
ItemRows Rows(const std::vector<const char*>& texts);

// Appends an item of `type` to `section` and sets its parameters.
DocNode* AddItem(CalendarDocument& doc, QStringView section, const QString& type,
                 const ItemRows& rows = {});

// The tree as indented lines with each node's record, for readable failures.
QString Dump(const CalendarDocument& doc);

// The document stored in tests/data/document/golden.dw2.
CalendarDocument GoldenDocument();

}  // namespace dw::test
