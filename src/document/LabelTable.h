#pragma once

#include <QHash>
#include <QString>
#include <initializer_list>
#include <vector>

#include "document/Document.h"

namespace dw {

// One labelled Script item, as jumps look their targets up.
struct TLabelRec {
    QString xlabel;                 // the label as the item has it, blanks included
    const DocNode* node = nullptr;  // the item; valid while the document is unchanged
    int counter = 0;
};

// The labelled Script items in Script order, with an index by label so that
// a jump finds its target in constant time however many labels there are.
class LabelTable {
  public:
    LabelTable() = default;
    LabelTable(std::initializer_list<TLabelRec> records) {
        for (const TLabelRec& r : records) push_back(r);
    }

    void push_back(const TLabelRec& record) {
        // The first item with a label is the one a jump reaches.
        if (!index_.contains(record.xlabel)) index_.insert(record.xlabel, records_.size());
        records_.push_back(record);
    }
    void clear() {
        records_.clear();
        index_.clear();
    }
    size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const TLabelRec& operator[](size_t i) const { return records_[i]; }
    std::vector<TLabelRec>::const_iterator begin() const { return records_.begin(); }
    std::vector<TLabelRec>::const_iterator end() const { return records_.end(); }

    // The first item labelled exactly `label` (blanks and letter case
    // count), or null.
    const DocNode* find(const QString& label) const {
        const auto it = index_.constFind(label);
        return it == index_.constEnd() ? nullptr : records_[*it].node;
    }

  private:
    std::vector<TLabelRec> records_;
    QHash<QString, size_t> index_;
};

// Refills `labels` with every Script item whose label is not blank, in Script
// order (duplicates included), and answers how many there are.
int RebuildLabelTable(const CalendarDocument& doc, LabelTable& labels);

}  // namespace dw
