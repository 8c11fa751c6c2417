#pragma once

#include <string>
#include <vector>

#include "version.h"

namespace keeneye::platform {

struct CloudOptions {
    std::string apiKey = "unset";
    std::string applicationId = "keeneye";
    std::string databaseUrl = "https://database.keeneye.example";
    std::string projectId = "keeneye";
    std::string storageBucket = "storage.keeneye.example";
};

/// What a shop pack costs.
struct Price {
    int packId = 0;
    std::string text;
    double amount = 0;
    std::string currency = "USD";
};

/// Every host, key, identifier and price. The defaults name no real host and open no real account.
struct Settings {
    std::string applicationVersion = kVersion;
    std::string applicationId = "example.keeneye";
    std::string storeUrl = "https://store.keeneye.example/keen-eye";

    /// The configuration server, without a closing slash. The configuration names every other server of the game.
    std::string configUrl;

    CloudOptions cloud;
    std::string gameServicesWebClientId = "unset";
    std::string signingCertificateFingerprint = "unset";

    /// An avatar id that holds this host and a slash is the address of a picture.
    std::string socialPictureHost = "graph.social.example";
    /// A user id is appended to this.
    std::string socialGraphUrl = "https://graph.social.example/";

    std::string attributionDeveloperKey = "0000000000000000000000";
    std::string crashReportDsn = "https://00000000000000000000000000000000@crashes.keeneye.example/1";

    std::string adVendorName = "placeholder";
    std::string adSdkKey = "unset";
    std::string rewardedAdUnitId = "0000000000000001";
    std::string interstitialAdUnitId = "0000000000000002";
    std::vector<std::string> adTestDeviceIds;

    /// For the packs of content/rules/shop.json.
    std::vector<Price> prices = {
        {6, "0.99", 0.99},  {7, "1.99", 1.99},  {8, "3.99", 3.99},  {9, "7.99", 7.99},  {10, "19.99", 19.99},
        {11, "0.89", 0.89}, {12, "1.59", 1.59}, {13, "2.79", 2.79}, {14, "4.79", 4.79}, {15, "9.99", 9.99},
        {16, "1.99", 1.99}, {17, "4.99", 4.99}, {18, "9.99", 9.99},
    };
};

}  // namespace keeneye::platform
