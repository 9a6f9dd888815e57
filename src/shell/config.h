// Build settings of the app: advertising identifiers and the two addresses
// the menu opens. Override them with -D at build time.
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
#ifndef QP_STORE_URL
#define QP_STORE_URL "https://quepinta.app/calificar"
#endif
#ifndef QP_SOCIAL_URL
#define QP_SOCIAL_URL "https://www.instagram.com/quepinta.app/"
#endif
