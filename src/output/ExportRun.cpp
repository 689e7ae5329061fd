#include "output/ExportRun.h"

#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <memory>
#include <utility>

#include "core/FileAccess.h"
#include "output/PageRun.h"

namespace dw {

namespace {

std::int64_t PhysicalMemory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES), size = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && size > 0 ? std::int64_t{pages} * size : std::int64_t{1} << 32;
}

// A page in flight holds its bitmap and, while it is encoded, about as much
// again (a converted copy, the file's bytes).
std::int64_t PageBytes(const PageGeometry& page) {
    return std::max<std::int64_t>(1, std::int64_t{page.width} * page.height * 4 * 2);
}

}  // namespace

int ExportRun::JobsWithinBudget(const PageGeometry& page, int jobs, std::int64_t budget) {
    // jobs + 2 pages: those waiting for their pixel work, the one being
    // drawn and the one being written.
    const std::int64_t pages = budget / PageBytes(page);
    return static_cast<int>(std::clamp<std::int64_t>(pages - 2, 1, jobs));
}

ExportRun::ExportRun(const ExportSettings& settings, const ExportRequest& request,
                     RelayMessageSink& messages, int jobs, std::int64_t memoryBudget)
    : settings_(settings),
      request_(request),
      messages_(messages),
      jobs_(JobsWithinBudget(settings.geometry, std::clamp(jobs, 1, kMaxExportJobs),
                             memoryBudget > 0 ? memoryBudget : PhysicalMemory() / 4)) {
    const int asked = std::clamp(jobs, 1, kMaxExportJobs);
    // A page that cannot be made at all is said so by page(); no budget
    // line before it.
    if (jobs_ < asked && BitmapSizeAllowed(settings.geometry.width, settings.geometry.height)) {
        const std::int64_t budget = memoryBudget > 0 ? memoryBudget : PhysicalMemory() / 4;
        messages_.information(
            QCoreApplication::translate(
                "Output",
                "%1 jobs would hold %2 pages of %3 x %4 pixels at once, more than the "
                "%5 MB of memory a run may take: %6 jobs are used")
                .arg(asked)
                .arg(asked + 2)
                .arg(settings.geometry.width)
                .arg(settings.geometry.height)
                .arg(budget / (1024 * 1024))
                .arg(jobs_));
    }
    pool_.setMaxThreadCount(jobs_);
}

ExportRun::~ExportRun() {
    pool_.clear();
    pool_.waitForDone();
}

bool ExportRun::page(const ScriptEnvironment& env, const QString& file) {
    if (stopped_) return false;
    const PageGeometry& geometry = settings_.geometry;
    const QString problem = ExportPageProblem(geometry, file);
    if (!problem.isEmpty()) {
        // A sequential run would have written the pages before this one
        // first, and would not have come here if one of them failed.
        drain();
        if (!stopped_) fail(file, problem);
        return false;
    }

    // The export page's items start with its background colour as brush,
    // as they do in the preview of the export page.
    messages_.keep();
    QImage spare;
    if (!spares_.empty()) {
        spare = std::move(spares_.back());
        spares_.pop_back();
    }
    QImage bitmap = RenderPageBitmap(env, geometry, settings_.imageColor, settings_.imageColor,
                                     std::move(spare), ExportPictureDetail(geometry));
    std::vector<RelayMessageSink::Kept> drawMessages = messages_.takeKept();
    if (bitmap.isNull()) {
        drain();
        if (stopped_) return false;
        messages_.pass(drawMessages);
        fail(file, PageMemoryProblem(geometry));
        return false;
    }

    // At most jobs_ drawn pages wait for their pixel work.
    while (!stopped_ && int(pending_.size()) >= jobs_) finishOldest();
    if (stopped_) return false;

    Pending pending{file, std::move(drawMessages), {}};
    // The bitmap moves into the result, so that nothing else holds it once
    // the page is written and the next page can be drawn over it.
    auto encode = [bitmap = std::move(bitmap), request = request_]() mutable {
        EncodedExport file = EncodeExportFile(bitmap, request);
        return Encoded{std::move(file), std::move(bitmap)};
    };
    if (jobs_ == 1) {
        std::promise<Encoded> encoded;
        encoded.set_value(encode());
        pending.encoded = encoded.get_future();
    } else {
        auto task = std::make_shared<std::packaged_task<Encoded()>>(std::move(encode));
        pending.encoded = task->get_future();
        pool_.start([task] { (*task)(); });
    }
    pending_.push_back(std::move(pending));

    // Pages whose pixel work is done are written now, freeing their memory.
    while (!stopped_ && !pending_.empty() &&
           pending_.front().encoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        finishOldest();
    return !stopped_;
}

bool ExportRun::finish() {
    drain();
    return !stopped_;
}

void ExportRun::finishOldest() {
    Pending oldest = std::move(pending_.front());
    pending_.pop_front();
    Encoded done = oldest.encoded.get();
    if (!done.bitmap.isNull()) spares_.push_back(std::move(done.bitmap));
    EncodedExport& encoded = done.file;
    messages_.pass(oldest.drawMessages);
    if (encoded.size.isEmpty() ||
        !WriteFileAtomically(oldest.file, encoded.bytes, &encoded.problem)) {
        fail(oldest.file, encoded.problem);
        return;
    }
    ReportExport(messages_, oldest.file, encoded.size, {});
}

void ExportRun::drain() {
    while (!stopped_ && !pending_.empty()) finishOldest();
}

void ExportRun::fail(const QString& file, const QString& problem) {
    ReportExport(messages_, file, {}, problem);
    stopped_ = true;
    // The pages after the failed one are dropped: the work not yet started
    // is taken off the pool, the work running ends unread.
    pool_.clear();
    pending_.clear();
}

}  // namespace dw
