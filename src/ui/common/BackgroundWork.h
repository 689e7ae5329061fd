#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace dw {

// Runs `work` on a thread of its own while the windows stay responsive,
// with a busy indicator over `parent` when it takes longer than a moment,
// and answers its result. `work` must touch nothing the windows use.
bool RunInBackground(QWidget* parent, const QString& label, const std::function<bool()>& work);

}  // namespace dw
