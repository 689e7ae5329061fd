// The names each component reads, recorded while it draws (or jumps, or
// computes) over a few parameter sets, against the names its schema offers:
// a name misspelt on either side is read as missing and silently ignored.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>

#include "PixelProbe.h"
#include "ScriptFixture.h"
#include "document/ComponentSchemas.h"
#include "events/EventFile.h"
#include "render/CalendarRenderers.h"
#include "render/ImageCache.h"
#include "render/RenderTarget.h"
#include "render/Renderers.h"

using namespace dw;
using namespace dw::test;

namespace {

using Names = std::set<QString>;

// How a parameter set is made from the schema's rows with their defaults.
enum class Variant {
    Defaults,
    // Every colour set, every switch on, real event files and pictures:
    // the branches that only run for something to draw.
    EverythingOn,
    // The same with every switch off.
    SwitchesOff,
};

class ParameterNames : public ScriptFixture {
  protected:
    ParameterNames() {
        RegisterDrawingRenderers(registry, images);
        RegisterCalendarRenderers(registry, images);
        env.renderers = &registry;
        picture = dir.filePath(QStringLiteral("pic.png"));
        EXPECT_TRUE(writeBytes(picture, EncodeWithQt(PatternImage(8, 8), "png")));
        // An event on the page's date (7 September 2018) with an icon.
        TEventRec e = NewEvent();
        e.Event = QStringLiteral("Party");
        e.StartDate = e.StopDate = QStringLiteral("2018-09-07");
        e.Timed = QStringLiteral("Yes");
        e.StartTime = QStringLiteral("10:00am");
        e.StopTime = QStringLiteral("11:00am");
        e.Image = picture;
        events = dir.filePath(QStringLiteral("events.ev2"));
        EXPECT_TRUE(WriteEventFile(events, {e}, sink));
    }

    // The rows as Name=Value lines (group members in place of their group,
    // as an item's parameters are read), changed as `variant` says.
    QStringList lines(const ItemRows& rows, Variant variant) const {
        QStringList out;
        for (const TParamRec& row : rows) {
            if (row.ptype == ParamKind::Group) continue;
            QString value = row.pvalue;
            if (variant != Variant::Defaults) {
                switch (row.ptype) {
                    case ParamKind::Color:
                        value = QStringLiteral("0.0.0");
                        break;
                    case ParamKind::Boolean:
                        value = variant == Variant::EverythingOn ? QStringLiteral("Yes")
                                                                 : QStringLiteral("No");
                        break;
                    case ParamKind::Events:
                        value = events;
                        break;
                    case ParamKind::Image:
                        value = picture;
                        break;
                    case ParamKind::Param:
                        value = QStringLiteral("1");
                        break;
                    default:
                        break;
                }
            }
            out << row.pname + QLatin1Char('=') + value;
        }
        return out;
    }

    // The names `type` asks for over every variant of `rows`.
    Names read(const QString& type, const ItemRows& rows) {
        Names asked;
        for (Variant variant : {Variant::Defaults, Variant::EverythingOn, Variant::SwitchesOff}) {
            std::vector<QString> names;
            ScriptRun run = runWith(lines(rows, variant));
            run.askedNames = &names;
            if (type == QLatin1String("Jump")) {
                ExecuteJump(run);
            } else if (type == QLatin1String("Function")) {
                ExecuteFunction(run);
            } else {
                QImage image = WhiteCanvas(301, 201);
                RenderTarget target(&image);
                const Renderer* renderer = registry.find(type);
                EXPECT_NE(renderer, nullptr) << type.toStdString();
                if (renderer) (*renderer)(run, target, DrawingArea{0, 0, 300, 200});
                target.end();
            }
            asked.insert(names.begin(), names.end());
        }
        return asked;
    }

    static Names offered(const ItemRows& rows) {
        Names names;
        for (const TParamRec& row : rows)
            if (row.ptype != ParamKind::Group) names.insert(row.pname);
        return names;
    }

    // The names of `a` that `b` lacks, comma-separated.
    static std::string minus(const Names& a, const Names& b) {
        QStringList out;
        for (const QString& name : a)
            if (!b.count(name)) out << name;
        return out.join(QStringLiteral(", ")).toStdString();
    }

    QTemporaryDir dir;
    QString picture, events;
    RendererRegistry registry;
    ImageCache images;
};

// Every component reads exactly the names its schema offers (letter case
// included), except the editor's own Label and Remark and, for drawing
// components, Enabled, which the runner reads.
TEST_F(ParameterNames, EachComponentReadsTheNamesItsSchemaOffers) {
    struct Case {
        QString type;
        ItemRows rows;
    };
    std::vector<Case> cases;
    for (const QString& type : ComponentTypeNames())
        if (type != QLatin1String("Function")) cases.push_back({type, *NewItemRows(type)});
    for (const QString& function : FunctionNames())
        cases.push_back({QStringLiteral("Function"), *FunctionItemRows(function)});
    ASSERT_EQ(cases.size(), 11u + 24u);

    for (const Case& c : cases) {
        const std::string function =
            c.type == QLatin1String("Function") ? " " + c.rows.front().pvalue.toStdString() : "";
        SCOPED_TRACE(c.type.toStdString() + function);
        Names schema = offered(c.rows);
        // The hour grid's events go through the grids' shared event line
        // style, which reads EventAlign; the grid then always centres them
        // in their slot and offers no EventAlign.
        if (c.type == QLatin1String("HourCal")) schema.insert(QStringLiteral("EventAlign"));
        const Names asked = read(c.type, c.rows);
        EXPECT_EQ(minus(asked, schema), "") << "read, but not in the schema";
        // The runner asks whether a drawing component is enabled before it
        // draws it; Jump and Function ask themselves.
        const bool drawn = c.type != QLatin1String("Function") && c.type != QLatin1String("Jump");
        EXPECT_EQ(minus(schema, asked), drawn ? "Enabled, Label, Remark" : "Label, Remark")
            << "in the schema, but never read";
    }
}

}  // namespace
