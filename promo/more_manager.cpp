/*
 * Builds the list of promoted apps through a chain of HTTP requests: the main catalogue yields the
 * address of a category catalogue, and that one yields the picture and icon addresses. Each file,
 * found on disk or downloaded, is recorded against the entries with its address, and each arrival
 * runs the check that sets the ready flag once the whole set loads. A failed request or parse ends
 * its branch without a retry. The ready flag gates both the offer of the screen and the random
 * choice of its 12 icons.
 */
#include "promo/more_manager.h"

#include "app/catalogue_address.h"
#include "engine/file_system.h"
#include "engine/http_client.h"
#include "engine/picture_header.h"
#include "engine/texture.h"
#include "state/game_clock.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace {

// Also the least number of apps that makes the catalogue ready, so getIconlist can fill its
// 12-entry array completely.
constexpr int kIconCount = 12;
const char* const kMainCatalogue = "moregame/main.json";

MoreManager* s_instance = nullptr;
// Kept outside the instance so that a manager created after closeInstance does not reuse a number
// that an answer in flight still carries.
unsigned s_runs = 0; // every connect_cdn, of every instance, gets its own number

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a has. The casts matter too: std::tolower is undefined for a negative char.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The error_code overload turns a missing or unreadable path into false instead of an exception.
bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Only a plain 200 answer counts; redirects are followed by the client, anything else ends the step.
bool answered(const eng::HttpResponse& response) {
    return response.status == 200 && response.error.empty();
}

} // namespace

MoreManager* MoreManager::getInstance() {
    if (s_instance == nullptr) {
        s_instance = new MoreManager();
    }
    return s_instance;
}

// Clearing the pointer makes the callbacks of requests still in flight drop their answers. The
// installed list goes with the instance, unlike on a restart through connect_cdn.
void MoreManager::closeInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void MoreManager::connect_cdn(MorePlatform platform, std::int8_t orientation, bool noFirstOffer,
                              const std::string& extension, const std::string& ownId, const std::string& country) {
    m_apps.clear();
    for (Picture& picture : m_pictures) {
        picture = Picture{};
    }
    // Stays in force when the category catalogue gives no rate.
    m_nRate = 10;
    m_bReady = false;
    m_bFirstAsk = true;
    m_nIconsDownloaded = 0;
    m_nPicturesDownloaded = 0;
    m_nRun = ++s_runs; // answers of an earlier start are dropped

    m_cPlatform = platform;
    m_cOrientation = orientation;
    m_bNoFirstOffer = noFirstOffer;
    m_strExtension = extension;
    m_strOwnId = ownId;
    m_strCountry = country;

    std::string base = catalogue_address();
    if (base.empty()) {
        return; // no server: nothing is asked and the screen is never ready
    }
    if (base.back() != '/') {
        base += '/';
    }
    request(base + kMainCatalogue, m_limits.maxCatalogueBytes, &MoreManager::onMainAnswer);
}

void MoreManager::connect_cdn_new(const char* url) {
    request(url, m_limits.maxCatalogueBytes, &MoreManager::onCategoryAnswer);
}

void MoreManager::request(const std::string& url, std::size_t maxBytes,
                          void (MoreManager::*handle)(const std::string&, const eng::HttpResponse&)) {
    eng::HttpLimits limits;
    limits.connectTimeoutMs = m_limits.connectTimeoutMs;
    limits.totalTimeoutMs = m_limits.totalTimeoutMs;
    limits.maxBodyBytes = maxBytes;
    // The callback holds the number by value and no pointer to this manager, which may be deleted
    // before the answer comes; it reaches the live one through s_instance.
    const unsigned run = m_nRun;
    eng::HttpClient::get().get(
        url,
        [run, url, handle](const eng::HttpResponse& response) {
            // The catalogue may have been closed or started over while the answer travelled.
            if (s_instance != nullptr && s_instance->m_nRun == run) {
                (s_instance->*handle)(url, response);
            }
        },
        limits);
}

void MoreManager::onMainAnswer(const std::string&, const eng::HttpResponse& response) {
    if (answered(response)) {
        setMoreJson_main(std::string(response.body.begin(), response.body.end()));
    }
}

void MoreManager::onCategoryAnswer(const std::string&, const eng::HttpResponse& response) {
    if (answered(response)) {
        setMoreJson(std::string(response.body.begin(), response.body.end()));
    }
}

void MoreManager::setMoreJson_main(const std::string& text) {
    std::optional<MainCatalogue> main = parse_main_catalogue(text);
    if (!main) {
        return;
    }
    // Without a category address for the host's own id the chain stops here and no picture is
    // requested.
    if (std::optional<std::string> address = category_address(*main, m_strOwnId)) {
        connect_cdn_new(address->c_str());
    }
}

void MoreManager::setMoreJson(const std::string& text) {
    std::optional<CategoryCatalogue> catalogue = parse_category_catalogue(text);
    // A host app on the catalogue's deny list gets no promotion at all: nothing is stored or
    // downloaded.
    if (!catalogue || is_app_denied(catalogue->denyAppIds, m_strOwnId)) {
        return;
    }
    if (catalogue->rate) {
        m_nRate = static_cast<std::int16_t>(*catalogue->rate);
    }
    // Slot 0 is the only picture with two variants, chosen by orientation. The others follow
    // shifted by one, so slot 1 takes pictures[0].
    m_pictures[0].address = m_cOrientation != 0 ? catalogue->backgroundColumn : catalogue->backgroundRow;
    for (int slot = 1; slot < kMorePictureCount; ++slot) {
        m_pictures[slot].address = catalogue->pictures[slot - 1];
    }
    // A picture already on disk arrives during this loop and runs the readiness check, which fails
    // on the app count while m_apps is still empty.
    for (signed char slot = 0; slot < kMorePictureCount; ++slot) {
        setEtcProc(slot);
    }
    // The whole list is known before the first icon counts, so the check never sees a part of it.
    for (PromotedApp& app : promoted_apps(*catalogue, m_cPlatform, m_strOwnId, m_strCountry)) {
        // With maxApps set below 12 the catalogue could never become ready, since allDownloaded
        // asks for at least 12 apps.
        if (m_apps.size() >= m_limits.maxApps) {
            break;
        }
        // The extension is appended here because pictureArrived compares whole addresses. The
        // empty path marks the icon as still missing.
        m_apps.push_back({0, std::move(app.id), app.image + m_strExtension, ""});
    }
    std::vector<std::string> icons;
    for (const AppEntry& app : m_apps) {
        icons.push_back(app.address);
    }
    for (const std::string& address : icons) {
        getPicture(address);
    }
}

std::vector<std::string> MoreManager::parse(const std::string& text, char separator) {
    return split_catalogue_list(text, separator);
}

// Appends the extension to the stored address in place, so it is to be called once for each
// address set. A slot without a picture is never counted, which keeps allDownloaded false.
void MoreManager::setEtcProc(signed char slot) {
    if (slot < 0 || slot >= kMorePictureCount) {
        return;
    }
    Picture& picture = m_pictures[static_cast<int>(slot)];
    if (picture.address == "empty" || picture.address.empty()) {
        return; // no such picture: the screen cannot be complete
    }
    picture.address += m_strExtension;
    getPicture(picture.address);
}

// The file name taken from the address decides whether a download is needed: a file of that name
// already in the writable folder is used as it is, and pictureArrived runs before this call
// returns. Whether its content is usable is decided later, by package_install_check.
void MoreManager::getPicture(const std::string& address) {
    const std::string name = picture_file_name(address);
    if (name.empty()) {
        return; // never a path of the server's choosing
    }
    const std::string path = eng::FileSystem::get().getWritablePath() + name;
    if (isRegularFile(path)) {
        pictureArrived(address, path);
        return;
    }
    request(address, m_limits.maxPictureBytes, &MoreManager::onPictureAnswer);
}

// The url is the address getPicture requested, extension included, so it yields the same file name
// and matches the stored entries.
void MoreManager::onPictureAnswer(const std::string& url, const eng::HttpResponse& response) {
    if (!answered(response)) {
        return;
    }
    const std::string path = eng::FileSystem::get().getWritablePath() + picture_file_name(url);
    // Written through a temporary file and a rename: a failed write leaves nothing behind.
    if (!eng::FileSystem::writeFile(path, response.body)) {
        return;
    }
    pictureArrived(url, path);
}

// One address may serve several entries. If two apps share an icon, the first arrival fills both
// paths and adds 2 to the counter; a second arrival finds the paths filled and adds nothing. The
// counters thus stay equal to the number of filled entries.
void MoreManager::pictureArrived(const std::string& address, const std::string& path) {
    for (Picture& picture : m_pictures) {
        if (picture.state == 0 && picture.address == address) {
            picture.state = 1;
            picture.path = path;
            ++m_nPicturesDownloaded;
        }
    }
    for (AppEntry& app : m_apps) {
        if (app.path.empty() && app.address == address) {
            app.path = path;
            ++m_nIconsDownloaded;
        }
    }
    package_install_check();
}

// With 15 apps, all 6 pictures and all 15 icons must be there; with 11 apps it is false whatever
// has arrived.
bool MoreManager::allDownloaded() const {
    return m_nPicturesDownloaded == kMorePictureCount && m_apps.size() >= kIconCount &&
           m_nIconsDownloaded == static_cast<int>(m_apps.size());
}

// The cheap tests come first: the size on disk before the file is read, then the dimensions in the
// header before any pixels are decoded. With the default limits a side of 4096 passes and 4097
// fails.
bool MoreManager::loadsAsPicture(const std::string& path) const {
    std::error_code ec;
    const std::uintmax_t fileBytes = std::filesystem::file_size(path, ec);
    if (ec || fileBytes > m_limits.maxPictureBytes) {
        return false; // a file left from an earlier run is held to the same size as a download
    }
    std::optional<std::vector<std::uint8_t>> bytes = eng::FileSystem::readFile(path);
    if (!bytes || bytes->size() > m_limits.maxPictureBytes) {
        return false;
    }
    std::optional<eng::PictureSize> size = eng::picture_header_size(*bytes);
    if (!size || size->width > m_limits.maxPictureSide || size->height > m_limits.maxPictureSide) {
        return false;
    }
    // The decoded texture belongs to the frame's release pool and goes at the end of the frame.
    return eng::Texture::createFromBytes(*bytes, path) != nullptr;
}

// Decodes every file, so it waits for the full set and does nothing once ready. A file that fails
// is deleted and its entry and counter are rolled back together; nothing here requests it again,
// but a later connect_cdn finds it gone and downloads it.
void MoreManager::package_install_check() {
    if (m_bReady || !allDownloaded()) {
        return;
    }
    for (Picture& picture : m_pictures) {
        if (!loadsAsPicture(picture.path)) {
            std::error_code ignored;
            std::filesystem::remove(picture.path, ignored);
            picture.state = 0;
            picture.path.clear();
            --m_nPicturesDownloaded;
            return;
        }
    }
    for (AppEntry& app : m_apps) {
        if (!loadsAsPicture(app.path)) {
            std::error_code ignored;
            std::filesystem::remove(app.path, ignored);
            app.path.clear();
            --m_nIconsDownloaded;
            return;
        }
    }
    for (AppEntry& app : m_apps) {
        const bool installed = std::any_of(m_installed.begin(), m_installed.end(),
                                           [&app](const std::string& id) { return sameIgnoringCase(id, app.id); });
        app.installed = installed ? 1 : 0;
    }
    m_bReady = true;
}

// The first ask is used up even when the catalogue is not ready yet, so the next one already skips
// the draw.
bool MoreManager::isMoreViewOk() {
    if (m_bFirstAsk) {
        m_bFirstAsk = false;
        if (m_bNoFirstOffer || !m_bReady) {
            return false;
        }
        std::srand(static_cast<unsigned>(game_time()));
        // The remainder is 0 to 99: a rate of 10 accepts 0 to 9, a rate of 0 never offers and 100
        // always does.
        return std::rand() % 100 < m_nRate;
    }
    return m_bReady;
}

bool MoreManager::getIconlist(_IconInfo icons[12], _MoreEtcImgInfo& pictures) {
    if (!m_bReady) {
        return false;
    }
    for (int slot = 0; slot < kMorePictureCount; ++slot) {
        pictures.path[slot] = m_pictures[slot].path;
    }
    std::srand(static_cast<unsigned>(game_time()));
    // Each draw picks one of the apps not taken yet, counted in list order.
    const int n = static_cast<int>(m_apps.size());
    std::vector<int> left(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        left[static_cast<std::size_t>(i)] = i;
    }
    // Erasing the taken index prevents repeats: from 0, 1, 2, 3 a pick of 1 takes app 1, and
    // another pick of 1 then takes app 2. The divisor n - i never falls below 1. Draws after the
    // twelfth fill no icon and only advance the random sequence.
    for (int i = 0; i < n; ++i) {
        const int pick = std::rand() % (n - i);
        const AppEntry& app = m_apps[static_cast<std::size_t>(left[static_cast<std::size_t>(pick)])];
        left.erase(left.begin() + pick);
        if (i < kIconCount) {
            icons[i] = {app.installed, app.id, app.path};
        }
    }
    return true;
}

// The list is read only when package_install_check makes the catalogue ready, so an app reported
// after that is not marked in the current run. Duplicates do no harm.
void MoreManager::addInstalledPackage(const std::string& packageId) {
    m_installed.push_back(packageId);
}

std::vector<std::string> MoreManager::appIds() const {
    std::vector<std::string> ids;
    for (const AppEntry& app : m_apps) {
        ids.push_back(app.id);
    }
    return ids;
}

// All values are checked before getInstance, so an ignored call neither creates the manager nor
// disturbs a run in progress. The extra text only has to be non-empty and is not passed on. Any
// non-zero orientation becomes 1, while noFirstOffer counts only when it is exactly 1.
bool more_games_settings(const std::string& storeKey, const std::string& pictureType, const std::string& country,
                         const std::string& ownId, const std::string& extra, int orientation, int noFirstOffer) {
    if (storeKey.empty() || pictureType.empty() || country.empty() || ownId.empty() || extra.empty()) {
        return false;
    }
    MorePlatform platform;
    if (storeKey == "AOS_PACKAGE") {
        platform = MorePlatform::Android;
    } else if (storeKey == "iOS_APPID") {
        platform = MorePlatform::Ios;
    } else {
        return false;
    }
    if (pictureType != "webp" && pictureType != "png") {
        return false;
    }
    MoreManager::getInstance()->connect_cdn(platform, orientation != 0 ? 1 : 0, noFirstOffer == 1, "." + pictureType,
                                            ownId, country);
    return true;
}
