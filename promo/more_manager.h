#pragma once

#include "promo/more_catalogue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
struct HttpResponse;
}

// One of the 12 icons the screen shows.
struct _IconInfo {
    int installed = 0; // 1 when the host reported the app installed
    std::string id;    // package id (Android) or app id (iOS)
    std::string path;  // the icon's file in the writable folder
};

// The local files of the six screen pictures, in slot order (background, installed mark, icon frame, More,
// Start, close).
struct _MoreEtcImgInfo {
    std::string path[kMorePictureCount];
};

// What one fetch may take. The server is not ours: every answer is bounded in time and size, and a
// picture must be a PNG or WebP of sensible dimensions before it is decoded.
struct MoreLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 20000;
    std::size_t maxCatalogueBytes = std::size_t(256) << 10;
    std::size_t maxPictureBytes = std::size_t(8) << 20;
    int maxPictureSide = 4096; // a quad-HD background (1440 x 2560) is an ordinary picture
    std::size_t maxApps = 64;  // entries past this are not promoted (each costs a download)
};

// The more-games catalogue: fetches the main and the category catalogue from the server named by
// catalogue_address(), keeps the apps that pass the filters, downloads the six screen pictures and the app
// icons into the writable folder and decides whether the more-games screen may be shown. Lives from the host's
// NativeMoreSet call to closeInstance() at the application's end; all of it runs on the frame thread.
class MoreManager {
public:
    static MoreManager* getInstance();
    static void closeInstance();

    // Starts over with the host's values: the apps, pictures, counters and flags are reset (the installed list
    // stays) and the main catalogue is requested, when there is a server address.
    void connect_cdn(MorePlatform platform, std::int8_t orientation, bool noFirstOffer, const std::string& extension,
                     const std::string& ownId, const std::string& country);
    // Requests a category catalogue.
    void connect_cdn_new(const char* url);
    // The main and the category catalogue's texts (HTTP 200 answers).
    void setMoreJson_main(const std::string& text);
    void setMoreJson(const std::string& text);
    // Splits a text at a separator.
    static std::vector<std::string> parse(const std::string& text, char separator);
    // Gets one screen picture (slot 0..5): from the writable folder when it is there, else from the server.
    void setEtcProc(signed char slot);
    // Once every picture and icon is on disk (and there are at least 12 apps), each must load as a picture; the
    // first that does not is deleted and its slot emptied. When all load, installed apps are marked and the
    // catalogue is ready.
    void package_install_check();
    // The first ask offers the screen by chance (rate percent) unless the host asked for no first offer; every
    // later ask answers whether the catalogue is ready.
    bool isMoreViewOk();
    // When ready: the six picture files, and 12 apps in a random order. False (nothing written) otherwise.
    bool getIconlist(_IconInfo icons[12], _MoreEtcImgInfo& pictures);
    // The host found an installed app (NativeInstallPackage).
    void addInstalledPackage(const std::string& packageId);

    void setLimits(const MoreLimits& limits) { m_limits = limits; }

    bool ready() const { return m_bReady; }
    int rate() const { return m_nRate; }
    int picturesDownloaded() const { return m_nPicturesDownloaded; }
    int iconsDownloaded() const { return m_nIconsDownloaded; }
    std::int8_t orientation() const { return m_cOrientation; }
    // The ids of the apps that passed the filters, in catalogue order.
    std::vector<std::string> appIds() const;

private:
    struct AppEntry {
        int installed = 0;
        std::string id;
        std::string address; // the icon's address, extension appended
        std::string path;    // "" until the icon is on disk
    };
    struct Picture {
        int state = 0; // 1 when on disk
        std::string address;
        std::string path;
    };

    MoreManager() = default;
    // A GET whose answer reaches `handle` only while this catalogue run is the current one.
    void request(const std::string& url, std::size_t maxBytes,
                 void (MoreManager::*handle)(const std::string&, const eng::HttpResponse&));
    void onMainAnswer(const std::string& url, const eng::HttpResponse& response);
    void onCategoryAnswer(const std::string& url, const eng::HttpResponse& response);
    void onPictureAnswer(const std::string& url, const eng::HttpResponse& response);
    // Fetches a picture or icon address (extension appended) unless its file is there already.
    void getPicture(const std::string& address);
    // The slot and the entries of that address take the file at path.
    void pictureArrived(const std::string& address, const std::string& path);
    bool allDownloaded() const;
    bool loadsAsPicture(const std::string& path) const;

    MorePlatform m_cPlatform = MorePlatform::Android;
    std::int8_t m_cOrientation = 0;
    std::int16_t m_nRate = 10;
    bool m_bReady = false;
    bool m_bFirstAsk = true;
    bool m_bNoFirstOffer = false;
    std::int16_t m_nIconsDownloaded = 0;
    std::int16_t m_nPicturesDownloaded = 0;
    std::string m_strExtension = ".webp";
    std::string m_strOwnId;
    std::string m_strCountry;
    std::vector<AppEntry> m_apps;
    std::vector<std::string> m_installed;
    Picture m_pictures[kMorePictureCount];
    MoreLimits m_limits;
    unsigned m_nRun = 0; // which connect_cdn the answers in flight belong to
};

// The host's NativeMoreSet: when the five texts are given and the store key ("AOS_PACKAGE", "iOS_APPID") and
// the picture type ("webp", "png") are known, connect_cdn with them. False when the call was ignored.
bool more_games_settings(const std::string& storeKey, const std::string& pictureType, const std::string& country,
                         const std::string& ownId, const std::string& extra, int orientation, int noFirstOffer);
