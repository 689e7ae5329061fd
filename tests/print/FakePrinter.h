/*
 * Simulates a printer for tests: a fixed list of queues, each with papers and bins, plus a current
 * queue, paper, bin and orientation. Selecting a queue resets the paper to the first, the bin to
 * none and the orientation to portrait. metrics() derives the current page from the selected
 * paper's portrait metrics and swaps every x/y pair for landscape. A job draws onto sheet, an
 * image the size of the printable area. newSheet and endJob copy the finished sheet into printed,
 * and abortJob empties it. The public fields let tests inspect what a job received.
 */
#pragma once

#include <QImage>
#include <vector>

#include "output/Printer.h"

namespace dw::test {

// A printer without a system: queues with papers (portrait metrics) and
// bins, and a job that counts its sheets on a small bitmap.
class FakePrinter : public PrinterDevice {
  public:
    struct Paper {
        QString name;
        PrinterMetrics portrait;
    };
    struct Queue {
        QString name;
        std::vector<Paper> papers;
        QStringList bins;
    };

    FakePrinter(std::vector<Queue> queues, QString defaultName)
        : queues_(std::move(queues)), default_(std::move(defaultName)) {
        // If the default name is not among the queues, no queue is selected and queue_ stays -1,
        // so the name and paper queries return empty results.
        selectPrinter(default_);
    }

    QStringList printerNames() const override {
        QStringList names;
        for (const Queue& q : queues_) names << q.name;
        return names;
    }
    QString defaultPrinterName() const override { return default_; }
    QString printerName() const override { return queue_ < 0 ? QString() : queues_[queue_].name; }
    bool selectPrinter(const QString& name) override {
        for (int i = 0; i < int(queues_.size()); ++i) {
            if (queues_[i].name != name) continue;
            queue_ = i;
            paper_ = 0;
            bin_ = -1;
            orientation_ = PageOrientation::Portrait;
            return true;
        }
        return false;
    }

    QStringList paper_names() override {
        QStringList names;
        if (queue_ >= 0)
            for (const Paper& p : queues_[queue_].papers) names << p.name;
        return names;
    }
    QStringList bin_names() override { return queue_ < 0 ? QStringList() : queues_[queue_].bins; }
    QString current_paper_name() override {
        const QStringList names = paper_names();
        // An index outside the list, as set by selectUnlistedPaper, reads as "?".
        return paper_ >= 0 && paper_ < names.size() ? names[paper_] : QStringLiteral("?");
    }
    bool select_paper(const QString& name) override {
        const qsizetype i = paper_names().indexOf(name);
        if (i < 0) return false;
        paper_ = int(i);
        return true;
    }
    bool select_bin(const QString& name) override {
        const qsizetype i = bin_names().indexOf(name);
        if (i < 0) return false;
        bin_ = int(i);
        return true;
    }
    // bin_ is only set by select_bin, which looks the name up in the current queue's list, so a
    // queue is selected whenever bin_ is not -1.
    QString currentBin() const { return bin_ < 0 ? QString() : queues_[queue_].bins[bin_]; }
    // A paper number the printer does not list, as a driver may report.
    void selectUnlistedPaper() { paper_ = 99; }

    PageOrientation orientation() const override { return orientation_; }
    void setOrientation(PageOrientation orientation) override { orientation_ = orientation; }

    PrinterMetrics metrics() override {
        // With no queue or an unlisted paper, default-constructed metrics are returned.
        if (queue_ < 0 || paper_ < 0 || paper_ >= int(queues_[queue_].papers.size())) return {};
        PrinterMetrics m = queues_[queue_].papers[paper_].portrait;
        if (orientation_ == PageOrientation::Landscape) {
            // Swapping every pair turns the portrait page on its side, e.g. Letter at 850 x 1100
            // with offsets 50, 70 becomes 1100 x 850 with offsets 70, 50.
            std::swap(m.dpiX, m.dpiY);
            std::swap(m.physicalWidth, m.physicalHeight);
            std::swap(m.printableWidth, m.printableHeight);
            std::swap(m.offsetX, m.offsetY);
        }
        return m;
    }

    QPaintDevice* beginJob(const QString& title, bool textAsOutlines) override {
        const PrinterMetrics m = metrics();
        // The sheet takes the printable size in the current orientation, so a landscape job gets a
        // wide bitmap.
        sheet = QImage(m.printableWidth, m.printableHeight, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        jobTitle = title;
        outlines = textAsOutlines;
        // Counts the sheet being drawn, and each newSheet adds one, so sheets equals the size of
        // printed only after endJob.
        sheets = 1;
        return &sheet;
    }
    bool newSheet() override {
        ++sheets;
        // The finished sheet is copied before being cleared, so the stored image does not follow
        // the reused buffer.
        printed.push_back(sheet.copy());
        sheet.fill(Qt::white);
        return true;
    }
    bool endJob() override {
        ended = true;
        printed.push_back(sheet.copy());
        return true;
    }
    void abortJob() override {
        aborted = true;
        // An aborted job leaves nothing printed, including sheets that newSheet had already
        // stored.
        printed.clear();
    }

    QImage sheet;  // the sheet being drawn
    QString jobTitle;
    bool outlines = false;
    int sheets = 0;
    bool ended = false;
    bool aborted = false;
    std::vector<QImage> printed;  // every sheet of a job the printer took

  private:
    std::vector<Queue> queues_;
    QString default_;
    int queue_ = -1;
    // Starts on the first paper; selectPrinter resets it to the first again.
    int paper_ = 0;
    int bin_ = -1;
    PageOrientation orientation_ = PageOrientation::Portrait;
};

// Portrait metrics at 100 dpi of a page `w` x `h` dots with the unprintable
// strips left, right, top, bottom.
inline PrinterMetrics Metrics(int w, int h, int left, int right, int top, int bottom) {
    // The offsets are the left and top strips, and the printable size is what the four strips
    // leave, e.g. Letter 850 - 50 - 60 = 740 wide and 1100 - 70 - 80 = 950 high.
    return PrinterMetrics{100, 100, w, h, left, top, w - left - right, h - top - bottom};
}

// Two queues: "Office" (the default; Letter and A4, two trays) and "Photo"
// (one paper, no bins).
inline FakePrinter TwoQueues() {
    // Office is the default, so the returned printer starts on Office with Letter, no bin and
    // portrait.
    return FakePrinter(
        {{QStringLiteral("Office"),
          {{QStringLiteral("Letter"), Metrics(850, 1100, 50, 60, 70, 80)},
           {QStringLiteral("A4"), Metrics(827, 1169, 20, 20, 30, 40)}},
          {QStringLiteral("Upper Tray"), QStringLiteral("Manual Feed")}},
         {QStringLiteral("Photo"), {{QStringLiteral("10x15"), Metrics(400, 600, 0, 0, 0, 0)}}, {}}},
        QStringLiteral("Office"));
}

}  // namespace dw::test
