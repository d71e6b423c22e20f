#pragma once

#include <string>

#include "platform/core/Component.h"

/*
 * The hooks of a store edition for another app store, outside the game's
 * namespace as that edition expects them. Nothing calls them in this edition:
 * the video callbacks take the ad-loading canvas away, the event hook and the
 * purchase hook only write to the log, and showing an ad does nothing.
 */
class AmazonPlugins : public Platform::Component {
  public:
    static inline AmazonPlugins* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void RewardCallBackClose();
    void RewardCallBackGift();
    void LogEvent(const std::string& eventName, const std::string& value);
    void DemoEvent() { LogEvent("demo", "demo"); }
    void DoAmazonIAP(const std::string& bundlePack);
    void ShowAds(const std::string&) {}
};
