#include "output/ProgramSettings.h"

namespace dw {

ProgramSettingsRead LoadProgramSettings(QSettings& store, const QString& documentsFolder,
                                        AppSettings& prefs, MainWindowSettings& main,
                                        NameTables& names) {
    ProgramSettingsRead read;
    // Start from empty folders so that only what the settings hold counts;
    // the defaults come from the Documents folder in use.
    prefs = AppSettings::defaults();
    prefs.cfolder.clear();
    prefs.efolder.clear();
    prefs.ifolder.clear();
    main = MainWindowSettings{};
    ReadMainSettings(store, prefs, main, names, &read.unreadable);
    if (store.status() != QSettings::NoError) {
        read.readable = false;
        read.unreadable.clear();
        prefs = AppSettings::defaults();
        prefs.cfolder.clear();
        prefs.efolder.clear();
        prefs.ifolder.clear();
        main = MainWindowSettings{};
    }
    ApplyFolderDefaults(prefs, main, documentsFolder);
    // Sides each within range may still make an image beyond the pixel
    // limit: the settings are what is wrong, so they are named.
    if (!BitmapSizeProblem(main.imageWidth, main.imageHeight).isEmpty()) {
        const MainWindowSettings fresh;
        main.imageWidth = fresh.imageWidth;
        main.imageHeight = fresh.imageHeight;
        read.unreadable << QStringLiteral("ImageWidth") << QStringLiteral("ImageHeight");
    }
    return read;
}

ExportSettings ExportSettingsOf(const MainWindowSettings& main) {
    ExportSettings e;
    e.geometry = {main.imageWidth,       main.imageHeight,    main.imageLeftMargin,
                  main.imageRightMargin, main.imageTopMargin, main.imageBottomMargin};
    e.imageColor = main.imageColor;
    return e;
}

void StoreExportSettings(const ExportSettings& exportImage, MainWindowSettings& main) {
    const PageGeometry& g = exportImage.geometry;
    main.imageWidth = g.width;
    main.imageHeight = g.height;
    main.imageLeftMargin = g.left;
    main.imageRightMargin = g.right;
    main.imageTopMargin = g.top;
    main.imageBottomMargin = g.bottom;
    main.imageColor = exportImage.imageColor;
}

}  // namespace dw
