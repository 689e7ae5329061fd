// The script runner: executes the Script section item by item.
#include <QCoreApplication>
#include <unordered_map>

#include "core/MessageSink.h"
#include "script/ScriptRun.h"

namespace dw {

namespace {

// Positions of the Script section's items, built on the first jump: a node
// only knows its position by searching its siblings, which would make every
// jump cost as much as the whole section.
class ItemPositions {
  public:
    explicit ItemPositions(const DocNode& script) : script_(script) {}
    int of(const DocNode* item) {
        if (positions_.empty()) {
            positions_.reserve(static_cast<size_t>(script_.childCount()));
            for (int i = 0; i < script_.childCount(); ++i) positions_.emplace(script_.child(i), i);
        }
        const auto it = positions_.find(item);
        return it == positions_.end() ? -1 : it->second;
    }

  private:
    const DocNode& script_;
    std::unordered_map<const DocNode*, int> positions_;
};

}  // namespace

void RunScript(ScriptEnvironment& env, RenderTarget* target, const DrawingArea& area) {
    const DocNode* script = FindSection(env.document, kScriptSection);
    if (!script) return;

    for (auto& local : env.locals) local.varcurrent = local.vardefault;

    ScriptRun run(env);
    const RendererRegistry* registry = target ? env.renderers : nullptr;
    ItemPositions positions(*script);
    int index = 0;  // the current item's position in the Script section
    while (index >= 0 && index < script->childCount() && !run.stopped) {
        const DocNode* item = script->child(index);
        run.itemNumber = index + 1;
        run.loadParams(*item);
        if (registry && registry->resetItemState)
            registry->resetItemState(*target, env.itemBrushColor);

        const QString& type = item->data.item;
        const DocNode* jumpTarget = nullptr;
        if (type == QLatin1String("Jump")) {
            jumpTarget = ExecuteJump(run);
        } else if (type == QLatin1String("Function")) {
            ExecuteFunction(run);
        } else if (registry) {
            // A component draws only when it is enabled; the runner asks for
            // every one of them.
            const Renderer* renderer = registry->find(type);
            if (renderer && run.ParamBoolean(u"Enabled")) (*renderer)(run, *target, area);
        }

        if (jumpTarget) {
            ++run.jumpCount;
            if (run.jumpCount > env.settings.maxjumps) {
                run.fail(QCoreApplication::translate("Script", "Maximum jump count exceeded: %1")
                             .arg(env.settings.maxjumps));
            } else {
                index = positions.of(jumpTarget);  // labels outside the section end the run
            }
            continue;
        }
        ++index;
    }
}

}  // namespace dw
