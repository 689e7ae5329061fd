#pragma once

#include <QString>
#include <QStringView>

#include "document/Document.h"

namespace dw {

class MessageSink;

// The node the calendar tree has focused and selected, or none. The editor
// keeps it pointing into its document (clearing it before the focused node is
// deleted); the rules below are the tree editor's, without the view.
struct TreeFocus {
    DocNode* node = nullptr;
};

// Focuses and selects the section named `name`. When the document has no such
// section shows the error name + " section not found" and answers false.
bool FocusSection(CalendarDocument& doc, TreeFocus& focus, QStringView name, MessageSink& sink);

// Makes the section `name` the current one: true at once when the focused
// node lies in it, otherwise as FocusSection.
bool MakeSectionCurrent(CalendarDocument& doc, TreeFocus& focus, QStringView name,
                        MessageSink& sink);

// Where a new item goes, given the focus inside a section: directly after the
// focused item (the item of a focused parameter or group member), or first
// in the section when the section itself is focused.
struct InsertPosition {
    DocNode* parent = nullptr;  // the section; null when nothing is focused
    int index = 0;
};
InsertPosition ItemInsertPosition(const TreeFocus& focus);

}  // namespace dw
