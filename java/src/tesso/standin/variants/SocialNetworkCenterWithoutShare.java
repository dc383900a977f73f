package tesso.standin.variants;

import tesso.standin.Services;

/** A share service that lacks shareWithImage. The host binds its natives to the real class's exports. */
public class SocialNetworkCenterWithoutShare {
    public static final String STANDS_FOR = "com/common/android/social_network/SocialNetworkCenter";

    public SocialNetworkCenterWithoutShare() {
        Services.register(this);
    }

    public native boolean nativeInit();

    public native void nativeNetworkResult(int result);
}
