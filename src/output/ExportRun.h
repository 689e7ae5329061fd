#pragma once

#include <QString>
#include <QThreadPool>
#include <cstdint>
#include <deque>
#include <future>
#include <vector>

#include "core/MessageSink.h"
#include "output/ImageExport.h"

namespace dw {

// The export run over many pages, each drawn and written as ExportPage
// does, with the same files and messages. Drawing (the script run, the
// caches, the messages) stays on the calling thread, one page after the
// other in page order; the pixel work after drawing (resampling, depth
// reduction, encoding) of up to `jobs` pages runs on worker threads while
// the next page is drawn. The files are written, and each page's messages
// passed on, on the calling thread in page order, so a run gives the same
// files and messages whatever `jobs` is.
//
// The first page that cannot be written stops the run: the pages before it
// are written, no page after it is written and their messages are dropped,
// as if the run had ended at the failed page.
//
// `messages` must be the sink of every environment handed to page() (and of
// the caches those environments use): a page's messages are kept there
// while it is drawn and passed on when its turn comes. At most `jobs` drawn
// pages wait for their pixel work, so memory stays within jobs + 2 pages;
// fewer when that many pages would take more than the memory budget.
class ExportRun {
  public:
    // `jobs` is held within 1 ... kMaxExportJobs; 1 draws, encodes and
    // writes each page before the next is drawn. When jobs + 2 pages of the
    // export size would take more than `memoryBudget` bytes (0: a quarter
    // of the physical memory), fewer jobs run, said once as information.
    ExportRun(const ExportSettings& settings, const ExportRequest& request,
              RelayMessageSink& messages, int jobs, std::int64_t memoryBudget = 0);
    // Waits for the pixel work still running; pages not finished are dropped.
    ~ExportRun();
    ExportRun(const ExportRun&) = delete;
    ExportRun& operator=(const ExportRun&) = delete;

    // Draws the page for `env` and queues its writing to `file`. False once
    // the run has stopped: then this page is neither drawn nor written.
    bool page(const ScriptEnvironment& env, const QString& file);
    // Writes every page still in flight; true when every page was written.
    bool finish();

    static constexpr int kMaxExportJobs = 64;
    // The jobs the run uses: those asked for, or fewer within the budget.
    int jobs() const { return jobs_; }

    // The jobs of at most `jobs` whose pages fit in `budget` bytes; 1 at
    // least.
    static int JobsWithinBudget(const PageGeometry& page, int jobs, std::int64_t budget);

  private:
    // A page's pixel work done: the file's bytes, and the drawn bitmap handed
    // back for the next page to be drawn on.
    struct Encoded {
        EncodedExport file;
        QImage bitmap;
    };
    struct Pending {
        QString file;
        std::vector<RelayMessageSink::Kept> drawMessages;
        std::future<Encoded> encoded;
    };
    // Writes the oldest page in flight and says so; stops the run when it
    // cannot be written.
    void finishOldest();
    // Finishes every page in flight, in page order.
    void drain();
    // Says that `file` could not be written and stops the run.
    void fail(const QString& file, const QString& problem);

    const ExportSettings settings_;
    const ExportRequest request_;
    RelayMessageSink& messages_;
    const int jobs_;
    QThreadPool pool_;
    std::deque<Pending> pending_;
    // Bitmaps of written pages, drawn over by the next pages: once as many
    // as are in flight at once exist, no page allocates (and faults in) a
    // bitmap of its own.
    std::vector<QImage> spares_;
    bool stopped_ = false;
};

}  // namespace dw
