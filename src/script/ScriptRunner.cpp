// The script runner: executes the Script section item by item.
#include "MessageSink.h"
#include "ScriptRun.h"

namespace dw {

void RunScript(ScriptEnvironment& env, RenderTarget* target, const DrawingArea& area) {
    const DocNode* script = FindSection(env.document, kScriptSection);
    if (!script) return;

    for (auto& local : env.locals) local.varcurrent = local.vardefault;

    ScriptRun run(env);
    const RendererRegistry* registry = target ? env.renderers : nullptr;
    const DocNode* item = script->childCount() > 0 ? script->child(0) : nullptr;
    while (item && !run.stopped) {
        const int index = item->index();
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
            if (const Renderer* renderer = registry->find(type)) (*renderer)(run, *target, area);
        }

        if (jumpTarget) {
            ++run.jumpCount;
            if (run.jumpCount > env.settings.maxjumps) {
                run.fail(QStringLiteral("Maximum jump count exceeded: ") +
                         QString::number(env.settings.maxjumps));
            } else {
                item = jumpTarget;
            }
            continue;
        }
        item = index + 1 < script->childCount() ? script->child(index + 1) : nullptr;
    }
}

}  // namespace dw
