/*
 * Binds an asset folder and a font path into a callback that renders a stage to a PNG; it holds
 * copies, so it may outlive the arguments.
 */
#include "app/driver.h"
#include "platform/sdl/render.h"

namespace escape {

ScreenshotFn softwareScreenshot(const std::string& assetsDir, const std::string& fontFile) {
    return [assetsDir, fontFile](plat::Stage& stage, const plat::OverlayState& o, const std::string& path,
                                 std::string* err) {
        plat::sdl::RenderSettings rs;
        rs.assetDir = assetsDir;
        rs.fontPath = fontFile;
        return plat::sdl::renderToPng(stage, o, path, err, rs);
    };
}

}  // namespace escape
