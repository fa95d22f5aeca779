/*
 * Routes the manager's requests to one view for each kind of advertisement, made when that kind is
 * first loaded. Init has to run first, since it stores the manager and the platform's unit ids
 * that loading reads. The SDK's answer to Init then loads the app-open unit; the other kinds wait
 * for a LoadAd call.
 */
#include "services/ads/mediation_module.h"

#include "engine/platform/build_kind.h"
#include "services/ads/full_screen_views.h"
#include "services/ads/inline_views.h"

namespace Orl::Ads {
namespace {

std::unique_ptr<IAdsView> MakeView(AdManager& manager, const AdUnit& unit) {
    switch (unit.kind) {
        case AdsType::Banner: return std::make_unique<BannerView>(manager, unit);
        case AdsType::Interstitial: return std::make_unique<InterstitialView>(manager, unit);
        case AdsType::Rewarded: return std::make_unique<RewardView>(manager, unit);
        case AdsType::AppOpen: return std::make_unique<AOAView>(manager, unit);
        case AdsType::MREC: return std::make_unique<MRECView>(manager, unit);
    }
    // The switch covers every named kind, so only a value outside the enumeration gets here.
    throw Fault("an unknown kind of advertisement was loaded");
}

}  // namespace

void MediationModule::Init(AdManager& manager, const AdUnitIds& android, const AdUnitIds& ios,
                           const std::vector<std::string>& extras) {
    adManger = manager;
    adsUnitIds = IsIosBuild ? ios : android;
    // The manager and the ids are stored before this call because OnSdkInitialized needs both,
    // even if the SDK answers at once. An empty extras list makes at(0) throw, so the SDK is not
    // started without a key.
    manager.sdk->Initialize(extras.at(0), {this, &MediationModule::OnSdkInitialized});
}

void MediationModule::OnSdkInitialized() {
    if (adManger->adsConfig.isTestAds) adManger->sdk->ShowMediationDebugger();
    LoadAd(AdsType::AppOpen);
}

IAdsView* MediationModule::View(AdsType kind) const {
    const auto found = adsViews.find(kind);
    return found == adsViews.end() ? nullptr : found->second.get();
}

void MediationModule::LoadAd(AdsType kind) {
    if (!View(kind)) {
        if (!adsUnitIds.contains(kind)) return Log::Error("There is no unit id for {} advertisements", kind);
        adsViews[kind] = MakeView(*adManger, {kind, adsUnitIds[kind]});
    }
    // A banner that has loaded once keeps counting as loaded, so a later call does not create it
    // again.
    if (!IsLoaded(kind)) View(kind)->Load();
}

void MediationModule::Update() {
    // The banner and the rectangle are left out because neither overrides CheckLoad, so polling
    // them would do nothing. A kind joins the poll only after LoadAd has made its view.
    for (const AdsType kind : {AdsType::AppOpen, AdsType::Interstitial, AdsType::Rewarded}) {
        if (auto* view = View(kind)) view->CheckLoad();
    }
}

void MediationModule::UpdateBannerPosition() {
    if (auto* view = View(AdsType::Banner)) view->UpdatePosition();
}

void MediationModule::UpdateMRECPosition() {
    if (auto* view = View(AdsType::MREC)) view->UpdatePosition();
}

bool MediationModule::IsLoaded(AdsType kind) const {
    return View(kind) && View(kind)->IsAdsLoaded();
}

void MediationModule::ShowAds(AdsType kind, Callback<> callback, const std::string& placement) {
    if (auto* view = View(kind)) view->Show(std::move(callback), placement);
}

void MediationModule::ShowReplace(AdsType kind, Callback<> callback, const std::string& placement) {
    if (auto* view = View(kind)) view->ShowReplace(std::move(callback), placement);
}

void MediationModule::Hide(AdsType kind) {
    if (auto* view = View(kind)) view->Hide();
}

}  // namespace Orl::Ads
