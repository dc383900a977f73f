package com.zebrak.library.umbo.ads;

import tesso.standin.AdsManagerStandIn;

/** Stand-in for the first ads SDK's manager; registers through navtiveInit (spelled so). */
public class YRAdsManager extends AdsManagerStandIn {
    public native void navtiveInit();

    public native void onAdsLoaded(int kind);

    public native void onAdsClicked(int kind);

    public native void onAdsFailed(int kind, String message);

    public native void onAdsExpanded(int kind);

    public native void onAdsCollapsed(int kind);

    public native void onAdsRewarded(String key, int amount, boolean skipped);
}
