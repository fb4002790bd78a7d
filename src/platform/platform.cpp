#include "platform/platform.h"

#include <sys/stat.h>

#include <iostream>
#include <utility>

#include "platform/files.h"
#include "platform/store_writer.h"

namespace plat {

namespace {
Platform* g_current = nullptr;

bool isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

Platform& P() { return *g_current; }
bool hasPlatform() { return g_current != nullptr; }

Platform::~Platform() {
    // Quitting, closing the window and the driver's end all come here: nothing saved is lost.
    if (stores) stores->waitUntilWritten();
    services.reset();
    stage.reset();
    clock.reset();
    if (g_current == this) g_current = nullptr;
}

std::unique_ptr<Platform> Platform::create(const Options& opt, Library library, std::string* error) {
    std::unique_ptr<Platform> p(new Platform());
    p->options_ = opt;
    p->library = std::move(library);
    std::string settingsPath = opt.settingsFile;
    bool mustExist = !settingsPath.empty();
    if (settingsPath.empty() && !opt.assetsDir.empty()) settingsPath = opt.assetsDir + "/settings.json";
    if (!settingsPath.empty() && (mustExist || isFile(settingsPath))) {
        SettingsLoad s = loadSettings(settingsPath, mustExist);
        if (!s.ok()) {
            if (error) *error = s.error;
            return nullptr;
        }
        p->settings = s.settings;
        p->warnings = s.warnings;
    }
    if (std::string why; !p->settings.fontFile.empty() && !isRegularFile(p->settings.fontFile, &why)) {
        p->warnings.push_back("setting 'fontFile' names a file that " + why + "; using the default font");
        p->settings.fontFile.clear();
    }
    if (opt.memoryStores) {
        p->stores = std::make_unique<Stores>(std::make_shared<MemoryBackend>());
    } else {
        auto files = std::make_shared<FileBackend>(
            defaultSaveDir(opt.saveDir.empty() ? std::nullopt : std::optional<std::string>(opt.saveDir)));
        // The game runs on without saving, but the player is told.
        const std::string why = files->checkWritable();
        if (!why.empty())
            p->warnings.push_back("cannot save progress in " + files->dir() + ": " + why + "; the game runs without saving");
        // Told from the writer's thread, as one piece so that it never mixes with other output.
        files->setReporter([](const std::string& line) { std::cerr << ("escape: " + line + "\n") << std::flush; });
        // Saves go to the disk behind the frame: no frame waits for a sync.
        p->stores = std::make_unique<Stores>(std::make_shared<StoreWriter>(std::move(files)));
    }
    Platform* self = p.get();
    p->app.setBackgroundWait([self] {
        if (self->stores) self->stores->waitUntilWritten();
    });
    if (opt.headless) {
        p->network = std::make_unique<SimNetwork>(p->clock);
        p->browser = std::make_unique<RecordingBrowser>();
    } else {
        p->network = std::make_unique<RealNetwork>(p->clock);
        auto browser = std::make_unique<SystemBrowser>();
        browser->setReporter([](const std::string& line) { std::cerr << "escape: " << line << "\n"; });
        p->browser = std::move(browser);
    }
    p->buildServices();
    g_current = p.get();
    return p;
}

std::unique_ptr<Platform> Platform::forTests() {
    Options o;
    o.headless = true;
    o.memoryStores = true;
    return create(o, Library(), nullptr);
}

void Platform::buildServices() {
    services = std::make_unique<Services>(clock, *browser, settings.ratingPageUrl);
    Network* net = network.get();
    services->setOnlineCheck([net] {
        for (const auto& i : net->interfaces())
            if (i.active) return true;
        return false;
    });
}

double Platform::random() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }

ClipRef Platform::make(const std::string& symbol, const std::string& name) {
    SymbolRef s = library.find(symbol);
    ClipRef c = s ? Clip::create(s, name) : Clip::createEmpty(name);
    return c;
}

OverlayState Platform::overlays() {
    OverlayState o;
    if (!services) return o;
    o.banner = services->simAds().bannerShowing();
    o.interstitial = services->simAds().interstitialShowing();
    o.interstitialSecondsLeft = services->simAds().interstitialTimeLeftMs() / 1000.0;
    o.video = services->simVideo().videoShowing();
    o.videoSecondsLeft = services->simVideo().videoTimeLeftMs() / 1000.0;
    return o;
}

void Platform::restart() {
    services.reset();
    stage.reset();
    clock.reset();
    app.activated.clear();
    app.deactivated.clear();
    app.keyPressed.clear();
    app.stageActivated.clear();
    network->clearListeners();
    // A restart in the driver is a kill that comes once the disk has caught up with the saves:
    // what the game saved before it is there afterwards, whatever the disk's speed, so a scripted
    // run continues the same way every time. A kill at any other moment is the kill tests' part.
    stores->waitUntilWritten();
    stores->reset();
    buildServices();
    g_current = this;
}

}  // namespace plat
