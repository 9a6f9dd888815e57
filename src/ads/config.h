// Build settings of the adverts: the advertising app and ad unit
// identifiers. Override them with -D at build time.
#pragma once

#ifndef QP_AD_APP_ID
#define QP_AD_APP_ID "house-app-quepinta"
#endif
#ifndef QP_AD_BANNER_ID
#define QP_AD_BANNER_ID "house-banner-bottom"
#endif
#ifndef QP_AD_INTERSTITIAL_ID
#define QP_AD_INTERSTITIAL_ID "house-interstitial"
#endif
